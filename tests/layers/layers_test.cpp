// The folders' layering, read from the sources: a folder includes only itself and the folders below
// it, and its library links exactly the folders it includes; inside a folder, no circle of includes.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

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

// Every folder of ours: the layered ones and the local server.
std::vector<std::string> AllFolders() {
    std::vector<std::string> folders;
    for (const auto& [folder, level] : kLevel) folders.push_back(folder);
    folders.push_back(kServer);
    return folders;
}

TEST(Layers, EachLibraryLinksTheFoldersItIncludes) {
    for (const std::string& folder : AllFolders()) {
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

// The files of a folder that its files' headers and sources include, by path without extension: a
// class's header and source are one node, so a .cpp including its user's header closes a circle too.
std::map<std::string, std::set<std::string>> IncludeGraph(const std::string& folder) {
    static const std::regex include(R"re(^\s*#\s*include\s+"([a-z_]+/[a-z0-9_/]+)\.h")re");
    const std::string prefix = folder + "/";
    std::map<std::string, std::set<std::string>> graph;
    for (const auto& entry : fs::recursive_directory_iterator(Root() / folder)) {
        const std::string ext = entry.path().extension().string();
        if (ext != ".h" && ext != ".cpp") continue;
        fs::path node = fs::relative(entry.path(), Root());
        node.replace_extension();
        std::set<std::string>& targets = graph[node.string()];
        std::ifstream in(entry.path());
        std::string line;
        std::smatch match;
        while (std::getline(in, line)) {
            if (!std::regex_search(line, match, include)) continue;
            const std::string target = match[1];
            if (target.starts_with(prefix) && target != node.string()) targets.insert(target);
        }
    }
    return graph;
}

// One circle of the graph as "a -> b -> a", or empty when there is none.
std::string FindCircle(const std::map<std::string, std::set<std::string>>& graph) {
    enum class Mark { unseen, onPath, done };
    std::map<std::string, Mark> marks;
    std::vector<std::string> path;
    std::string circle;
    std::function<bool(const std::string&)> visit = [&](const std::string& node) {
        marks[node] = Mark::onPath;
        path.push_back(node);
        const auto found = graph.find(node);
        if (found != graph.end()) {
            for (const std::string& next : found->second) {
                if (marks[next] == Mark::onPath) {
                    for (auto it = std::find(path.begin(), path.end(), next); it != path.end(); ++it) {
                        circle += *it + " -> ";
                    }
                    circle += next;
                    return true;
                }
                if (marks[next] == Mark::unseen && visit(next)) return true;
            }
        }
        path.pop_back();
        marks[node] = Mark::done;
        return false;
    };
    for (const auto& [node, targets] : graph) {
        if (marks[node] == Mark::unseen && visit(node)) break;
    }
    return circle;
}

TEST(Layers, CircleFinderNamesACircleAndPassesASharedTarget) {
    EXPECT_EQ(FindCircle({{"a", {"b"}}, {"b", {"c"}}, {"c", {"a"}}}), "a -> b -> c -> a");
    EXPECT_EQ(FindCircle({{"a", {"b", "c"}}, {"b", {"c"}}, {"c", {}}}), "");
}

// The folders whose files still include each other in a circle, and why: their case names the circle
// and is skipped, and fails once the circle is gone, so the folder is then checked like the others.
const std::map<std::string, std::string> kKnownCircles = {
    {"engine",
     "the scene, its objects, their components and the runners and tap handling the scene holds "
     "use each other's whole types in their sources"},
};

class FolderFiles : public testing::TestWithParam<std::string> {};

TEST_P(FolderFiles, IncludeEachOtherWithoutACircle) {
    const std::string& folder = GetParam();
    const std::map<std::string, std::set<std::string>> graph = IncludeGraph(folder);
    ASSERT_FALSE(graph.empty()) << folder << "/ read from " << Root();
    const std::string circle = FindCircle(graph);
    if (const auto known = kKnownCircles.find(folder); known != kKnownCircles.end()) {
        ASSERT_NE(circle, "") << folder << "/ has no circle any more: take it off kKnownCircles";
        GTEST_SKIP() << folder << "/ still circles (" << known->second << "): " << circle;
    }
    EXPECT_EQ(circle, "") << "the files of " << folder << "/ include each other in a circle";
}

INSTANTIATE_TEST_SUITE_P(Layers, FolderFiles, testing::ValuesIn(AllFolders()),
                         [](const testing::TestParamInfo<std::string>& folder) { return folder.param; });

}  // namespace
