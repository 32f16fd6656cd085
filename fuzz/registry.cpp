#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include "fuzz.h"

namespace lumbo::fuzz {

namespace {
std::vector<Harness>& harnesses() {
    static std::vector<Harness> h;
    return h;
}

std::string madeScratch;
void removeScratch() {
    std::error_code ec;
    if (!madeScratch.empty()) std::filesystem::remove_all(madeScratch, ec);
}
}  // namespace

bool add(const char* name, Entry entry) {
    harnesses().push_back({name, entry});
    return true;
}

const std::vector<Harness>& all() { return harnesses(); }

void fail(const char* what, const char* file, int line) {
    std::fprintf(stderr, "%s:%d: broken: %s\n", file, line, what);
    std::abort();
}

const std::string& scratch() {
    if (madeScratch.empty()) {
        // A RAM disk is quicker for the many small files, unless a folder was asked for.
        std::error_code ec;
        const char* asked = std::getenv("TMPDIR");
        const bool shm = !(asked && *asked) && std::filesystem::is_directory("/dev/shm", ec) &&
                         ::access("/dev/shm", W_OK) == 0;
        std::string tmpl = (shm ? std::filesystem::path("/dev/shm") : std::filesystem::temp_directory_path()) /
                           "lumbo-fuzz-XXXXXX";
        if (!::mkdtemp(tmpl.data())) fail("a scratch folder", __FILE__, __LINE__);
        madeScratch = tmpl;
        std::atexit(removeScratch);
    }
    return madeScratch;
}

}  // namespace lumbo::fuzz
