// The folders' layering, read from the sources: a folder includes only itself and the folders below
// it, and its library links exactly the folders it includes.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// From the bottom; folders of one level do not include each other.
const std::map<std::string, int> kLevel = {
    {"platform", 0}, {"engine", 1},  {"state", 2},  {"shell", 3}, {"server", 4}, {"combat", 5},
    {"growth", 6},   {"startup", 6}, {"social", 7}, {"shop", 8},  {"app", 9},
};
// The local server stands beside the game: it uses only the adapters, and only the front ends start it.
const std::string kServer = "localserver";

fs::path Root() {
    return IDLETHROW_SOURCE_DIR;
}

// Every folder of ours a folder's sources include, with one including file for each.
std::map<std::string, std::string> IncludedFolders(const std::string& folder) {
    static const std::regex include(R"re(^\s*#\s*include\s+"([a-z_]+)/)re");
    std::map<std::string, std::string> found;
    for (const auto& entry : fs::recursive_directory_iterator(Root() / folder)) {
        const std::string ext = entry.path().extension().string();
        if (ext != ".h" && ext != ".cpp") continue;
        std::ifstream in(entry.path());
        std::string line;
        std::smatch match;
        while (std::getline(in, line)) {
            if (!std::regex_search(line, match, include)) continue;
            const std::string target = match[1];
            if (target != folder && (kLevel.contains(target) || target == kServer)) {
                found.emplace(target, fs::relative(entry.path(), Root()).string());
            }
        }
    }
    return found;
}

// The folders of ours that the folder's library links (idlethrow::<folder> in its CMakeLists.txt).
std::set<std::string> LinkedFolders(const std::string& folder) {
    std::ifstream in(Root() / folder / "CMakeLists.txt");
    std::stringstream text;
    text << in.rdbuf();
    static const std::regex dep(R"(idlethrow::([a-z_]+))");
    std::set<std::string> linked;
    const std::string all = text.str();
    for (auto it = std::sregex_iterator(all.begin(), all.end(), dep); it != std::sregex_iterator(); ++it) {
        const std::string target = (*it)[1];
        if (target != folder && (kLevel.contains(target) || target == kServer)) linked.insert(target);
    }
    return linked;
}

TEST(Layers, EachFolderIncludesOnlyTheFoldersBelowIt) {
    for (const auto& [folder, level] : kLevel) {
        for (const auto& [target, file] : IncludedFolders(folder)) {
            if (target == kServer) {
                EXPECT_EQ(folder, "app") << file << " includes the local server";
                continue;
            }
            EXPECT_LT(kLevel.at(target), level) << file << " includes " << target << "/";
        }
    }
    for (const auto& [target, file] : IncludedFolders(kServer)) {
        EXPECT_EQ(target, "platform") << file << " includes " << target << "/";
    }
}

TEST(Layers, EachLibraryLinksTheFoldersItIncludes) {
    std::vector<std::string> folders;
    for (const auto& [folder, level] : kLevel) folders.push_back(folder);
    folders.push_back(kServer);
    for (const std::string& folder : folders) {
        std::set<std::string> included;
        for (const auto& [target, file] : IncludedFolders(folder)) included.insert(target);
        const std::set<std::string> linked = LinkedFolders(folder);
        for (const std::string& target : included) {
            EXPECT_TRUE(linked.contains(target))
                << folder << " includes " << target << "/ but does not link it";
        }
        for (const std::string& target : linked) {
            EXPECT_TRUE(included.contains(target))
                << folder << " links " << target << " but includes nothing of it";
        }
    }
}

}  // namespace
