// SPDX-License-Identifier: MIT
#include "core/DayFile.h"
#include "core/Foods.h"
#include "core/Strings.h"

#include "CliTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Prints days to PDF through the command line, turns the pages back into text with pdftotext and
// compares them with what the day file holds. The expected lines are calculated from the loaded
// day with the program's own food functions, each as a predicate, and the tests then look for them
// in order. Runs of blanks are reduced to one on the page side, since column spacing is not under
// test. Further tests cover paper size, titles, the choice of columns, the font and the failures.
// The PDF tools must be installed where the tests run.
std::string Collapse(const std::string& line) {
    std::istringstream words(line);
    std::string word;
    std::string out;
    while (words >> word)
        out += (out.empty() ? "" : " ") + word;
    return out;
}

// Puts a blank before each value, the first included, so the result can follow a label directly:
// "Total" with 244 and 149 becomes "Total 244 149". No values give an empty string.
std::string Join(const std::vector<std::string>& values) {
    std::string out;
    for (const std::string& value : values)
        out += " " + value;
    return out;
}

bool EndsWith(const std::string& text, const std::string& end) {
    // The length is compared first because the subtraction is unsigned and would wrap around for a
    // text shorter than the ending.
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// Gives the tests two views of a day: the document loaded from its file, from which expectations
// are calculated, and the lines read back from the printed PDF.
class PrintCli : public CCliTest {
protected:
    CPlnDoc LoadDay(const std::string& name) const {
        CPlnDoc doc;
        const CDayFileResult loaded = LoadDayFile((m_dir / name).string(), doc);
        // EXPECT and not ASSERT, because a fatal assertion returns without a value and does not
        // compile in a function that returns one. After a failed load the test goes on with the
        // document as it is.
        EXPECT_TRUE(loaded.bOk) << name << ": " << loaded.strMessage;
        return doc;
    }

    // The PDF's text as it stands on the page, one line a row, blanks collapsed.
    std::vector<std::string> PdfLines(const std::string& pdf) const {
        // The layout option keeps a table row on one line; without it the name and the numbers of
        // a food could come out apart.
        const CCliRun text = Shell("pdftotext -layout '" + pdf + "' -");
        EXPECT_EQ(text.nStatus, 0) << text.strErr;
        std::vector<std::string> lines;
        std::istringstream in(text.strOut);
        for (std::string line; std::getline(in, line);) {
            // Collapsing also removes the form feed that pdftotext puts between pages, so the
            // first line of a later page compares like any other, and a line holding nothing else
            // is dropped.
            if (!Collapse(line).empty())
                lines.push_back(Collapse(line));
        }
        return lines;
    }
};

// What a line must be, in the order the lines must come.
struct CExpectedLine {
    // Used only in the failure message; the predicate alone decides whether a line fits.
    std::string strWhat;
    std::function<bool(const std::string&)> matches;
};

std::vector<std::string> Numbers(const CNutrients& n) {
    std::vector<std::string> values;
    for (int i = 0; i < NUTRIENT_COUNT; ++i)
        values.push_back(std::to_string(n[i]));
    return values;
}

// Every line the analysis of the day must show, from the day itself.
std::vector<CExpectedLine> ExpectedAnalysis(const CPlnDoc& doc) {
    std::vector<CExpectedLine> expected;
    // The predicate holds its own copy of the text, because it is called long after this call has
    // ended.
    const auto exact = [&expected](const std::string& text) {
        expected.push_back({text, [text](const std::string& line) { return line == text; }});
    };
    for (int m = 0; m < MEAL_COUNT; ++m) {
        const CMeal& meal = doc.GetMeal(m);
        // An empty meal adds no expectation at all, neither heading nor totals.
        if (meal.IsEmpty())
            continue;
        exact(std::string(GetString(static_cast<uint16_t>(IDS_MEAL_NAME + m))));
        for (const CFood& entry : meal.GetEntries()) {
            // The first words of the name, after its "*" or "-", and its values at the row's end.
            const std::string name = GetFoodName(entry.m_nFood);
            // Without a semicolon, find returns npos, and adding 1 wraps to 0, so the name is
            // taken from its start. Twelve characters are enough to recognise the food, as in
            // "Milk [1 cup]", and leave room for a long name to be cut or wrapped on the page.
            const std::string start = name.substr(name.find(';') + 1, 12);
            const std::string values =
                Join(Numbers(GetFoodNutrients(entry.m_nFood, entry.m_nGrams)));
            // The name may start at column 2 at the latest, which allows for a mark and a blank
            // before it. The values must end the line, and their leading blank keeps an expected
            // 44 from matching the end of 244.
            expected.push_back({start + " ..." + values, [start, values](const std::string& line) {
                                    return line.find(start) != std::string::npos &&
                                           line.find(start) <= 2 && EndsWith(line, values);
                                }});
        }
        // The meal's totals come from the document and are not added up from the rounded rows, so
        // they may differ slightly from the sum of the printed figures.
        const CNutrients totals = meal.GetNutrients();
        exact("Total" + Join(Numbers(totals)));
        exact("Calories from fat: " + std::to_string(totals.FatPercent()) + "%");
    }
    const CNutrients day = doc.GetDayNutrients();
    exact("TOTAL FOR DAY" + Join(Numbers(day)));
    exact("Percentage of calories from fat: " + std::to_string(day.FatPercent()) + "%");
    exact("IMPORTANT: Before adopting any diet, please obtain your doctor's approval.");
    return expected;
}

// A fixed seed makes the same menu in each run. The expectations come from the stored day, so the
// test needs no list of foods and holds for other menus as well.
TEST_F(PrintCli, GeneratedDayPrintsEveryFoodTotalAndFatLineInOrder) {
    ASSERT_EQ(Run("menu --calories 1800 --seed 7 day.mw4").nStatus, 0);
    const CCliRun run = Run("print day.mw4 -o day.pdf");
    ASSERT_EQ(run.nStatus, 0) << run.strErr;
    // Only the end of the message is compared, since the number of pages before it depends on the
    // layout.
    EXPECT_TRUE(EndsWith(run.strOut, " of the analysis of day.mw4 in day.pdf\n")) << run.strOut;
    EXPECT_EQ(run.strErr, "");
    EXPECT_EQ(Slurp("day.pdf").rfind("%PDF-", 0), 0u);

    const std::vector<std::string> lines = PdfLines("day.pdf");
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], "Mealwise NUTRITIONAL ANALYSIS File name: day.mw4");
    size_t at = 0;
    for (const CExpectedLine& expected : ExpectedAnalysis(LoadDay("day.mw4"))) {
        // Lines that match nothing, such as column headings, are passed over. The position never
        // goes back, and it moves past each match, so a line counts once and one printed too early
        // is reported as missing.
        while (at < lines.size() && !expected.matches(lines[at]))
            ++at;
        ASSERT_LT(at, lines.size()) << "missing or out of order: " << expected.strWhat;
        ++at;
    }
}

TEST_F(PrintCli, A4PagesGoToStandardOutputWholeAndInOrder) {
    ASSERT_EQ(Run("menu --calories 2400 --seed 7 day.mw4").nStatus, 0);
    // With "-" as the output the pages themselves go to standard output, here sent to a file by
    // the shell. A status message on the same stream would end up inside the PDF.
    const CCliRun run = Run("print day.mw4 -o - --paper a4 > a4.pdf");
    ASSERT_EQ(run.nStatus, 0) << run.strErr;
    EXPECT_EQ(run.strErr, "");
    EXPECT_NE(Shell("pdfinfo a4.pdf").strOut.find("Page size:       595 x 842 pts (A4)"),
              std::string::npos);
    const std::vector<std::string> lines = PdfLines("a4.pdf");
    size_t at = 0;
    for (const CExpectedLine& expected : ExpectedAnalysis(LoadDay("day.mw4"))) {
        while (at < lines.size() && !expected.matches(lines[at]))
            ++at;
        ASSERT_LT(at, lines.size()) << "missing or out of order: " << expected.strWhat;
        ++at;
    }
    // The option is also accepted with its value joined by "=", unlike the separate form used
    // above.
    ASSERT_EQ(Run("print day.mw4 -o letter.pdf --paper=letter").nStatus, 0);
    EXPECT_NE(Shell("pdfinfo letter.pdf").strOut.find("Page size:       612 x 792 pts (letter)"),
              std::string::npos);
}

TEST_F(PrintCli, DayFromStandardInputIsTitledWithADash) {
    ASSERT_EQ(Run("add day.mw4 0 46 100").nStatus, 0);
    const CCliRun run = Run("print - -o day.pdf < day.mw4");
    ASSERT_EQ(run.nStatus, 0) << run.strErr;
    // A single page is reported in the singular, and the dash stands for the day's name because
    // standard input has none.
    EXPECT_EQ(run.strOut, "1 page of the analysis of - in day.pdf\n");
    EXPECT_EQ(PdfLines("day.pdf").front(), "Mealwise NUTRITIONAL ANALYSIS File name: -");
}

// The details page labels the day's name as the analysis does: a diary day by its date.
TEST_F(PrintCli, DetailsPageNamesADiaryDayByItsDate) {
    ASSERT_EQ(Run("add 2026-12-29 0 46 100").nStatus, 0);
    const CCliRun run = Run("print 2026-12-29 --details -o day.pdf");
    ASSERT_EQ(run.nStatus, 0) << run.strErr;
    const std::vector<std::string> lines = PdfLines("day.pdf");
    const auto containing = [&lines](const std::string& text) {
        return std::count_if(lines.begin(), lines.end(), [&text](const std::string& line) {
            return line.find(text) != std::string::npos;
        });
    };
    const auto dated = containing("Date: Tuesday, 29 December 2026");
    const auto named = containing("File name:");
    // With no "File name:" line allowed below, a sum of 2 means the date appears twice. The sum is
    // checked by itself so that its message explains a missing label.
    EXPECT_EQ(dated + named, 2) << "the analysis and the details page each name the day once";
    EXPECT_EQ(named, 0);
}

// One choice of printed columns: the profile's text and the command's option go in, and the column
// numbers in the JSON and the heading row of the page come out.
struct CNutrientCase {
    const char* pszWhat;
    const char* pszProfile;
    const char* pszOption;
    const char* pszJsonNutrients;
    const char* pszHeadings;
};

class PrintNutrients : public PrintCli, public testing::WithParamInterface<CNutrientCase> {};

// An option replaces the profile's choice as a whole. The JSON and the printed headings are both
// checked, so the reported columns cannot drift from those on the page.
TEST_P(PrintNutrients, ColumnsComeFromTheOptionElseTheProfile) {
    const CNutrientCase& c = GetParam();
    Write("PLN.INI", c.pszProfile);
    ASSERT_EQ(Run("add day.mw4 0 46 100").nStatus, 0);
    const CCliRun run = Run(std::string("print day.mw4 -o day.pdf --json ") + c.pszOption);
    ASSERT_EQ(run.nStatus, 0) << run.strErr;
    EXPECT_EQ(run.strOut, std::string("{\"day\":\"day.mw4\",\"output\":\"day.pdf\",\"pages\":1,"
                                      "\"nutrients\":[") +
                              c.pszJsonNutrients + "]}\n");
    const std::vector<std::string> lines = PdfLines("day.pdf");
    ASSERT_GE(lines.size(), 2u);
    // The title is the first line of the page, so the column headings are the second.
    EXPECT_EQ(lines[1], c.pszHeadings);
}

// Each digit switches one column, from weight to fat, and a digit left out counts as on. So 10101
// gives columns 0, 2 and 4, 0001 gives 3 and 4, and a lone 1 gives all five. With 00000 only the
// food name heading remains. The carbohydrate heading reads "Car" beside four other columns and in
// full beside one.
INSTANTIATE_TEST_SUITE_P(
    Flags, PrintNutrients,
    testing::Values(
        CNutrientCase{"all by default", "", "", "0,1,2,3,4", "Weight Energy Protein Car Total Fat"},
        CNutrientCase{"option", "[Options]\nPrint nutrients=00000\n", "--nutrients 10101", "0,2,4",
                      "Weight Protein Total Fat"},
        CNutrientCase{"short option selects the rest", "", "--nutrients 1", "0,1,2,3,4",
                      "Weight Energy Protein Car Total Fat"},
        CNutrientCase{"profile", "[Options]\nPrint nutrients=0001\n", "", "3,4",
                      "Carbohydrate Total Fat"},
        CNutrientCase{"none", "[Options]\nPrint nutrients=00000\n", "", "", "Food Name"}),
    [](const testing::TestParamInfo<CNutrientCase>& info) {
        std::string name = info.param.pszWhat;
        // GoogleTest allows only letters, digits and underscores in the name of a parameterised
        // test, so "all by default" becomes "all_by_default".
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

// The font is looked up in the PDF itself, where its name has no blank. The second search makes
// sure that no text fell back to the sans face.
TEST_F(PrintCli, PrinterFontOfTheProfileIsTheAnalysisFont) {
    ASSERT_EQ(Run("add day.mw4 0 0").nStatus, 0);
    Write("PLN.INI", "[Printer Font]\nFaceName=DejaVu Serif\nWeight=400\n");
    ASSERT_EQ(Run("print day.mw4 -o day.pdf").nStatus, 0);
    const CCliRun fonts = Shell("pdffonts day.pdf");
    ASSERT_EQ(fonts.nStatus, 0) << fonts.strErr;
    EXPECT_NE(fonts.strOut.find("DejaVuSerif"), std::string::npos) << fonts.strOut;
    EXPECT_EQ(fonts.strOut.find("DejaVuSans"), std::string::npos) << fonts.strOut;
}

// One command line that must fail, with its exit status and the exact first line of its error
// output.
struct CFailureCase {
    const char* pszWhat;
    const char* pszArguments;
    int nStatus;
    const char* pszError;
};

class PrintFailures : public PrintCli, public testing::WithParamInterface<CFailureCase> {};

// The old PDF stays as it was whatever goes wrong.
TEST_P(PrintFailures, ExitWithOneClearLine) {
    const CFailureCase& c = GetParam();
    ASSERT_EQ(Run("add day.mw4 0 0").nStatus, 0);
    Write("not-a-day.mw4", "hello");
    // Most of the commands name this file as their output. Its text is no PDF, so even a print
    // that merely emptied or began the file would show.
    Write("old.pdf", "old pages");
    const CCliRun run = Run(c.pszArguments);
    EXPECT_EQ(run.nStatus, c.nStatus);
    // Only the first line is compared, as further lines, such as a usage text, may follow it.
    EXPECT_EQ(run.strErr.substr(0, run.strErr.find('\n')), c.pszError);
    EXPECT_EQ(Slurp("old.pdf"), "old pages");
    EXPECT_EQ(run.strOut, "");
}

// Status 1 is for a day that cannot be read, an output that cannot be written and a paper size
// that is not offered. Status 2 is for a command line with an argument missing, left over or in
// conflict with another.
INSTANTIATE_TEST_SUITE_P(
    Cases, PrintFailures,
    testing::Values(
        CFailureCase{"missing day", "print missing.mw4 -o old.pdf", 1,
                     "mealwise-cli print: missing.mw4 was not found."},
        CFailureCase{"not a day", "print not-a-day.mw4 -o old.pdf", 1,
                     "mealwise-cli print: Unexpected file format."},
        CFailureCase{"missing folder", "print day.mw4 -o no/such/old.pdf", 1,
                     "mealwise-cli print: cannot write no/such/old.pdf: No such file or "
                     "directory"},
        CFailureCase{"no output", "print day.mw4", 2, "mealwise-cli print: -o OUT.pdf is missing"},
        CFailureCase{"output without name", "print day.mw4 -o", 2,
                     "mealwise-cli print: Missing value after '-o'."},
        CFailureCase{"two days", "print day.mw4 other.mw4 -o old.pdf", 2,
                     "mealwise-cli print: unexpected argument other.mw4"},
        CFailureCase{"unknown paper", "print day.mw4 -o old.pdf --paper legal", 1,
                     "mealwise-cli print: --paper must be letter or a4: legal"},
        CFailureCase{"pages and JSON on standard output", "print day.mw4 -o - --json", 2,
                     "mealwise-cli print: -o - and --json would both write to standard output"}),
    [](const testing::TestParamInfo<CFailureCase>& info) {
        std::string name = info.param.pszWhat;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

} // namespace
