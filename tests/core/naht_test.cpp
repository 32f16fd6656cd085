// The subsystems meet only through their service headers: a file of one
// folder includes of another folder nothing but that folder's service header
// (the platform and the standard library are free to all).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <string>

namespace {

const std::map<std::string, std::string> kDienst = {
    {"core", "core/kern.h"},
    {"fields", "fields/dienste.h"},
    {"opponents", "opponents/ki.h"},
    {"frontend", "frontend/front.h"},
};

TEST(Naehte, EachSubsystemIncludesOfTheOthersOnlyTheirServiceHeader) {
    namespace fs = std::filesystem;
    const fs::path src = fs::path(LUMBO_SOURCE_DIR) / "src";
    ASSERT_TRUE(fs::is_directory(src));
    const std::regex include(R"re(^\s*#\s*include\s*"([a-z]+)/([^"]+)")re");
    int dateien = 0;
    for (const auto& [ordner, dienst] : kDienst) {
        for (const auto& e : fs::recursive_directory_iterator(src / ordner)) {
            if (!e.is_regular_file()) continue;
            ++dateien;
            std::ifstream in(e.path());
            std::string zeile;
            for (int n = 1; std::getline(in, zeile); ++n) {
                std::smatch m;
                if (!std::regex_search(zeile, m, include)) continue;
                const std::string anderer = m[1];
                if (anderer == ordner || anderer == "platform" || !kDienst.count(anderer)) continue;
                EXPECT_EQ(anderer + "/" + std::string(m[2]), kDienst.at(anderer))
                    << e.path().string() << ":" << n << " reaches into " << anderer;
            }
        }
    }
    EXPECT_GT(dateien, 20);
}

}  // namespace
