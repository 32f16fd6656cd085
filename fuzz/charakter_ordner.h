// A character folder of the fuzzing process's own, and the check that nothing
// lies beside it: the data folder holds "lumbo/charakter" and its files and
// the data lock "lumbo/.lumbo-lock", no more.
#pragma once

#include <stdlib.h>

#include <filesystem>

#include "core/spielstand.h"
#include "fuzz.h"
#include "platform/system.h"

namespace lumbo::fuzz {

inline const std::string& datenOrdner() {
    static const std::string ordner = [] {
        const std::string d = scratch() + "/daten";
        std::filesystem::create_directories(d);
        setenv("XDG_DATA_HOME", d.c_str(), 1);
        Programmpfad = plat::programFolder();
        return d;
    }();
    return ordner;
}

inline std::string charakterOrdner() { return datenOrdner() + "/lumbo/charakter"; }

// Every file of the character folder is removed; anything anywhere else is a fault.
inline void nurDerOrdner() {
    namespace fs = std::filesystem;
    const fs::path daten = datenOrdner(), lumbo = daten / "lumbo", ordner = lumbo / "charakter";
    for (const auto& e : fs::recursive_directory_iterator(daten)) {
        const fs::path p = e.path();
        FUZZ_CHECK(p == lumbo || p == ordner || p == lumbo / ".lumbo-lock" ||
                   (p.parent_path() == ordner && e.is_regular_file()));
    }
    FUZZ_CHECK(!fs::exists(plat::programFolder()) || fs::is_directory(plat::programFolder()));
    std::error_code ec;
    for (fs::directory_iterator it(ordner, ec), end; !ec && it != end; it.increment(ec)) fs::remove(it->path(), ec);
}

}  // namespace lumbo::fuzz
