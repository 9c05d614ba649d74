// SPDX-License-Identifier: MIT
#include "exchange/CsvWriter.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>

namespace {

// Checks how CCsvWriter turns values into cells that a spreadsheet will not run as formulas.
// CsvRow hands a writer over a string stream to a callback, ends the row and returns the text. The
// table of cases sends strings through Field; the last test sets them beside numbers. R is U+FFFD
// in UTF-8, expected where a character is replaced.
const std::string R = "\xEF\xBF\xBD";

struct CCellCase {
    const char* pszName;
    std::string strIn;
    std::string strOut;
};

// GoogleTest finds this overload by the argument's type and prints the case's name in place of its
// raw bytes.
void PrintTo(const CCellCase& c, std::ostream* out) {
    *out << c.pszName;
}

std::string CsvRow(const std::function<void(CCsvWriter&)>& fill) {
    std::ostringstream out;
    CCsvWriter csv(out);
    fill(csv);
    csv.EndRow();
    return out.str();
}

class CsvCells : public testing::TestWithParam<CCellCase> {};

TEST_P(CsvCells, AreWrittenSafeForASpreadsheet) {
    EXPECT_EQ(CsvRow([](CCsvWriter& csv) { csv.Field(GetParam().strIn); }),
              GetParam().strOut + "\n");
}

// The apostrophe goes inside the quotes, as in "'=1+2,3". An override character is replaced first,
// so the equals sign no longer leads and gets no guard. The literal after \x1b is split because b
// would be read as another hex digit.
INSTANTIATE_TEST_SUITE_P(
    Cases, CsvCells,
    testing::Values(CCellCase{"Plain", "Milk", "Milk"},
                    CCellCase{"Formula", "=cmd|' /C calc'!A0", "'=cmd|' /C calc'!A0"},
                    CCellCase{"FormulaThatNeedsQuotes", "=1+2,3", "\"'=1+2,3\""},
                    CCellCase{"Plus", "+1", "'+1"},
                    CCellCase{"Minus", "-2", "'-2"},
                    CCellCase{"At", "@SUM(A1)", "'@SUM(A1)"},
                    CCellCase{"LeadingTab", "\t=1", "\"'\t=1\""},
                    CCellCase{"LeadingReturn", "\r=1", "\"'\r=1\""},
                    CCellCase{"FormulaSignInside", "a=b-c", "a=b-c"},
                    CCellCase{"TabInside", "a\tb", "\"a\tb\""},
                    CCellCase{"LineBreakInside", "a\r\nb", "\"a\r\nb\""},
                    CCellCase{"Quotes", "say \"hi\"", "\"say \"\"hi\"\"\""},
                    CCellCase{"OtherControl", "a\x1b" "b", "a" + R + "b"},
                    CCellCase{"Override", "\xE2\x80\xAE" "=1", R + "=1"},
                    CCellCase{"InvalidUtf8", "a\xFF", "a" + R}),
    [](const testing::TestParamInfo<CCellCase>& info) { return info.param.pszName; });

TEST(CsvWriter, NumbersTheProgramWritesAreLeftAlone) {
    // The text -1.5 is guarded when it comes through Field but not through Number.
    EXPECT_EQ(CsvRow([](CCsvWriter& csv) {
                  csv.Field(int64_t{-5}).Number("-1.5").Field("-1.5").Field("");
              }),
              "-5,-1.5,'-1.5,\n");
}

} // namespace
