// SPDX-License-Identifier: MIT
#include "analysis/DayReport.h"
#include "core/DayFile.h"
#include "core/ReferenceIntake.h"

#include "CliTest.h"

#include <gtest/gtest.h>

namespace {

// Energy 2384 to 2913, protein 58 to 78, carbohydrate 331 to 496, fat 44 to 88, and the
// reference intakes of 40 years, 180 lb, activity 5: 2649, 65, 331, 88.
const char* const PROFILE = "[Caloric Need]\nAge=40\nIdeal Weight=180\nActivity=5\n"
                            "[NIP]\nF1=2384\nF2=58\nF3=331\nF4=44\nT1=2913\nT2=78\nT3=496\nT4=88\n";

// Runs the report command on day files in a test directory and checks its CSV, JSON and PDF
// output, its exit status and its error text. Each test first makes its days with the add or menu
// command, or writes broken ones by hand, and then reports on them. SetUp writes the profile
// before every test, so intake percentages and marks rest on known numbers. Text output is mostly
// compared by its beginning, while PDFs are read back through pdftotext and pdfinfo.
class ReportCli : public CCliTest {
protected:
    void SetUp() override {
        CCliTest::SetUp();
        Write("PLN.INI", PROFILE);
    }

    // Reads a day through the core library, so expected numbers come from the file itself and not
    // from the command under test. ASSERT macros need a function returning void, so a failed load
    // is only recorded and the day is returned anyway.
    CPlnDoc Load(const std::string& name) const {
        CPlnDoc day;
        EXPECT_TRUE(LoadDayFile((m_dir / name).string(), day).bOk) << name;
        return day;
    }
};

TEST_F(ReportCli, RowsAndSummaryMatchTheDays) {
    ASSERT_EQ(Run("add a.mw4 0 0").nStatus, 0);      // a cup of milk
    ASSERT_EQ(Run("add b.mw4 2 46 150").nStatus, 0); // three eggs
    ASSERT_EQ(Run("add b.mw4 4 300").nStatus, 0);
    const CCliRun run = Run("report a.mw4 b.mw4 --csv");
    ASSERT_EQ(run.nStatus, 0) << run.strErr;
    const std::vector<std::string> lines = SplitLines(run.strOut);
    // One header, two days, then the average, lowest and highest rows.
    ASSERT_EQ(lines.size(), 6u);
    // rfind with position 0 can only match at the start, so it serves as a starts-with test and
    // leaves the later columns open.
    EXPECT_EQ(lines[0].rfind("day,weight,energy,protein,carbohydrate,fat,fat_percent,", 0), 0u);

    const CNutrients a = Load("a.mw4").GetDayNutrients();
    const CNutrients b = Load("b.mw4").GetDayNutrients();
    const CNutrients reference = ComputeRecommendedIntake(40, 180, 5, 0);
    // Builds the first ten columns of a day's row. The comma at the end makes the last number
    // compare whole: without it, an expected 5 would also match 57.
    const auto prefix = [](const std::string& name, const CNutrients& n, int32_t energyPercent) {
        return name + "," + std::to_string(n[0]) + "," + std::to_string(n[1]) + "," +
               std::to_string(n[2]) + "," + std::to_string(n[3]) + "," + std::to_string(n[4]) +
               "," + std::to_string(n.FatPercent()) + "," + std::to_string(n.ProteinPercent()) +
               "," + std::to_string(n.CarbohydratePercent()) + "," + std::to_string(energyPercent) +
               ",";
    };
    // The percentage multiplies first and then cuts the fraction: an energy of 150 against 2649
    // gives 15000 / 2649 = 5, while 150 / 2649 alone would be 0.
    EXPECT_EQ(lines[1].rfind(prefix("a.mw4", a, a[1] * 100 / reference[1]), 0), 0u) << lines[1];
    EXPECT_EQ(lines[2].rfind(prefix("b.mw4", b, b[1] * 100 / reference[1]), 0), 0u) << lines[2];
    // Dividing by 2.0 keeps the half of an odd sum, so 301 is averaged to 150.5 before
    // FormatReportValue writes it.
    const std::string average = FormatReportValue(REPORT_ENERGY, (a[1] + b[1]) / 2.0);
    EXPECT_EQ(lines[3].rfind("average," + FormatReportValue(REPORT_WEIGHT, (a[0] + b[0]) / 2.0) +
                                 "," + average + ",",
                             0),
              0u)
        << lines[3];
    EXPECT_EQ(lines[4].rfind("lowest," + std::to_string(std::min(a[0], b[0])) + ",", 0), 0u);
    EXPECT_EQ(lines[5].rfind("highest," + std::to_string(std::max(a[0], b[0])) + ",", 0), 0u);
}

TEST_F(ReportCli, UnreadableDaysAreNamedAndLeftOut) {
    // Without an amount, food 0 counts as its own portion of 244 g, the weight expected in the
    // JSON below.
    ASSERT_EQ(Run("add a.mw4 0 0").nStatus, 0);
    Write("broken.mw4", "not a day");
    const CCliRun run = Run("report missing.mw4 a.mw4 broken.mw4 --json");
    // One readable day is enough for a report, yet the status still tells that other days failed.
    EXPECT_EQ(run.nStatus, 1);
    EXPECT_NE(run.strErr.find("missing.mw4"), std::string::npos) << run.strErr;
    EXPECT_NE(run.strErr.find("broken.mw4: Unexpected file format."), std::string::npos)
        << run.strErr;
    EXPECT_EQ(run.strOut.rfind("{\"days\":[{\"day\":\"a.mw4\",\"values\":{\"weight\":244,", 0), 0u)
        << run.strOut;
    EXPECT_EQ(run.strOut.find("broken"), std::string::npos);
    // One cup of milk stays under all four lower bounds of the profile: 2384, 58, 331 and 44.
    EXPECT_NE(run.strOut.find("\"intake_marks\":[\"below\",\"below\",\"below\",\"below\"]"),
              std::string::npos);
}

TEST_F(ReportCli, WithoutAReadableDayNothingIsReported) {
    Write("broken.mw4", "not a day");
    // The empty string stands for the default format. In each format, standard output must stay
    // empty.
    for (const char* format : {"", "--json", "--csv", "-o week.pdf"}) {
        const CCliRun run = Run(std::string("report missing.mw4 broken.mw4 ") + format);
        EXPECT_EQ(run.nStatus, 1) << format;
        EXPECT_EQ(run.strOut, "") << format;
        EXPECT_NE(run.strErr.find("mealwise-cli report: no day could be read"), std::string::npos)
            << run.strErr;
    }
    EXPECT_FALSE(std::filesystem::exists(m_dir / "week.pdf"));
}

TEST_F(ReportCli, CsvQuotesANameWithQuotesAndCommas) {
    // The single quotes belong to the command line, so the file is named say "hi", then.mw4. In
    // CSV the comma forces quotes round the name, and each quote inside it is doubled.
    ASSERT_EQ(Run("add 'say \"hi\", then.mw4' 0 0").nStatus, 0);
    const std::vector<std::string> lines =
        SplitLines(Run("report 'say \"hi\", then.mw4' --csv").strOut);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[1].rfind("\"say \"\"hi\"\", then.mw4\",244,", 0), 0u) << lines[1];
}

// Servings are single-precision sums: 1.1f is written 1.1, not as the double it widens to.
TEST_F(ReportCli, ServingsAreWrittenInTheirOwnPrecision) {
    // The fixed seed makes the menu repeatable. A change in how menus are generated changes the
    // numbers expected below.
    ASSERT_EQ(Run("menu --calories 2000 --seed 3 day.mw4").nStatus, 0);
    const CCliRun run = Run("report day.mw4 --json");
    ASSERT_EQ(run.nStatus, 0) << run.strErr;
    EXPECT_NE(run.strOut.find("\"servings_fats_sweets\":3.8,\"servings_milk\":1.1,"),
              std::string::npos)
        << run.strOut;
    // The average of a single day is that day, and the comma after 2390 shows that no fraction is
    // written.
    EXPECT_NE(run.strOut.find("\"average\":{\"weight\":2390,"), std::string::npos) << run.strOut;
}

TEST_F(ReportCli, PdfTableEndsWithTheDoctorsApproval) {
    ASSERT_EQ(Run("menu --calories 1800 --seed 7 monday.mw4").nStatus, 0);
    ASSERT_EQ(Run("menu --calories 2500 --seed 8 tuesday.mw4").nStatus, 0);
    const CCliRun run = Run("report monday.mw4 tuesday.mw4 -o week.pdf");
    ASSERT_EQ(run.nStatus, 0) << run.strErr;
    EXPECT_EQ(Slurp("week.pdf").rfind("%PDF-", 0), 0u);
    // With -layout the text keeps its arrangement on the page, so offsets in it can stand for the
    // order of the rows.
    const CCliRun text = Shell("pdftotext -layout week.pdf -");
    ASSERT_EQ(text.nStatus, 0) << text.strErr;
    const size_t monday = text.strOut.find("monday.mw4");
    const size_t tuesday = text.strOut.find("tuesday.mw4");
    const size_t average = text.strOut.find("Average");
    const size_t important = text.strOut.find(
        "IMPORTANT: Before adopting any diet, please obtain your doctor's approval.");
    // A text not found gives npos, the largest size_t. The chain of comparisons therefore fails
    // for any missing row, and only the last text needs its own check against npos.
    EXPECT_LT(monday, tuesday);
    EXPECT_LT(tuesday, average);
    EXPECT_NE(important, std::string::npos) << text.strOut;
    EXPECT_LT(average, important);
}

// In an 18-point printer font the columns alone are wider than the page: the table is drawn
// smaller, so the last column still stands on the page.
TEST_F(ReportCli, TableInALargeFontStaysOnThePage) {
    Write("PLN.INI", std::string(PROFILE) + "[Printer Font]\nHeight=-75\nFaceName=DejaVu Sans\n");
    ASSERT_EQ(Run("add 2025-01-07-restaurant-dinner-with-friends.mw4 0 0").nStatus, 0);
    const CCliRun run = Run("report 2025-01-07-restaurant-dinner-with-friends.mw4 -o week.pdf");
    ASSERT_EQ(run.nStatus, 0) << run.strErr;
    // Only the text within the landscape Letter page, in points.
    const CCliRun text = Shell("pdftotext -x 0 -y 0 -W 792 -H 612 week.pdf -");
    // Landscape Letter is 11 by 8.5 inches, or 792 by 612 points. Text outside that crop is not
    // extracted, so finding the word shows that it lies on the page.
    EXPECT_NE(text.strOut.find("Bread"), std::string::npos) << text.strOut;
    EXPECT_NE(text.strOut.find("friends"), std::string::npos) << text.strOut;
}

TEST_F(ReportCli, A4PdfOnStandardOutput) {
    ASSERT_EQ(Run("add monday.mw4 0 0").nStatus, 0);
    // The PDF itself goes to standard output here, and the redirection stores it for the tools
    // below.
    const CCliRun run = Run("report --paper a4 monday.mw4 -o - > week.pdf");
    ASSERT_EQ(run.nStatus, 0) << run.strErr;
    EXPECT_NE(Shell("pdfinfo week.pdf").strOut.find("Page size:       842 x 595 pts (A4)"),
              std::string::npos);
    EXPECT_NE(Shell("pdftotext week.pdf -").strOut.find("monday.mw4"), std::string::npos);
    // A PDF and CSV cannot be asked for together: that is a usage error, status 2, unlike the 1
    // for unreadable days.
    EXPECT_EQ(Run("report monday.mw4 -o - --csv").nStatus, 2);
}

} // namespace
