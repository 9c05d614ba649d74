// SPDX-License-Identifier: MIT
#include "cmdline/OptionParser.h"

#include <gtest/gtest.h>

namespace {

// Checks how ParseArguments splits a command line into plain arguments, option values and an error
// text, and how the help and version texts are laid out. The four options here are shared by the
// tests: one with an empty value name is a flag, the others take a value. A table of cases covers
// single command lines, and the tests after it cover repeated flags, handing arguments on and raw
// bytes.
const std::vector<CDeclaredOption> OPTIONS = {
    {{"--json"}, "", "JSON."},
    {{"-v", "--verbose"}, "", "More."},
    {{"-o", "--output"}, "OUT", "Where."},
    {{"--calories"}, "N", "Target."},
};

// Rows fill these fields by position, so a new field belongs at the end or every row must change.
// An empty strError means that parsing must succeed.
struct CParseCase {
    std::vector<std::string> args;
    std::vector<std::string> arguments;
    std::string strOutput;   // the value of -o, "" when not given
    std::string strCalories; // the value of --calories
    bool bJson = false;
    std::string strError;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// CParseCase. The quotes make empty arguments and spaces visible.
void PrintTo(const CParseCase& c, std::ostream* out) {
    for (const std::string& arg : c.args)
        *out << "'" << arg << "' ";
}

class ParseCases : public testing::TestWithParam<CParseCase> {};

TEST_P(ParseCases, ArgumentsOptionsAndErrors) {
    const CParseCase& c = GetParam();
    const CParsedArguments parsed = ParseArguments(c.args, OPTIONS);
    EXPECT_EQ(parsed.arguments, c.arguments);
    EXPECT_EQ(parsed.Values("--output"), parsed.Values("-o"));
    const std::vector<std::string> output = parsed.Values("-o");
    // A missing option and an empty value look the same here. Of repeated values the first is
    // compared: -o a -o b expects a, next to the error.
    EXPECT_EQ(output.empty() ? "" : output.front(), c.strOutput);
    const std::vector<std::string> calories = parsed.Values("--calories");
    EXPECT_EQ(calories.empty() ? "" : calories.front(), c.strCalories);
    EXPECT_EQ(parsed.Has("--json"), c.bJson);
    EXPECT_EQ(parsed.strError, c.strError);
}

// In -vo x, v takes no value, so o is read as the next option and takes x. A value may start with
// a dash, as -1 does, and a lone dash is a plain argument. Arguments read before an error are
// kept.
INSTANTIATE_TEST_SUITE_P(
    Lines, ParseCases,
    testing::Values(
        CParseCase{{"day.mw4", "--json"}, {"day.mw4"}, "", "", true, ""},
        CParseCase{{"--calories=1800", "day.mw4"}, {"day.mw4"}, "", "1800", false, ""},
        CParseCase{{"--calories", "1800", "day.mw4"}, {"day.mw4"}, "", "1800", false, ""},
        CParseCase{{"day.mw4", "-o", "-"}, {"day.mw4"}, "-", "", false, ""},
        CParseCase{{"-oout.pdf", "-"}, {"-"}, "out.pdf", "", false, ""},
        CParseCase{{"--output=x.pdf", "a"}, {"a"}, "x.pdf", "", false, ""},
        CParseCase{{"--", "--json", "-o"}, {"--json", "-o"}, "", "", false, ""},
        CParseCase{{"-vo", "x"}, {}, "x", "", false, ""},
        CParseCase{{"a", "--calories", "-1"}, {"a"}, "", "-1", false, ""},
        CParseCase{{"a", "-o"}, {"a"}, "", "", false, "Missing value after '-o'."},
        CParseCase{{"a", "--frob"}, {"a"}, "", "", false, "Unknown option 'frob'."},
        CParseCase{{"--json=1"}, {}, "", "", true, "Unexpected value after '--json'."},
        CParseCase{{"-o", "a", "-o", "b"}, {}, "a", "", false, "--output given twice"}));

TEST(OptionParser, FlagsCountUnderEveryNameAndTheRestIsHandedOn) {
    // A repeated flag is counted, not refused as a repeated value is.
    const CParsedArguments flags = ParseArguments({"-v", "x", "--verbose", "--json"}, OPTIONS);
    EXPECT_EQ(flags.Values("-v").size(), 2u);
    EXPECT_TRUE(flags.strError.empty());

    // In this mode parsing stops at the first plain argument, show. The second --json and the --
    // after it are passed on untouched.
    const CParsedArguments handed = ParseArguments({"--json", "show", "--json", "--", "-x"},
                                                   OPTIONS, COptionsAfterArguments::Arguments);
    EXPECT_TRUE(handed.Has("--json"));
    EXPECT_EQ(handed.arguments, (std::vector<std::string>{"show", "--json", "--", "-x"}));
}

TEST(OptionParser, BytesOfAnyEncodingComeBackUnchanged) {
    // A lone E9 byte is not valid UTF-8, so any conversion on the way would show.
    const std::string latin1 = "caf\xE9.mw4";
    const std::string utf8 = "caf\xC3\xA9.mw4";
    const CParsedArguments parsed = ParseArguments({latin1, "-o", utf8}, OPTIONS);
    EXPECT_EQ(parsed.arguments, std::vector<std::string>{latin1});
    EXPECT_EQ(parsed.Values("-o"), std::vector<std::string>{utf8});
}

TEST(OptionParser, HelpListsEveryNameAndValue) {
    // The help column follows the widest entry: 2 spaces, 16 characters of -o, --output OUT, and 2
    // more spaces.
    EXPECT_EQ(OptionHelpText(OPTIONS), "  --json            JSON.\n"
                                       "  -v, --verbose     More.\n"
                                       "  -o, --output OUT  Where.\n"
                                       "  --calories N      Target.\n");
    EXPECT_EQ(VersionText("tool", "Package").rfind("tool (Package) ", 0), 0u);
}

} // namespace
