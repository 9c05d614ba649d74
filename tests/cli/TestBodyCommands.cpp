// SPDX-License-Identifier: MIT
#include "core/DiaryDate.h"

#include "CliTest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <regex>

namespace fs = std::filesystem;

namespace {

// Runs the body subcommands as separate processes and checks what they print, what they leave in
// diary/body.tsv and what show and report later make of it. The fixture names the diary folder in
// the environment, which the child processes inherit. Numbers and Text pick values out of the JSON
// by key, in the order printed. The long test works out the trend on its own in kilograms and
// turns it into pounds for the comparison.
constexpr double KG_PER_LB = 0.45359237;

class BodyCli : public CCliTest {
protected:
    // The base class has to run first, as it sets m_dir. The diary folder is only named here, not
    // created, so the first command that writes has to make it.
    void SetUp() override {
        CCliTest::SetUp();
        setenv("MEALWISE_DIARY", (m_dir / "diary").c_str(), 1);
    }
    void TearDown() override {
        unsetenv("MEALWISE_DIARY");
        CCliTest::TearDown();
    }

    // Gives an empty string when there is no log yet.
    std::string Log() const { return Slurp("diary/body.tsv"); }
};

// Every number after `"key":` in the output, null as NaN.
std::vector<double> Numbers(const std::string& json, const std::string& key) {
    std::vector<double> values;
    // The key goes into the pattern as it is, so it must hold no special characters. Its opening
    // quote keeps "weight" from matching inside "body_weight".
    const std::regex pattern("\"" + key + "\":(null|-?[0-9.]+)");
    for (std::sregex_iterator it(json.begin(), json.end(), pattern), end; it != end; ++it)
        values.push_back((*it)[1] == "null" ? NAN : std::stod((*it)[1]));
    return values;
}

// Returns the first match with its quotes, or a bare null, so expected values need the quotes as
// well. A key that is absent gives an empty string.
std::string Text(const std::string& json, const std::string& key) {
    std::smatch match;
    std::regex_search(json, match, std::regex("\"" + key + "\":(null|\"[^\"]*\")"));
    return match[1];
}

// Weigh-ins of 90 days, a few in kilograms and some days without one, against the rule worked
// out here on its own: each day's trend is the day before's plus a tenth of the difference.
TEST_F(BodyCli, NinetyDaysOfWeighInsFollowTheTrendRule) {
    const CDiaryDate first{2026, 1, 1};
    constexpr int DAYS = 90;
    std::vector<double> trend(DAYS, NAN);
    // NaN stands for no weigh-in so far; the first one becomes the trend itself instead of a tenth
    // of a step.
    double kg = NAN;
    for (int day = 0; day < DAYS; ++day) {
        const std::string date = FormatIsoDate(AddDays(first, day));
        // Days 3, 10, 17 and so on have no weigh-in, and the trend of the day before is carried
        // over.
        if (day % 7 != 3) {
            // The weight falls by 0.09 lb a day with a wobble of 0 to 3 lb on top. Day 1 gives
            // 21000 - 9 + 4 * 30 = 21111, or 211.11 lb.
            const int hundredths = 21000 - day * 9 + (day * 37 % 11) * 30;
            char weight[32];
            if (day >= 40 && day < 50) {
                // The weight is rounded to what the command will read before the trend uses it;
                // day 40 has 208.20 lb, which becomes 94.44 kg. Using the unrounded pounds could
                // shift the expected hundredths.
                const long kgHundredths = std::lround(hundredths * KG_PER_LB);
                std::snprintf(weight, sizeof weight, "%ld.%02ldkg", kgHundredths / 100,
                              kgHundredths % 100);
                const double value = kgHundredths / 100.0;
                kg = std::isnan(kg) ? value : kg + 0.1 * (value - kg);
            } else {
                std::snprintf(weight, sizeof weight, "%d.%02d", hundredths / 100, hundredths % 100);
                const double value = hundredths / 100.0 * KG_PER_LB;
                kg = std::isnan(kg) ? value : kg + 0.1 * (value - kg);
            }
            const CCliRun run = Run("body weigh " + date + " " + weight);
            ASSERT_EQ(run.nStatus, 0) << run.strErr;
        }
        trend[day] = kg / KG_PER_LB;
    }
    ASSERT_EQ(Run("body goal 190lb 1").nStatus, 0);
    const std::string last = FormatIsoDate(AddDays(first, DAYS - 1));
    const CCliRun show =
        Run("body show --from " + FormatIsoDate(first) + " --to " + last + " --json");
    ASSERT_EQ(show.nStatus, 0) << show.strErr;

    const std::vector<double> shown = Numbers(show.strOut, "trend");
    // A day without a weigh-in still has to appear, or the positions below would no longer be
    // days.
    ASSERT_EQ(shown.size(), size_t{DAYS});
    for (int day = 0; day < DAYS; ++day)
        EXPECT_EQ(shown[day], std::round(trend[day] * 100) / 100) << "day " << day;

    // 1 lb a week from the trend shown, and at the rate of the last week.
    const long distance = std::lround(trend[DAYS - 1] * 100) - 19000;
    // The two days are seven apart, so their difference is the loss per week in hundredths of a
    // pound. It must be above zero, as it is a divisor below.
    const long rate = std::lround((trend[DAYS - 8] - trend[DAYS - 1]) * 100);
    ASSERT_GT(distance, 0);
    ASSERT_GT(rate, 0);
    // Adding 99 before the division rounds up to whole days: 12.34 lb would give (1234 * 7 + 99) /
    // 100 = 87 days, not 86. The projected date does the same with the measured rate.
    EXPECT_EQ(Text(show.strOut, "reach_date"),
              "\"" + FormatIsoDate(AddDays(first, DAYS - 1 + (distance * 7 + 99) / 100)) + "\"");
    EXPECT_EQ(Text(show.strOut, "projected_date"),
              "\"" + FormatIsoDate(AddDays(first, DAYS - 1 + (distance * 7 + rate - 1) / rate)) +
                  "\"");
    // A loss is shown as a negative rate.
    EXPECT_EQ(Numbers(show.strOut, "rate_per_week")[0], -rate / 100.0);
}

TEST_F(BodyCli, RefusesWhatIsOutOfRangeAndWritesNothing) {
    // Many of these lie just outside a limit: 9.07 kg are 19.996 lb, a little under 20. The "--"
    // lets -1 arrive as a value instead of an option.
    for (const char* arguments :
         {"weigh 19.99lb", "weigh 700.01", "weigh 9.07kg", "weigh 180.125", "weigh 180 --fat 0.9",
          "weigh 180 --fat 75.1", "water 20001", "water -- -1", "exercise 10 30",
          "exercise 'ice hockey' 30", "exercise walking 0", "exercise walking 1441",
          "weigh 2026-02-30 180", "water 2026-13-01 500", "remove 2026-03-01 weight",
          "remove 2026-03-01 sleep"}) {
        const CCliRun run = Run(std::string("body ") + arguments);
        EXPECT_EQ(run.nStatus, 1) << arguments;
        EXPECT_FALSE(run.strErr.empty()) << arguments;
        // The cases share one folder, so a file written by one would fail the later ones too.
        EXPECT_FALSE(fs::exists(m_dir / "diary" / "body.tsv")) << arguments;
    }
    // A wrong number or kind of arguments gives status 2, a refused value 1.
    EXPECT_EQ(Run("body water 2026-03-01 500 600").nStatus, 2);
    EXPECT_EQ(Run("body remove 2026-03-01 water 1").nStatus, 2);
    EXPECT_EQ(Run("body water 500 --fat 20").nStatus, 2);
}

TEST_F(BodyCli, ChangesPrintWhatTheyWroteAndFeedTheCaloricEquivalence) {
    EXPECT_EQ(Run("body weigh 2026-03-01 82.5kg --json").strOut,
              "{\"date\":\"2026-03-01\",\"kind\":\"weight\",\"value\":82.5,\"unit\":\"kg\"}\n");
    EXPECT_EQ(Run("body exercise 2026-03-01 'Running FAST' 30 --json").strOut,
              "{\"date\":\"2026-03-01\",\"kind\":\"exercise\",\"value\":30,\"unit\":\"min\","
              "\"activity\":\"running fast\"}\n");
    ASSERT_EQ(Run("body exercise 2026-03-01 0 20").nStatus, 0);
    ASSERT_EQ(Run("body water 2026-03-01 250").nStatus, 0);
    ASSERT_EQ(Run("body water 2026-03-01 500").nStatus, 0);
    // Entries are numbered from 1 within their kind, so this takes the running and leaves activity
    // 0.
    EXPECT_EQ(Run("body remove 2026-03-01 exercise 1 --json").strOut,
              "{\"date\":\"2026-03-01\",\"kind\":\"exercise\",\"value\":30,\"unit\":\"min\","
              "\"activity\":\"running fast\"}\n");
    // The second amount of water replaced the first, and the weight stays in the unit it was given
    // in.
    EXPECT_EQ(Log(), "date\tkind\tvalue\tactivity\tminutes\n2026-03-01\tweight\t82.50kg\t\t\n"
                     "2026-03-01\texercise\t\t0\t20\n2026-03-01\twater\t500\t\t\n");
    // 82.5 kg is 181.88 lb, 182 whole pounds: 20 x 182 x 67 / 1100 = 221.
    const std::string profile = Slurp("PLN.INI");
    EXPECT_NE(profile.find("Current Weight=182"), std::string::npos) << profile;
    EXPECT_NE(profile.find("Favorite Activity=3"), std::string::npos) << profile;
    const CCliRun show = Run("body show --from 2026-03-01 --to 2026-03-02 --json");
    // 243880 / 1100 is 221.7, cut to 221. In show a day without exercise burns 0, while the report
    // below gives null for it.
    EXPECT_EQ(Numbers(show.strOut, "burned"), (std::vector<double>{221, 0}));
    EXPECT_EQ(Numbers(show.strOut, "weight")[0], 181.88);
    EXPECT_EQ(Numbers(show.strOut, "water_ml"), (std::vector<double>{500, 0}));

    ASSERT_EQ(Run("add 2026-03-01 0 1").nStatus, 0);
    ASSERT_EQ(Run("add 2026-03-02 0 1").nStatus, 0);
    const CCliRun report = Run("report --from 2026-03-01 --to 2026-03-02 --json");
    EXPECT_EQ(Numbers(report.strOut, "body_weight")[0], 181.88);
    EXPECT_EQ(Numbers(report.strOut, "burned")[0], 221);
    EXPECT_TRUE(std::isnan(Numbers(report.strOut, "body_weight")[1]));
    // The second day has no weigh-in, so its weight is null, but the trend carries on from the day
    // before.
    EXPECT_EQ(Numbers(report.strOut, "body_trend")[1], 181.88);
    EXPECT_TRUE(std::isnan(Numbers(report.strOut, "burned")[1]));
}

TEST_F(BodyCli, LinesItCannotReadAreKeptAndNamed) {
    // Write opens a file but makes no folder, so this has to come first.
    fs::create_directories(m_dir / "diary");
    const std::string junk = "date\tkind\tvalue\tactivity\tminutes\n2026-03-01\tweight\tlots\t\t\n";
    Write("diary/body.tsv", junk);
    const CCliRun run = Run("body water 2026-03-02 750");
    EXPECT_EQ(run.nStatus, 0);
    EXPECT_NE(run.strErr.find("body.tsv: these lines cannot be read and are kept as they are: 2"),
              std::string::npos)
        << run.strErr;
    EXPECT_EQ(Log(), junk + "2026-03-02\twater\t750\t\t\n");
}

} // namespace
