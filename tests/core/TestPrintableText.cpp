// SPDX-License-Identifier: MIT
#include "core/PrintableText.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

// Checks how text is made fit to show: each case is named, its input goes through PrintableText,
// and the result must match byte for byte. Control, direction-changing and badly encoded bytes
// become U+FFFD, while ordinary multibyte text stays.
constexpr const char* FFFD = "\xEF\xBF\xBD";

// The name doubles as the test name suffix, so it must be unique and purely alphanumeric.
struct CTextCase {
    const char* pszName;
    std::string strIn;
    std::string strOut;
};

// GoogleTest finds this by argument lookup and prints the name instead of raw control bytes.
void PrintTo(const CTextCase& c, std::ostream* out) {
    *out << c.pszName;
}

class PrintableTextCases : public testing::TestWithParam<CTextCase> {};

TEST_P(PrintableTextCases, ReplaceWhatCouldMisleadAReader) {
    EXPECT_EQ(PrintableText(GetParam().strIn), GetParam().strOut);
}

// A std::string, because two char pointers cannot be joined with +.
const std::string R = FFFD;

// Literals split as in "\x80" "b" stop the hex escape from swallowing the b. A cut sequence counts
// once, but each byte of an impossible one counts: C0 AF E0 80 AF gives five.
INSTANTIATE_TEST_SUITE_P(
    Cases, PrintableTextCases,
    testing::Values(
        CTextCase{"PlainAndMultibyteStay", "Caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x8D\x8E", "Caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x8D\x8E"},
        CTextCase{"MarksStay", "a\xE2\x80\x8F" "b", "a\xE2\x80\x8F" "b"},
        CTextCase{"EscapeAndBell", "a\x1b[2J\x07", "a" + R + "[2J" + R},
        CTextCase{"LineBreaksAndTab", "a\nb\r\tc", "a" + R + "b" + R + R + "c"},
        CTextCase{"DeleteAndC1", "a\x7f\xC2\x9B" "b", "a" + R + R + "b"},
        CTextCase{"RightToLeftOverride", "txt.\xE2\x80\xAE" "fdp", "txt." + R + "fdp"},
        CTextCase{"EmbeddingsAndIsolates", "\xE2\x80\xAA\xE2\x80\xAC\xE2\x81\xA6\xE2\x81\xA9",
                  R + R + R + R},
        CTextCase{"LoneContinuation", "a\x80" "b", "a" + R + "b"},
        CTextCase{"Overlong", "\xC0\xAF\xE0\x80\xAF", R + R + R + R + R},
        CTextCase{"CutSequenceIsOneReplacement", "\xE2\x82" "b", R + "b"},
        CTextCase{"CutAtTheEnd", "ab\xF0\x9F\x8D", "ab" + R},
        CTextCase{"Surrogate", "\xED\xA0\x80", R + R + R},
        CTextCase{"AboveTheLastCodePoint", "\xF4\x90\x80\x80\xF5", R + R + R + R + R}),
    [](const testing::TestParamInfo<CTextCase>& info) { return info.param.pszName; });

TEST(PrintableText, KeepsTheControlsItIsToldTo) {
    EXPECT_EQ(PrintableText("a\tb\nc\x1b", "\t\n"), "a\tb\nc" + R);
}

} // namespace
