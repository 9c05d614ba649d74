// SPDX-License-Identifier: MIT
#include "core/DayFile.h"
#include "core/DiaryDate.h"

#include "CliTest.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// The diary of each test is "diary" in its own folder.
class DiaryCli : public CCliTest {
protected:
    // The tool finds its diary through this variable, which the commands started by a test inherit
    // from the test process. Setting it to a path below m_dir keeps each test away from a real
    // diary. The folder itself is not made here, since several tests check whether a command
    // creates it.
    void SetUp() override {
        CCliTest::SetUp();
        setenv("MEALWISE_DIARY", (m_dir / "diary").c_str(), 1);
    }
    // The variable belongs to the whole test process, so it is removed before other tests run.
    // This also covers the test that points it at another path.
    void TearDown() override {
        unsetenv("MEALWISE_DIARY");
        CCliTest::TearDown();
    }

    // With the error code, a folder that does not exist gives an empty set instead of an
    // exception. All names are collected, so a leftover temporary or lock file would show up in a
    // comparison too.
    std::set<std::string> DiaryFiles() const {
        std::set<std::string> names;
        std::error_code ec;
        for (const fs::directory_entry& entry : fs::directory_iterator(m_dir / "diary", ec))
            names.insert(entry.path().filename().string());
        return names;
    }
};

TEST_F(DiaryCli, DatesNameDiaryDaysWithTheBytesOfAnyDay) {
    const std::string today = FormatIsoDate(LocalToday());
    const std::string yesterday = FormatIsoDate(AddDays(LocalToday(), -1));
    // Today gets two entries, one by its ISO date and one by the word, and both must land in the
    // same file.
    for (const std::string& day :
         {today, std::string("today"), yesterday, std::string("plain.mw4")})
        ASSERT_EQ(Run("add " + day + " 0 46").nStatus, 0) << day;
    ASSERT_EQ(Run("add yesterday 2 0").nStatus, 0);
    // Brings plain.mw4 to the same two entries as today, which the byte comparison below needs.
    ASSERT_EQ(Run("add plain.mw4 0 46").nStatus, 0);

    EXPECT_EQ(DiaryFiles(), (std::set<std::string>{today + ".mw4", yesterday + ".mw4"}));
    EXPECT_EQ(Slurp("diary/" + today + ".mw4"), Slurp("plain.mw4"));
    // A diary folder made by the tool is open to its owner alone (mode 0700).
    EXPECT_EQ(fs::status(m_dir / "diary").permissions(), fs::perms::owner_all);
    EXPECT_EQ(Run("show today --csv").strOut, Run("show plain.mw4 --csv").strOut);
    const CCliRun json = Run("show " + yesterday + " --json");
    EXPECT_EQ(json.nStatus, 0) << json.strErr;
    // Milk is the food 0 added through the word "yesterday", so finding it under the ISO date
    // shows that both names reach one file.
    EXPECT_NE(json.strOut.find("Milk"), std::string::npos) << json.strOut;
}

TEST_F(DiaryCli, DayWithoutAFileIsEmptyToReadAndMadeByWriting) {
    const CCliRun show = Run("show 2026-12-20 --json");
    EXPECT_EQ(show.nStatus, 0) << show.strErr;
    EXPECT_NE(show.strOut.find("\"totals\":[0,0,0,0,0]"), std::string::npos) << show.strOut;
    EXPECT_EQ(Run("print 2026-12-20 -o empty.pdf").nStatus, 0);
    EXPECT_TRUE(DiaryFiles().empty()) << "reading writes nothing";

    // The same seed and calories give the same menu, so the two files can be compared byte for
    // byte.
    ASSERT_EQ(Run("menu --calories 1800 --seed 7 2026-12-21").nStatus, 0);
    ASSERT_EQ(Run("menu --calories 1800 --seed 7 menu.mw4").nStatus, 0);
    EXPECT_EQ(Slurp("diary/2026-12-21.mw4"), Slurp("menu.mw4"));
}

TEST_F(DiaryCli, BadDatesAreRefusedAndWriteNothing) {
    // Covers days and months that do not exist (2025 is no leap year), words that are not
    // recognised ("Today" with a capital), a range that runs backwards and counts that are not
    // positive numbers.
    for (const char* arguments :
         {"add 2026-02-30 0 46", "add tomorrowish 0 46", "add 2025-02-29 0 46", "show 2026-13-01",
          "menu --seed 7 Today", "print 2026-00-01 -o out.pdf",
          "report --from 2026-02-30 --to 2026-03-02", "report --from 2026-03-02 --to 2026-03-01",
          "report --last 0", "report --last many", "report 2026-02-30"}) {
        const CCliRun run = Run(arguments);
        EXPECT_EQ(run.nStatus, 1) << arguments;
        EXPECT_FALSE(run.strErr.empty()) << arguments;
    }
    // Even the add and menu commands must fail before they create the diary folder.
    EXPECT_FALSE(fs::exists(m_dir / "diary"));
    EXPECT_FALSE(fs::exists(m_dir / "out.pdf"));
    // Options that do not go together are misuse, status 2, while a bad date or count gives status
    // 1.
    EXPECT_EQ(Run("report --from 2026-01-01").nStatus, 2);
    EXPECT_EQ(Run("report --last 3 --from 2026-01-01 --to 2026-01-02").nStatus, 2);
    EXPECT_EQ(Run("report a.mw4 --last 3").nStatus, 2);
}

TEST_F(DiaryCli, AnExistingFileWinsOverADate) {
    // The file has to exist before the run; otherwise the word would name a diary day.
    ASSERT_TRUE(SaveDayFile((m_dir / "today").string(), CPlnDoc()).bOk);
    ASSERT_EQ(Run("add today 0 46").nStatus, 0);
    CPlnDoc doc;
    EXPECT_TRUE(LoadDayFile((m_dir / "today").string(), doc).bOk);
    EXPECT_EQ(doc.GetEntryCount(), 1);
    EXPECT_FALSE(fs::exists(m_dir / "diary"));
}

TEST_F(DiaryCli, FolderThatCannotBeMadeIsNamed) {
    Write("blocker", "not a folder");
    // A folder cannot be created below a regular file, not even by root, so the failure does not
    // depend on who runs the test.
    setenv("MEALWISE_DIARY", (m_dir / "blocker" / "diary").c_str(), 1);
    const CCliRun run = Run("add today 0 46");
    EXPECT_EQ(run.nStatus, 1);
    EXPECT_NE(run.strErr.find("The diary folder " + (m_dir / "blocker" / "diary").string()),
              std::string::npos)
        << run.strErr;
    EXPECT_EQ(Slurp("blocker"), "not a folder");
}

TEST_F(DiaryCli, RangeListsEveryDateAndAveragesThePresentOnes) {
    ASSERT_EQ(Run("add 2026-12-30 0 46 100").nStatus, 0);
    ASSERT_EQ(Run("add 2027-01-01 0 46 300").nStatus, 0);
    // A day that exists but has no entries, as opposed to one without a file. It is saved straight
    // into the folder that the adds above have made.
    ASSERT_TRUE(SaveDayFile((m_dir / "diary/2026-12-31.mw4").string(), CPlnDoc()).bOk);

    const CCliRun csv = Run("report --from 2026-12-29 --to 2027-01-02 --csv");
    ASSERT_EQ(csv.nStatus, 0) << csv.strErr;
    const std::vector<std::string> lines = SplitLines(csv.strOut);
    // One header, five dates, the average, two more lines and the closing note. The ASSERT guards
    // the indexing below.
    ASSERT_EQ(lines.size(), 10u) << csv.strOut;
    EXPECT_EQ(lines[1], "2026-12-29,missing");
    EXPECT_EQ(lines[2].rfind("2026-12-30,100,154,", 0), 0u) << lines[2];
    EXPECT_EQ(lines[3].rfind("2026-12-31,0,0,", 0), 0u) << lines[3];
    // 463 rather than 3 * 154 = 462: the energy is rounded after scaling to the weight, not
    // before.
    EXPECT_EQ(lines[4].rfind("2027-01-01,300,463,", 0), 0u) << lines[4];
    EXPECT_EQ(lines[5], "2027-01-02,missing");
    // (154 + 0 + 463) / 3: the empty day counts, the missing ones do not.
    EXPECT_EQ(lines[6].rfind("average,133.3,205.7,", 0), 0u) << lines[6];
    // The range crosses a year, so the missing days are named with theirs.
    EXPECT_EQ(lines[9], "# 3 of 5 days; no entries on 2026-12-29, 2027-01-02");

    const CCliRun json = Run("report --from 2026-12-29 --to 2026-12-30 --json");
    // A missing day keeps its place in the list and is named again in the "missing" array after
    // it.
    EXPECT_EQ(json.strOut.rfind("{\"days\":[{\"day\":\"2026-12-29\",\"missing\":true},"
                                "{\"day\":\"2026-12-30\",\"values\":{",
                                0),
              0u)
        << json.strOut;
    EXPECT_NE(json.strOut.find("],\"missing\":[\"2026-12-29\"],\"average\":"),
              std::string::npos)
        << json.strOut;
    // Dates given one by one are treated like a range, with missing days listed. Both lie in 2026,
    // so the closing note leaves out the year.
    const CCliRun text = Run("report 2026-12-29 2026-12-30");
    EXPECT_EQ(text.strOut.rfind("2026-12-29: missing\n2026-12-30: weight=100 ", 0), 0u)
        << text.strOut;
    EXPECT_TRUE(text.strOut.ends_with("\n1 of 2 days; no entries on 12-29\n")) << text.strOut;
}

TEST_F(DiaryCli, RangeWithoutAnyDayHasNoSummary) {
    const CCliRun run = Run("report --last 3 --csv -o none.pdf");
    EXPECT_EQ(run.nStatus, 1);
    // The header, three missing dates and one closing line. With no day to average there is no
    // average row, no PDF, and the status is 1.
    EXPECT_EQ(SplitLines(run.strOut).size(), 5u) << run.strOut;
    EXPECT_EQ(run.strOut.find("average"), std::string::npos);
    EXPECT_FALSE(fs::exists(m_dir / "none.pdf"));
}

TEST_F(DiaryCli, UnreadableDiaryDayIsAnError) {
    ASSERT_EQ(Run("add 2026-12-30 0 46").nStatus, 0);
    // A file that cannot be read is not the same as a missing one: the run fails and names it, yet
    // the good day is still printed.
    Write("diary/2026-12-31.mw4", "broken");
    const CCliRun run = Run("report --from 2026-12-30 --to 2026-12-31 --csv");
    EXPECT_EQ(run.nStatus, 1);
    EXPECT_NE(run.strErr.find("2026-12-31.mw4"), std::string::npos) << run.strErr;
    EXPECT_NE(run.strOut.find("2026-12-30,"), std::string::npos);
    // Reading it must not fall back to the empty day that a date without a file gives.
    EXPECT_EQ(Run("show 2026-12-31").nStatus, 1);
}

TEST_F(DiaryCli, PrintedDiaryDayShowsItsDate) {
    ASSERT_EQ(Run("add 2026-12-24 0 46 100").nStatus, 0);
    const CCliRun run = Run("print 2026-12-24 -o day.pdf --json");
    ASSERT_EQ(run.nStatus, 0) << run.strErr;
    EXPECT_NE(run.strOut.find("\"day\":\"2026-12-24\""), std::string::npos) << run.strOut;
    const CCliRun text = Shell("pdftotext day.pdf -");
    EXPECT_NE(text.strOut.find("Date: Thursday, 24 December 2026"), std::string::npos)
        << text.strOut;
    // For a diary day the date takes the place of the file name.
    EXPECT_EQ(text.strOut.find("File name"), std::string::npos);
}

} // namespace

namespace {

TEST_F(DiaryCli, RangePdfEndsWithTheEnergyChart) {
    ASSERT_EQ(Run("add 2026-12-22 0 46 100").nStatus, 0);
    ASSERT_EQ(Run("add 2026-12-24 0 46 100").nStatus, 0);
    ASSERT_EQ(Run("report --from 2026-12-21 --to 2026-12-27 -o range.pdf").nStatus, 0);
    const CCliRun text = Shell("pdftotext -layout range.pdf -");
    const size_t table = text.strOut.find("SUMMARY");
    const size_t chart = text.strOut.find("Energy by day, 2026-12-21 to 2026-12-27");
    ASSERT_NE(chart, std::string::npos) << text.strOut;
    EXPECT_LT(table, chart);
    // The search starts at the chart's title, so similar words in the summary above cannot match.
    // Two of the seven dates have a file.
    EXPECT_NE(text.strOut.find("Average of 2 of 7 days", chart), std::string::npos);
    EXPECT_NE(text.strOut.find("12-21: 154 Cal"), std::string::npos) << text.strOut;

    // The same diary days, named one by one instead of as a range.
    ASSERT_EQ(Run("report 2026-12-22 2026-12-24 -o files.pdf").nStatus, 0);
    EXPECT_EQ(Shell("pdftotext files.pdf -").strOut.find("Energy by day"), std::string::npos)
        << "only a range has the chart";
}

} // namespace
