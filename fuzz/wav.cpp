// WAV files: the header check, the plain copy the audio library gets, and the
// player's length, which never exceeds what the file can hold.
#include <stdlib.h>

#include <fstream>

#include "fuzz.h"
#include "platform/media.h"
#include "platform/readers.h"

LUMBO_FUZZ(wav) {
    static const bool dummy = setenv("SDL_AUDIODRIVER", "dummy", 1) == 0;
    (void)dummy;
    using plat::readers::readWav;
    const auto facts = readWav(data, size);
    // The longest a file of this size can sound: one byte per frame at the lowest rate.
    const std::int64_t longest = std::int64_t(size) * 1000 / 8000 + 1;
    if (facts) {
        FUZZ_CHECK(facts->dataOffset <= size && facts->dataSize <= size - facts->dataOffset);
        FUZZ_CHECK(facts->lengthMs >= 0 && facts->lengthMs <= longest);
        const auto plain = plat::readers::plainWav(data, *facts);
        const auto again = readWav(plain.data(), plain.size());
        FUZZ_CHECK(again && again->dataOffset == 44 && again->dataSize == facts->dataSize &&
                   again->rate == facts->rate && again->channels == facts->channels &&
                   again->bits == facts->bits && again->format == facts->format &&
                   again->lengthMs == facts->lengthMs);
    }
    const std::string path = lumbo::fuzz::scratch() + "/probe.wav";
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data), std::streamsize(size));
    plat::MMControl player("probe");
    player.setFileName(path);
    player.command("open");
    FUZZ_CHECK(player.length() >= 0 && player.length() <= longest + 1);
    FUZZ_CHECK(facts || player.length() == 0);  // a sound that failed to load takes no time
    player.command("close");
    return 0;
}
