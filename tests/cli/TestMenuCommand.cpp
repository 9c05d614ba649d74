// SPDX-License-Identifier: MIT
#include "CliTest.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;

namespace {

using MenuCli = CCliTest;

// The whole number that follows `key` in the JSON text, or -1 when the key is absent.
int NumberAfter(const std::string& json, const std::string& key) {
    const size_t at = json.find(key);
    // The conversion stops at the first character that is no digit, so a key directly before "1,"
    // gives 1. The key must include everything up to the number, or std::stoi throws.
    return at == std::string::npos ? -1 : std::stoi(json.substr(at + key.size()));
}

// The day's energy from `show --json` or the day object of `menu --json`: the second of its
// totals, after the weight.
int DayEnergy(const std::string& json) {
    // The key reaches into the totals because in the output of menu the outer "day" holds the
    // whole object that show prints. Totals starting [1500,1795, give 1795, the number after the
    // first comma.
    const std::string key = "\"day\":{\"totals\":[";
    const size_t at = json.find(key);
    if (at == std::string::npos)
        return -1;
    const size_t comma = json.find(',', at + key.size());
    return comma == std::string::npos ? -1 : std::stoi(json.substr(comma + 1));
}

// The first file already holds a food and the second does not exist, and the options come in
// another order. Equal bytes then show that only the seed and the target decide the menu; a
// different seed must give different bytes.
TEST_F(MenuCli, SameSeedAndTargetWriteTheSameDay) {
    ASSERT_EQ(Run("add first.mw4 1 0").nStatus, 0);
    const CCliRun run = Run("menu --calories 1800 --seed 12345 first.mw4");
    EXPECT_EQ(run.nStatus, 0) << run.strErr;
    EXPECT_EQ(run.strOut.rfind("A 1800-calorie menu of menu calorie class 1 in first.mw4: ", 0), 0u)
        << run.strOut;
    ASSERT_EQ(Run("menu second.mw4 --seed 12345 --calories 1800").nStatus, 0);
    EXPECT_EQ(Slurp("first.mw4"), Slurp("second.mw4"));
    ASSERT_EQ(Run("menu --calories 1800 --seed 54321 third.mw4").nStatus, 0);
    EXPECT_NE(Slurp("first.mw4"), Slurp("third.mw4"));

    // What the day held before is gone: the day reaches its target and no more.
    const int energy = DayEnergy(Run("show first.mw4 --json").strOut);
    // The menu may miss its 1800 Calories by 10 below or 20 above. A food left over from the
    // earlier add would show up as excess.
    EXPECT_GE(energy, 1790);
    EXPECT_LE(energy, 1820);
}

TEST_F(MenuCli, JsonNamesTargetAndClassAndHoldsTheDayAsShowWritesIt) {
    const CCliRun menu = Run("menu --calories 2400 --seed 9 day.mw4 --json");
    ASSERT_EQ(menu.nStatus, 0) << menu.strErr;
    const std::string prefix = "{\"target\":2400,\"class\":3,\"day\":";
    ASSERT_EQ(menu.strOut.rfind(prefix, 0), 0u) << menu.strOut;
    std::string show = Run("show day.mw4 --json").strOut;
    show.pop_back(); // the closing line feed
    // The menu's JSON is the prefix, the object exactly as show prints it and one closing brace,
    // so a change to the form of either command must be made in both.
    EXPECT_EQ(menu.strOut, prefix + show + "}\n");
}

TEST_F(MenuCli, WithoutCaloriesTheTargetIsRandom) {
    // The seeds are the two ends of the unsigned 32-bit range, 0 and 4294967295, and then no seed
    // at all. The last case differs from run to run, so the checks below are ranges.
    for (const char* seed : {"--seed 0", "--seed 4294967295", ""}) {
        const CCliRun run = Run(std::string("menu day.mw4 --json ") + seed);
        ASSERT_EQ(run.nStatus, 0) << seed << run.strErr;
        ASSERT_EQ(run.strOut.rfind("{\"target\":", 0), 0u) << run.strOut;
        const int target = NumberAfter(run.strOut, "{\"target\":");
        EXPECT_GE(target, 1400) << seed;
        EXPECT_LT(target, 1600) << seed;
        EXPECT_EQ(NumberAfter(run.strOut, "\"class\":"), 1) << seed;
        // Only a shortfall is limited here. Missing totals fail too: the helper returns -1, which
        // puts the difference above 1400.
        EXPECT_LE(target - DayEnergy(run.strOut), 10) << seed;
    }
}

TEST_F(MenuCli, BadInputWritesNothing) {
    // The numbers lie one step outside what is accepted: 799 and 3001 around 800 to 3000, and
    // 4294967296 just past the largest seed. A value that is refused exits with 1, a wrongly built
    // command line with 2.
    const std::pair<const char*, int> cases[] = {
        {"menu --calories 799 day.mw4", 1},    {"menu --calories 3001 day.mw4", 1},
        {"menu --calories 1e3 day.mw4", 1},    {"menu --seed -1 day.mw4", 1},
        {"menu --seed 4294967296 day.mw4", 1}, {"menu day.mw4 --calories", 2},
        {"menu --seed 1 --seed 2 day.mw4", 2}, {"menu", 2},
        {"menu day.mw4 other.mw4", 2},         {"menu day.mw4 --csv", 2},
    };
    for (const auto& [arguments, status] : cases) {
        const CCliRun run = Run(arguments);
        EXPECT_EQ(run.nStatus, status) << arguments;
        EXPECT_FALSE(run.strErr.empty()) << arguments;
        EXPECT_FALSE(fs::exists(m_dir / "day.mw4")) << arguments;
    }
}

TEST_F(MenuCli, FileThatIsNotADayIsKept) {
    std::ofstream(m_dir / "notes.mw4", std::ios::binary) << "shopping list";
    const CCliRun run = Run("menu --calories 1500 notes.mw4");
    EXPECT_EQ(run.nStatus, 1);
    EXPECT_NE(run.strErr.find("Unexpected file format."), std::string::npos) << run.strErr;
    // An existing file is replaced only when it can be read as a day, so a mistyped name does not
    // cost the user another document.
    EXPECT_EQ(Slurp("notes.mw4"), "shopping list");
}

} // namespace
