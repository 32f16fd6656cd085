// The intro clip's chunk walker: every frame lies inside the file, and no
// nesting of lists can exhaust the stack.
#include "fuzz.h"
#include "platform/readers.h"

LUMBO_FUZZ(clip) {
    const auto clip = plat::readers::readClip(data, size);
    FUZZ_CHECK(clip.usPerFrame > 0);
    FUZZ_CHECK(clip.frames.size() <= size / 8);  // each frame has a chunk header of its own
    for (const auto& f : clip.frames) {
        FUZZ_CHECK(f.size > 0);
        FUZZ_CHECK(f.offset >= 20 && f.offset <= size && f.size <= size - f.offset);
    }
    return 0;
}
