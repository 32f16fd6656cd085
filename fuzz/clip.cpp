// The intro clip's chunk walker: every frame lies inside the file, and no
// nesting of lists can exhaust the stack. The first frames then go to the
// picture decoder, as the player hands each over when it is shown (all of a
// clip of thousands would make the fuzzer crawl and reach no further).
#include <QImage>

#include "fuzz.h"
#include "platform/picture.h"
#include "platform/readers.h"

LUMBO_FUZZ(clip) {
    const auto clip = plat::readers::readClip(data, size);
    FUZZ_CHECK(clip.usPerFrame > 0);
    FUZZ_CHECK(clip.frames.size() <= size / 8);  // each frame has a chunk header of its own
    for (std::size_t i = 0; i < clip.frames.size(); ++i) {
        const auto& f = clip.frames[i];
        FUZZ_CHECK(f.size > 0);
        FUZZ_CHECK(f.offset >= 20 && f.offset <= size && f.size <= size - f.offset);
        if (i >= 8) continue;
        const plat::Picture p = plat::Picture::fromBytes({data + f.offset, data + f.offset + f.size});
        FUZZ_CHECK(p.isNull() || (p.image() && p.image()->size() == QSize(p.width(), p.height())));
    }
    return 0;
}
