// SPDX-License-Identifier: MIT
// mealwise-cli body: the body log read and changed through the program's rules.
#include "cli/BodyData.h"
#include "cli/CommandLine.h"
#include "cli/Commands.h"
#include "exchange/CsvWriter.h"
#include "cli/DayArgument.h"
#include "exchange/JsonWriter.h"
#include "core/BodyLogFile.h"
#include "core/CaloricEquivalence.h"
#include "core/Strings.h"
#include "settings/BodySettings.h"
#include "settings/DiaryFolder.h"
#include "settings/ProfileStore.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <iostream>

namespace {

// Carries out the `body` actions of the command line. RunBodyCommand checks that the options fit
// the action and passes the line to one Run function. Weigh, water and exercise build entries that
// Put checks and stores through Write; remove goes through Write directly, while goal changes only
// the profile. Show gathers everything into one CShownLog, which is then printed as JSON, CSV or
// text. Bad values end in CInputError and wrong usage in CUsageError, and the changing actions
// print only after their write has succeeded.
constexpr const char* DEFAULT_SHOWN_DAYS = "30";

CDiaryDate DateArgument(const std::string& text) {
    const std::optional<CDiaryDate> date = ParseDayWord(text, LocalToday());
    if (!date)
        throw CInputError(text + ": " + BodyErrorMessage(EBodyError::Date));
    return *date;
}

// The date comes first when there is one more argument than the action needs.
CDiaryDate DateOfAction(const CCommandLine& line, size_t values, size_t& next) {
    // `values` counts the arguments after the action and the date, and `next` tells the caller
    // where they start. With one value, `weigh 80` has two arguments, so the date is today and
    // `next` is 1; a third argument puts the date at 1 and the value at 2.
    line.ExpectCount(1 + values, 2 + values);
    next = line.Count() == 2 + values ? 2 : 1;
    return next == 2 ? DateArgument(line.At(1)) : LocalToday();
}

// By its number 0 to 9 or its name in any case.
int ActivityArgument(const std::string& text) {
    // Only a single digit is taken as a number; "12" goes on to be compared with the names.
    if (text.size() == 1 && text[0] >= '0' && text[0] <= '9')
        return text[0] - '0';
    std::string lower = text;
    // The lambda takes an unsigned char because tolower is undefined for negative values, which
    // the bytes of UTF-8 text can have as plain char. Only the argument is lowered, so a name
    // matches only if its string is stored in lower case.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (int activity = 0; activity < ACTIVITY_COUNT; ++activity) {
        if (lower == GetString(static_cast<uint16_t>(IDS_ACTIVITY_NAME + activity)))
            return activity;
    }
    throw CInputError(text + ": " + BodyErrorMessage(EBodyError::Activity));
}

std::string ActivityName(int activity) {
    return std::string(GetString(static_cast<uint16_t>(IDS_ACTIVITY_NAME + activity)));
}

// Turns the result of the entry check into an exception, so that callers can go on as if the entry
// were good.
void Refuse(const CBodyEntry& entry) {
    if (const EBodyError error = CheckBodyEntry(entry); error != EBodyError::None)
        throw CInputError(BodyErrorMessage(error));
}

// Writes the change under the log's lock and lets the caloric-equivalence settings follow.
CBodyLog Write(const std::function<EBodyError(CBodyLog&)>& change) {
    std::string message;
    // The folder comes first, because the log's file is written inside it.
    if (!MakeDiaryFolder(message))
        throw CInputError(message);
    const std::string path = BodyLogPath();
    const CBodyLogWriteResult result = ChangeBodyLog(path, change);
    // A refusal returned by `change` ends here as well as a failed write. RunRemove relies on
    // this: once Write returns, its change has been made.
    if (!result.Ok())
        throw CInputError(BodyLogMessage(result, path));
    // Lines that could not be read do not undo the change; the warning goes to the error stream so
    // that the output itself stays parseable.
    if (const std::string unreadable = UnreadableLinesMessage(result.log, path);
        !unreadable.empty())
        std::cerr << "mealwise-cli body: " << unreadable << "\n";
    // Runs only after a successful write and works from the log as it now stands.
    UpdateCaloricSettings(Profile(), result.log);
    return result.log;
}

// Checks all entries before the log is touched, so a weight with an unacceptable fat value beside
// it stores neither.
CBodyLog Put(const std::vector<CBodyEntry>& entries) {
    for (const CBodyEntry& entry : entries)
        Refuse(entry);
    return Write([&entries](CBodyLog& log) {
        for (const CBodyEntry& entry : entries)
            log.Put(entry);
        return EBodyError::None;
    });
}

// An entry as the actions print it: its value and the unit of the value.
struct CShownEntry {
    // The number and its unit serve the JSON output; strText already holds both, and the
    // activity's name for exercise, for the text output.
    double value = 0;
    std::string strUnit;
    std::string strText;
};

CShownEntry Shown(const CBodyEntry& entry) {
    switch (entry.eKind) {
    case EBodyKind::Weight:
        // Whole hundredths become a number, so 8050 gives 80.5. The unit is the entry's own;
        // nothing is converted here.
        return {entry.weight.nHundredths / 100.0, WeightUnitName(entry.weight.eUnit),
                FormatBodyWeight(entry.weight)};
    case EBodyKind::Fat:
        return {entry.nFatTenths / 10.0, "%", FormatFatTenths(entry.nFatTenths) + "%"};
    case EBodyKind::Water:
        return {double(entry.nWaterMl), "ml", std::to_string(entry.nWaterMl) + " ml"};
    case EBodyKind::Exercise:
        return {double(entry.nMinutes), "min",
                ActivityName(entry.nActivity) + " " + std::to_string(entry.nMinutes) + " min"};
    }
    // Reached only by a kind outside the cases above, which then shows as empty.
    return {};
}

void WriteEntryJson(CJsonWriter& json, const CBodyEntry& entry) {
    const CShownEntry shown = Shown(entry);
    json.BeginObject().Key("date").Value(FormatIsoDate(entry.date));
    json.Key("kind").Value(BodyKindName(entry.eKind)).Key("value").Value(shown.value);
    json.Key("unit").Value(shown.strUnit);
    if (entry.eKind == EBodyKind::Exercise)
        json.Key("activity").Value(ActivityName(entry.nActivity));
    json.EndObject();
}

void PrintEntries(const CCommandLine& line, const std::vector<CBodyEntry>& entries,
                  std::ostream& out) {
    if (!line.Has("--json")) {
        for (const CBodyEntry& entry : entries)
            out << FormatIsoDate(entry.date) << " " << BodyKindName(entry.eKind) << " "
                << Shown(entry).strText << "\n";
        return;
    }
    CJsonWriter json;
    // A single entry is written as a bare object, and several as an array. `weigh` with --fat
    // therefore gives an array, without it an object.
    if (entries.size() == 1) {
        WriteEntryJson(json, entries[0]);
    } else {
        json.BeginArray();
        for (const CBodyEntry& entry : entries)
            WriteEntryJson(json, entry);
        json.EndArray();
    }
    out << json.Text();
}

void RunWeigh(const CCommandLine& line, std::ostream& out) {
    size_t next = 0;
    const CDiaryDate date = DateOfAction(line, 1, next);
    // The profile's unit applies when the text names none.
    const std::optional<CBodyWeight> weight =
        ParseBodyWeight(line.At(next), ReadWeightUnit(Profile()));
    if (!weight)
        throw CInputError(line.At(next) + ": " + BodyErrorMessage(EBodyError::Weight));
    // Weight and fat share one date and go to Put together, so both are stored by a single change
    // of the log.
    std::vector<CBodyEntry> entries{WeightEntry(date, *weight)};
    if (const std::optional<std::string> fat = line.Value("--fat")) {
        const std::optional<int32_t> tenths = ParseFatTenths(*fat);
        if (!tenths)
            throw CInputError(*fat + ": " + BodyErrorMessage(EBodyError::Fat));
        entries.push_back(FatEntry(date, *tenths));
    }
    Put(entries);
    PrintEntries(line, entries, out);
}

void RunWater(const CCommandLine& line, std::ostream& out) {
    size_t next = 0;
    const CDiaryDate date = DateOfAction(line, 1, next);
    // Zero is within the accepted range.
    const int ml = static_cast<int>(WholeNumber(line.At(next), "ML", 0, BODY_WATER_MAX_ML));
    Put({WaterEntry(date, ml)});
    PrintEntries(line, {WaterEntry(date, ml)}, out);
}

void RunExercise(const CCommandLine& line, std::ostream& out) {
    size_t next = 0;
    // Two values are needed here: `exercise 3 30` takes today, and a fourth argument puts the date
    // in front of them.
    const CDiaryDate date = DateOfAction(line, 2, next);
    const int activity = ActivityArgument(line.At(next));
    const int minutes = static_cast<int>(
        WholeNumber(line.At(next + 1), "MINUTES", BODY_MINUTES_MIN, BODY_MINUTES_MAX));
    Put({ExerciseEntry(date, activity, minutes)});
    PrintEntries(line, {ExerciseEntry(date, activity, minutes)}, out);
}

void RunRemove(const CCommandLine& line, std::ostream& out) {
    // The date is required, unlike in the other actions: as INDEX may be left out, two arguments
    // after `remove` could otherwise be read as DATE KIND or as KIND INDEX.
    line.ExpectCount(3, 4);
    const CDiaryDate date = DateArgument(line.At(1));
    const std::optional<EBodyKind> kind = ParseBodyKind(line.At(2));
    if (!kind)
        throw CInputError(line.At(2) + ": " + BodyErrorMessage(EBodyError::Kind));
    if (line.Count() == 4 && *kind != EBodyKind::Exercise)
        throw CUsageError("INDEX goes with exercise entries");
    // INDEX counts from 1 on the command line and from 0 in the log; without it the first entry of
    // the kind is meant.
    const size_t index =
        line.Count() == 4 ? static_cast<size_t>(WholeNumber(line.At(3), "INDEX", 1, 9999) - 1) : 0;
    std::optional<CBodyEntry> removed;
    // The entry is looked up inside the change, so the index applies to the log as it is being
    // changed and not to an earlier reading of it.
    Write([&](CBodyLog& log) {
        std::vector<CBodyEntry> same;
        for (const CBodyEntry& entry : log.GetDay(date)) {
            if (entry.eKind == *kind)
                same.push_back(entry);
        }
        // Covers a day with no entry of the kind as well as too high an INDEX: with two exercises,
        // INDEX 3 becomes 2 and is refused.
        if (index >= same.size())
            return EBodyError::NoEntry;
        // Copied before the removal, because the entry is still to be printed afterwards. The
        // index counts among the entries of this kind, not among all of the day's.
        removed = same[index];
        log.Remove(date, *kind, index);
        return EBodyError::None;
    });
    // `removed` is set here, since Write throws when the change reports NoEntry.
    PrintEntries(line, {*removed}, out);
}

// The goal: WEIGHT and PACE in the weight's unit unless PACE names its own, or "none".
void RunGoal(const CCommandLine& line, std::ostream& out) {
    line.ExpectCount(2, 3);
    if (line.Count() == 2) {
        if (line.At(1) != "none")
            throw CUsageError("WEIGHT and PACE, or none, are needed");
        // An empty goal clears the stored one. Goals live in the profile, so neither the log nor
        // its lock is involved.
        if (!WriteBodyGoal(Profile(), std::nullopt))
            throw CInputError("the profile " + Profile().GetPath() + " cannot be written");
        out << "no goal\n";
        return;
    }
    const std::optional<CBodyWeight> weight =
        ParseBodyWeight(line.At(1), ReadWeightUnit(Profile()));
    if (!weight)
        throw CInputError(line.At(1) + ": " + BodyErrorMessage(EBodyError::Weight));
    // Puts the goal under the same limits as a logged weight by checking an entry that is never
    // stored.
    Refuse(WeightEntry(LocalToday(), *weight));
    // The goal weight's unit is the default for the pace, so a goal given in pounds takes a bare 1
    // as one pound a week.
    const std::optional<CBodyWeight> pace = ParseBodyWeight(line.At(2), weight->eUnit);
    // A pace that parses as a weight may still not be one of the permitted steps.
    if (!pace || !IsBodyPace(*pace))
        throw CInputError(line.At(2) +
                          ": the pace is 0.25, 0.5, 0.75 or 1 kg, or 0.5, 1, 1.5 or 2 lb a week");
    if (!WriteBodyGoal(Profile(), CBodyGoal{*weight, *pace}))
        throw CInputError("the profile " + Profile().GetPath() + " cannot be written");
    out << "goal " << FormatBodyWeight(*weight) << " at " << FormatBodyWeight(*pace) << " a week\n";
}

// The days of the range with the goal as it stands on the range's last day.
struct CShownLog {
    EWeightUnit eUnit;
    std::vector<CBodyDay> days;
    std::optional<CBodyGoal> goal;
    // Stays empty when there is no goal.
    CGoalOutlook outlook;
    // The weekly change of the weight trend, read whether or not there is a goal.
    std::optional<double> rate;
};

CShownLog ShowLog(const CCommandLine& line) {
    std::optional<std::string> last = line.Value("--last");
    // The default length applies only when no range option is given, so --from or --to alone is
    // resolved without it.
    if (!last && !line.Value("--from") && !line.Value("--to"))
        last = DEFAULT_SHOWN_DAYS;
    const std::vector<CDiaryDate> range =
        ResolveDayRange(line.Value("--from"), line.Value("--to"), last);
    const CBodyData data = ReadBodyData("body");
    // The initializers follow the order of the fields; the days and the rate are filled in below.
    CShownLog shown{data.eUnit, {}, ReadBodyGoal(Profile()), {}, {}};
    shown.days = SummarizeBodyDays(data.log, data.history, range.front(),
                                   static_cast<int>(range.size()), data.fallbackPounds);
    shown.rate = data.history.GetWeeklyRate(range.back());
    // The outlook is computed for the last day of the range, not for today, so a past range shows
    // how the goal stood then.
    if (shown.goal)
        shown.outlook = ComputeGoalOutlook(*shown.goal, data.history, range.back(),
                                           ReadEnergyProfile(Profile()));
    return shown;
}

// Writes null for a missing value, so a key already written still gets its value and readers find
// the same keys for each day.
void OptionalNumber(CJsonWriter& json, const std::optional<double>& value) {
    if (value)
        json.Value(*value);
    else
        json.Null();
}

void OptionalDate(CJsonWriter& json, const std::optional<CDiaryDate>& date) {
    if (date)
        json.Value(FormatIsoDate(*date));
    else
        json.Null();
}

// Converts kilograms to the unit of the output and passes a missing value through.
std::optional<double> ShownKilograms(const std::optional<double>& kg, EWeightUnit unit) {
    return kg ? std::optional(ShownWeight(*kg, unit)) : std::nullopt;
}

// Goes through kilograms, so weights entered in different units all come out in the one unit
// shown.
std::optional<double> ShownWeightOf(const std::optional<CBodyWeight>& weight, EWeightUnit unit) {
    return weight ? ShownKilograms(weight->Kilograms(), unit) : std::nullopt;
}

void ShowJson(const CShownLog& shown, std::ostream& out) {
    CJsonWriter json;
    json.BeginObject().Key("unit").Value(WeightUnitName(shown.eUnit)).Key("days").BeginArray();
    for (const CBodyDay& day : shown.days) {
        json.BeginObject().Key("date").Value(FormatIsoDate(day.date)).Key("weight");
        OptionalNumber(json, ShownWeightOf(day.weight, shown.eUnit));
        json.Key("trend");
        OptionalNumber(json, ShownKilograms(day.trendKg, shown.eUnit));
        json.Key("fat");
        // Whole tenths become a percentage: 185 gives 18.5.
        OptionalNumber(json, day.fatTenths ? std::optional(*day.fatTenths / 10.0) : std::nullopt);
        json.Key("water_ml").Value(int64_t{day.nWaterMl}).Key("exercise").BeginArray();
        for (const CExerciseBurn& burn : day.exercise) {
            json.BeginObject().Key("activity").Value(ActivityName(burn.nActivity));
            json.Key("minutes").Value(int64_t{burn.nMinutes}).Key("kcal");
            // Burned energy can be unknown for an activity, which is written as null and not as 0.
            OptionalNumber(json, burn.kcal ? std::optional(double(*burn.kcal)) : std::nullopt);
            json.EndObject();
        }
        json.EndArray().Key("burned");
        OptionalNumber(json, day.burned ? std::optional(double(*day.burned)) : std::nullopt);
        json.EndObject();
    }
    json.EndArray().Key("goal");
    if (!shown.goal) {
        json.Null();
    } else {
        json.BeginObject().Key("weight");
        OptionalNumber(json, ShownWeightOf(shown.goal->weight, shown.eUnit));
        json.Key("pace_per_week");
        OptionalNumber(json, ShownWeightOf(shown.goal->pace, shown.eUnit));
        // The measured rate is part of the goal object, so it is not written when there is no
        // goal.
        json.Key("rate_per_week");
        OptionalNumber(json, ShownKilograms(shown.rate, shown.eUnit));
        json.Key("energy");
        OptionalNumber(json, shown.outlook.energy ? std::optional(double(*shown.outlook.energy))
                                                  : std::nullopt);
        json.Key("reach_date");
        OptionalDate(json, shown.outlook.reachDate);
        json.Key("projected_date");
        OptionalDate(json, shown.outlook.projectedDate);
        json.EndObject();
    }
    out << json.EndObject().Text();
}

// A missing value gives an empty text, which leaves the CSV cell blank. Otherwise the number has
// exactly `decimals` places, so 80.5 with 2 becomes 80.50.
std::string Number(const std::optional<double>& value, int decimals) {
    if (!value)
        return {};
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, *value);
    return text;
}

std::string ExerciseText(const CExerciseBurn& burn) {
    return ActivityName(burn.nActivity) + " " + std::to_string(burn.nMinutes) + " min";
}

void ShowCsv(const CShownLog& shown, std::ostream& out) {
    CCsvWriter csv(out);
    // The names must stay in the order of the Field calls for the rows below.
    for (const char* name :
         {"date", "weight", "trend", "unit", "fat", "water_ml", "exercise", "burned"})
        csv.Field(name);
    csv.EndRow();
    for (const CBodyDay& day : shown.days) {
        std::string exercise;
        // All of a day's exercises share one cell, parted by "; ", so each day remains a single
        // row.
        for (const CExerciseBurn& burn : day.exercise)
            exercise += (exercise.empty() ? "" : "; ") + ExerciseText(burn);
        csv.Field(FormatIsoDate(day.date))
            .Field(Number(ShownWeightOf(day.weight, shown.eUnit), 2))
            .Field(Number(ShownKilograms(day.trendKg, shown.eUnit), 2))
            .Field(WeightUnitName(shown.eUnit))
            .Field(Number(day.fatTenths ? std::optional(*day.fatTenths / 10.0) : std::nullopt, 1))
            .Field(int64_t{day.nWaterMl})
            .Field(exercise)
            .Field(Number(day.burned ? std::optional(double(*day.burned)) : std::nullopt, 0));
        csv.EndRow();
    }
}

void ShowText(const CShownLog& shown, std::ostream& out) {
    const std::string unit = std::string(" ") + WeightUnitName(shown.eUnit);
    // Only what a day has is printed. Unlike JSON and CSV, which write 0, a day without water has
    // no water part here.
    for (const CBodyDay& day : shown.days) {
        out << FormatIsoDate(day.date);
        if (day.weight)
            out << "  weight " << Number(ShownWeightOf(day.weight, shown.eUnit), 2) << unit;
        if (day.trendKg)
            out << "  trend " << Number(ShownKilograms(day.trendKg, shown.eUnit), 2) << unit;
        if (day.fatTenths)
            out << "  fat " << FormatFatTenths(*day.fatTenths) << " %";
        if (day.nWaterMl > 0)
            out << "  water " << day.nWaterMl << " ml";
        // A day with exercise but no known total says so, while a day without exercise leaves the
        // part out.
        if (!day.exercise.empty())
            out << "  burned "
                << (day.burned ? std::to_string(*day.burned) + " kcal" : std::string("unknown"));
        out << "\n";
        for (const CExerciseBurn& burn : day.exercise)
            out << "    " << ExerciseText(burn)
                << (burn.kcal ? " " + std::to_string(*burn.kcal) + " kcal" : std::string()) << "\n";
    }
    // Without a goal the output ends with the days, and the trend's rate is left out too.
    if (!shown.goal)
        return;
    out << "goal " << Number(ShownWeightOf(shown.goal->weight, shown.eUnit), 2) << unit << " at "
        << Number(ShownWeightOf(shown.goal->pace, shown.eUnit), 2) << unit << " a week";
    if (shown.outlook.energy)
        out << ", " << *shown.outlook.energy << " kcal a day";
    // Two dates can follow: this one assumes the chosen pace, the later one the rate the trend
    // really shows.
    if (shown.outlook.reachDate)
        out << ", reached " << FormatIsoDate(*shown.outlook.reachDate) << " at that pace";
    if (shown.rate)
        out << "; trend " << Number(ShownKilograms(shown.rate, shown.eUnit), 2) << unit
            << " a week";
    if (shown.outlook.projectedDate)
        out << ", reached " << FormatIsoDate(*shown.outlook.projectedDate) << " at that rate";
    out << "\n";
}

void RunShow(const CCommandLine& line, std::ostream& out) {
    line.ExpectCount(1, 1);
    if (line.Has("--json") && line.Has("--csv"))
        throw CUsageError("--json and --csv exclude each other");
    // Everything is read before the first output, so a failure while reading leaves no
    // half-written result.
    const CShownLog shown = ShowLog(line);
    if (line.Has("--json"))
        ShowJson(shown, out);
    else if (line.Has("--csv"))
        ShowCsv(shown, out);
    else
        ShowText(shown, out);
}

} // namespace

void RunBodyCommand(const CCommandLine& line, std::ostream& out) {
    if (line.Count() == 0)
        throw CUsageError("weigh, water, exercise, remove, goal or show is needed");
    const std::string& action = line.At(0);
    // Misplaced options are refused before any action runs; `water 500 --fat 20` stops here
    // instead of storing the water and dropping the fat value.
    if (line.Has("--fat") && action != "weigh")
        throw CUsageError("--fat goes with body weigh");
    const bool range = line.Has("--from") || line.Has("--to") || line.Has("--last");
    if ((range || line.Has("--csv")) && action != "show")
        throw CUsageError("--from, --to, --last and --csv go with body show");
    if (action == "weigh")
        RunWeigh(line, out);
    else if (action == "water")
        RunWater(line, out);
    else if (action == "exercise")
        RunExercise(line, out);
    else if (action == "remove")
        RunRemove(line, out);
    else if (action == "goal")
        RunGoal(line, out);
    else if (action == "show")
        RunShow(line, out);
    else
        throw CUsageError("unknown action " + action);
}
