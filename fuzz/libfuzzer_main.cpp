// libFuzzer's entry for a program built of one harness.
#include "fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return lumbo::fuzz::all().front().entry(data, size);
}
