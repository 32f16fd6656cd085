// Standard MIDI files: the length from the tempo map, for any bytes.
#include "fuzz.h"
#include "platform/readers.h"

LUMBO_FUZZ(midi) {
    const std::int64_t ms = plat::readers::midiLength(data, size);
    FUZZ_CHECK(ms >= 0);
    return 0;
}
