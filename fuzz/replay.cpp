// Feeds every file of corpus/<harness>/ to its harness: the seeds and the
// reproducers of faults found, replayed by every test run, with or without clang,
// under the bound on the heap that the fuzzers' malloc limit sets for them.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "fuzz.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s CORPUS-FOLDER\n", argv[0]);
        return 2;
    }
    lumbo::fuzz::boundHeap(LUMBO_FUZZ_HEAP_MB);
    int missing = 0;
    for (const auto& h : lumbo::fuzz::all()) {
        std::vector<fs::path> files;
        std::error_code ec;
        for (fs::recursive_directory_iterator it(fs::path(argv[1]) / h.name, ec), end; !ec && it != end;
             it.increment(ec))
            if (it->is_regular_file()) files.push_back(it->path());
        std::sort(files.begin(), files.end());
        for (const fs::path& f : files) {
            std::ifstream in(f, std::ios::binary);
            const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
            std::fprintf(stderr, "%s: %s\n", h.name.c_str(), f.filename().c_str());
            h.entry(bytes.data(), bytes.size());
        }
        std::printf("%-16s %zu inputs\n", h.name.c_str(), files.size());
        if (files.empty()) ++missing;
    }
    std::printf("heap peak %zu MB of %d MB\n", lumbo::fuzz::heapPeak() >> 20, LUMBO_FUZZ_HEAP_MB);
    if (missing) std::printf("%d harnesses have no corpus\n", missing);
    return missing ? 1 : 0;
}
