// The intro clip's chunk walker: every frame lies inside the file, and no
// nesting of lists can exhaust the stack. Each frame then goes to the picture
// decoder, as the player hands it over when the frame is shown.
#include <QImage>

#include "fuzz.h"
#include "platform/picture.h"
#include "platform/readers.h"

LUMBO_FUZZ(clip) {
    const auto clip = plat::readers::readClip(data, size);
    FUZZ_CHECK(clip.usPerFrame > 0);
    FUZZ_CHECK(clip.frames.size() <= size / 8);  // each frame has a chunk header of its own
    for (const auto& f : clip.frames) {
        FUZZ_CHECK(f.size > 0);
        FUZZ_CHECK(f.offset >= 20 && f.offset <= size && f.size <= size - f.offset);
        const plat::Picture p = plat::Picture::fromBytes({data + f.offset, data + f.offset + f.size});
        FUZZ_CHECK(p.isNull() || (p.image() && p.image()->size() == QSize(p.width(), p.height())));
    }
    return 0;
}
