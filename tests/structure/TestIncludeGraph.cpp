// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Which folders of src/ui each folder includes, with one file that does it, per target.
using CIncludeGraph = std::map<std::string, std::map<std::string, std::string>>;

CIncludeGraph ReadIncludeGraph(const fs::path& root) {
    static const std::regex include(R"re(^\s*#\s*include\s*"ui/([A-Za-z0-9_]+)/)re");
    CIncludeGraph graph;
    for (const fs::directory_entry& folder : fs::directory_iterator(root)) {
        if (!folder.is_directory())
            continue;
        const std::string name = folder.path().filename().string();
        graph[name];
        for (const fs::directory_entry& file : fs::recursive_directory_iterator(folder)) {
            if (!file.is_regular_file())
                continue;
            std::ifstream in(file.path());
            std::string line;
            std::smatch match;
            while (std::getline(in, line)) {
                if (std::regex_search(line, match, include) && match[1] != name)
                    graph[name].emplace(match[1], file.path().filename().string());
            }
        }
    }
    return graph;
}

// Whether a circle of includes is reached from `folder`; `path` then ends with it, as a b c a.
bool FindCycle(const CIncludeGraph& graph, const std::string& folder,
               std::vector<std::string>& path, std::set<std::string>& done) {
    if (std::find(path.begin(), path.end(), folder) != path.end()) {
        path.push_back(folder);
        return true;
    }
    if (done.count(folder))
        return false;
    path.push_back(folder);
    const auto it = graph.find(folder);
    if (it != graph.end()) {
        for (const auto& [target, file] : it->second) {
            if (FindCycle(graph, target, path, done))
                return true;
        }
    }
    path.pop_back();
    done.insert(folder);
    return false;
}

class IncludeGraphTest : public testing::Test {
protected:
    const CIncludeGraph m_graph = ReadIncludeGraph(MEALWISE_UI_SOURCES);
};

// The shell ties the windows together; nothing below it may reach back up.
TEST_F(IncludeGraphTest, OnlyTheShellIncludesTheShell) {
    ASSERT_TRUE(m_graph.count("app"));
    EXPECT_TRUE(m_graph.at("app").count("view")) << "the graph was not read";
    for (const auto& [folder, targets] : m_graph) {
        if (folder != "app" && targets.count("app"))
            ADD_FAILURE() << folder << " includes app in " << targets.at("app");
    }
}

// The adapters stand on Qt alone, so every folder can use them.
TEST_F(IncludeGraphTest, TheAdaptersIncludeNoOtherFolder) {
    ASSERT_TRUE(m_graph.count("qt"));
    for (const auto& [target, file] : m_graph.at("qt"))
        ADD_FAILURE() << "qt includes " << target << " in " << file;
}

TEST_F(IncludeGraphTest, FoldersIncludeEachOtherInNoCircle) {
    std::set<std::string> done;
    for (const auto& [folder, targets] : m_graph) {
        std::vector<std::string> path;
        if (!FindCycle(m_graph, folder, path, done))
            continue;
        // The way into the circle is no part of it.
        std::string circle;
        for (auto step = std::find(path.begin(), path.end(), path.back()); step != path.end();
             ++step)
            circle += (circle.empty() ? "" : " -> ") + *step;
        FAIL() << circle;
    }
}

} // namespace
