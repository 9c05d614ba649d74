// SPDX-License-Identifier: MIT
#include "core/DayArchive.h"
#include "core/DayFile.h"

#include "CliTest.h"

#include <gtest/gtest.h>

namespace {

using CliText = CCliTest;

// Runs the command line tool on days and foods that strain its output: totals past the 32-bit
// limit, control characters in food and file names, and cells that begin with "=". Days come
// either from the core classes or from the tool's own add command, and the tests then compare what
// show, report, search and print write. The same input is read back in several forms, because
// text, CSV and JSON each mark or escape it differently. Personal foods come from userfood.txt,
// whose lines take the codes 643, 644 and so on in file order.
constexpr uint16_t OLIVE_OIL = 581;

// 4000 times 65535 g of olive oil: far more energy than a 32-bit total holds.
void WriteHugeDay(const std::string& path) {
    CPlnDoc doc;
    // The weight, 4000 * 65535 = 262140000 g, still fits below 2147483647, so energy can saturate
    // while weight stays exact. That takes more than about 8.2 Cal per gram, hence a food that is
    // nearly pure fat.
    for (int i = 0; i < 4000; ++i)
        doc.GetMeal(0).Add(CFood(OLIVE_OIL, 65535));
    // A failed ASSERT returns from this helper but not from the test that called it.
    ASSERT_TRUE(SaveDayFile(path, doc).bOk);
}

TEST_F(CliText, SaturatedTotalsAreMarked) {
    WriteHugeDay((m_dir / "huge.mw4").string());
    const CCliRun text = Run("show huge.mw4");
    EXPECT_EQ(text.nStatus, 0);
    EXPECT_NE(text.strOut.find("TOTAL FOR DAY: Weight 262140000 g, Energy >2147483647 Cal,"),
              std::string::npos)
        << text.strOut;
    // JSON keeps the capped total a plain number, so parsers still read it, and names the field in
    // a separate "saturated" list.
    const CCliRun json = Run("show huge.mw4 --json");
    EXPECT_NE(json.strOut.find("\"totals\":[262140000,2147483647,"), std::string::npos);
    EXPECT_NE(json.strOut.find("\"saturated\":[\"energy\"],\"fat_percent\""), std::string::npos)
        << json.strOut.substr(json.strOut.size() - 300);
    // Meals without a saturated total carry no such key.
    EXPECT_NE(json.strOut.find("\"totals\":[0,0,0,0,0],\"fat_percent\""), std::string::npos);
}

TEST_F(CliText, SaturatedTotalsAreMarkedInTheReport) {
    WriteHugeDay((m_dir / "huge.mw4").string());
    const CCliRun text = Run("report huge.mw4");
    EXPECT_EQ(text.nStatus, 0);
    // The first "=" separates name and value; the ">" after it is the saturation mark.
    EXPECT_NE(text.strOut.find("huge.mw4: weight=262140000 energy=>2147483647 protein="),
              std::string::npos)
        << text.strOut;
    const CCliRun json = Run("report huge.mw4 --json");
    EXPECT_NE(json.strOut.find("},\"saturated\":[\"energy\"],\"intake_marks\""),
              std::string::npos)
        << json.strOut;
}

TEST_F(CliText, ControlCharactersInNamesAreReplacedButInJson) {
    // The length 6 counts the quote, "Stew" and the NUL, which would otherwise end the string
    // early. The bytes C2 9B are one character, the control code U+009B in UTF-8.
    Write("userfood.txt", "\"Soup\x1b[2J\x07\",250,90,3,12,2,4\n" + std::string("\"Stew\0", 6) +
                              "\xc2\x9b" "Pot\",250,90,3,12,2,4\n");
    ASSERT_EQ(Run("add day.mw4 0 643 100").nStatus, 0);
    ASSERT_EQ(Run("add day.mw4 0 644 100").nStatus, 0);
    // Each control character turns into one U+FFFD (EF BF BD), whatever its length in bytes, and
    // the printable "[2J" stays.
    const std::string soup = "Soup\xEF\xBF\xBD[2J\xEF\xBF\xBD";
    const std::string stew = "Stew\xEF\xBF\xBD\xEF\xBF\xBD" "Pot";
    const CCliRun text = Run("show day.mw4");
    EXPECT_NE(text.strOut.find("  " + soup + " x "), std::string::npos) << text.strOut;
    EXPECT_NE(text.strOut.find("  " + stew + " x "), std::string::npos) << text.strOut;
    const CCliRun csv = Run("show day.mw4 --csv");
    EXPECT_NE(csv.strOut.find("," + soup + ","), std::string::npos) << csv.strOut;
    EXPECT_NE(csv.strOut.find("," + stew + ","), std::string::npos) << csv.strOut;
    EXPECT_NE(Run("search soup").strOut.find("643;" + soup + "\n"), std::string::npos);
    const CCliRun json = Run("show day.mw4 --json");
    EXPECT_NE(json.strOut.find("Soup\\u001b[2J\\u0007"), std::string::npos) << json.strOut;
}

// File names reach the terminal in summaries and messages; names in CSV cannot start a formula.
TEST_F(CliText, FileNamesInSummariesAndMessagesAreReplaced) {
    const std::string escape = "\x1b]0;owned\x07";
    const std::string shown = "\xEF\xBF\xBD]0;owned\xEF\xBF\xBD";
    // An empty file is no valid day, which makes the report below skip it and print its name.
    Write("day" + escape + ".mw4", "");
    ASSERT_EQ(Run("add day.mw4 0 0").nStatus, 0);
    // The single quotes keep the shell from ending the command at the ";" inside the name.
    const CCliRun print = Run("print day.mw4 -o '" + escape + ".pdf'");
    EXPECT_EQ(print.nStatus, 0) << print.strErr;
    EXPECT_EQ(print.strOut, "1 page of the analysis of day.mw4 in " + shown + ".pdf\n");
    const CCliRun skipped = Run("report day.mw4 'day" + escape + ".mw4'");
    EXPECT_NE(skipped.strErr.find("skipped day" + shown + ".mw4: "), std::string::npos)
        << skipped.strErr;
    // Also catches a message that shows the cleaned name but repeats the raw one elsewhere.
    EXPECT_EQ(skipped.strErr.find(escape), std::string::npos);
    const CCliRun missing = Run("show 'gone" + escape + ".mw4'");
    EXPECT_EQ(missing.strErr, "mealwise-cli show: gone" + shown + ".mw4 was not found.\n");
    // E2 80 AE is U+202E, the right-to-left override, which is replaced although it is no control
    // code. The literal is split because "f" and "d" would be read as more hex digits of \xAE.
    const CCliRun override = Run("show 'gone\xE2\x80\xAE" "fdp.mw4'");
    EXPECT_EQ(override.strErr, "mealwise-cli show: gone\xEF\xBF\xBD" "fdp.mw4 was not found.\n");
}

TEST_F(CliText, CsvCellsCannotStartAFormula) {
    Write("userfood.txt", "\"=cmd|' /C calc'!A0\",250,90,3,12,2,4\n");
    ASSERT_EQ(Run("add =1+2.mw4 0 643 100").nStatus, 0);
    const CCliRun show = Run("show =1+2.mw4 --csv");
    // The leading apostrophe makes a spreadsheet take the cell as text.
    EXPECT_NE(show.strOut.find(",'=cmd|' /C calc'!A0,"), std::string::npos) << show.strOut;
    const CCliRun report = Run("report =1+2.mw4 --csv");
    EXPECT_NE(report.strOut.find("\n'=1+2.mw4,"), std::string::npos) << report.strOut;
}

} // namespace
