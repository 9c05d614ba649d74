// SPDX-License-Identifier: MIT
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// The lines of a command's output, without their line ends.
inline std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

struct CCliRun {
    int nStatus = 0;
    std::string strOut;
    std::string strErr;
};

// Runs mealwise-cli in a folder of the test's own, with the profile PLN.INI of that folder, the
// folder's "data" as data home (the personal food list in data/mealwise) and without a display.
class CCliTest : public testing::Test {
protected:
    void SetUp() override {
        const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
        std::string name = "mealwise-cli-" + std::to_string(getpid()) + "-" +
                           test->test_suite_name() + "-" + test->name();
        // Parameterised tests are named "Cases/Suite.Test/3": one folder, not a tree of them
        // whose upper folders the clean-up would leave behind.
        std::replace(name.begin(), name.end(), '/', '_');
        m_dir = std::filesystem::temp_directory_path() / name;
        std::filesystem::remove_all(m_dir);
        std::filesystem::create_directories(m_dir);
    }
    void TearDown() override { std::filesystem::remove_all(m_dir); }

    // `environment`: more NAME=value words for the program's environment.
    CCliRun Run(const std::string& arguments, const std::string& environment = "") const {
        return Shell("env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_RUNTIME_DIR "
                     "-u MEALWISE_FOODS XDG_DATA_HOME='" +
                     (m_dir / "data").string() + "' MEALWISE_PROFILE=PLN.INI " + environment +
                     " '" MEALWISE_CLI "' " + arguments);
    }

    // A shell command in the test's folder; its standard error is kept apart.
    CCliRun Shell(const std::string& command) const {
        const std::string err = (m_dir / "stderr").string();
        const std::string line = "cd '" + m_dir.string() + "' && " + command + " 2>'" + err + "'";
        CCliRun run;
        FILE* pipe = popen(line.c_str(), "r");
        std::array<char, 4096> buffer;
        size_t read = 0;
        while ((read = fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
            run.strOut.append(buffer.data(), read);
        run.nStatus = WEXITSTATUS(pclose(pipe));
        run.strErr = Slurp("stderr");
        return run;
    }

    std::string Slurp(const std::filesystem::path& name) const {
        std::ifstream file(m_dir / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), {});
    }

    void Write(const std::filesystem::path& name, const std::string& text) const {
        std::ofstream(m_dir / name, std::ios::binary) << text;
    }

    std::filesystem::path m_dir;
};
