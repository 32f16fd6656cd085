// The fuzz harnesses: each file of this folder holds one, written as
//
//     LUMBO_FUZZ(name) { ...use data and size...; return 0; }
//
// and named once in CMakeLists.txt; its seeds and reproducers lie in corpus/name/.
// The same entry runs under libFuzzer (scripts/fuzz) and in the corpus replay
// that every test run does. A broken promise ends the run with FUZZ_CHECK.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace lumbo::fuzz {

using Entry = int (*)(const std::uint8_t* data, std::size_t size);
struct Harness {
    std::string name;
    Entry entry;
};
bool add(const char* name, Entry entry);
const std::vector<Harness>& all();
[[noreturn]] void fail(const char* what, const char* file, int line);

// A scratch folder of this process, made on first use (on a RAM disk where there is one).
const std::string& scratch();

// The replay's bound: from this call on, a block that would take the live heap
// above the bound ends the process (heap_bound.cpp). The peak is the highest
// live heap seen.
void boundHeap(std::size_t megabytes);
std::size_t heapPeak();

}  // namespace lumbo::fuzz

#define LUMBO_FUZZ(name)                                                              \
    static int lumbo_fuzz_##name(const std::uint8_t* data, std::size_t size);          \
    [[maybe_unused]] static const bool lumbo_fuzz_added_##name =                        \
        lumbo::fuzz::add(#name, lumbo_fuzz_##name);                                     \
    static int lumbo_fuzz_##name(const std::uint8_t* data, std::size_t size)

#define FUZZ_CHECK(cond)                                              \
    do {                                                              \
        if (!(cond)) lumbo::fuzz::fail(#cond, __FILE__, __LINE__);    \
    } while (0)
