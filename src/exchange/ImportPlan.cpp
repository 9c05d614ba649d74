// SPDX-License-Identifier: MIT
#include "exchange/ImportPlan.h"

#include "core/Amounts.h"
#include "core/BodyLog.h"
#include "core/BodyLogFile.h"
#include "core/DayArchive.h"
#include "core/DayFile.h"
#include "core/Energy.h"
#include "core/Foods.h"
#include "core/PersonalFoodEdit.h"
#include "core/PersonalFoodFile.h"
#include "core/PersonalFoodWrite.h"
#include "core/Strings.h"
#include "core/UsdaAdoption.h"
#include "core/UsdaFoods.h"
#include "exchange/DataFiles.h"
#include "exchange/ExchangeStrings.h"
#include "exchange/FileChanges.h"
#include "exchange/JsonWriter.h"
#include "settings/BodySettings.h"
#include "settings/DiaryFolder.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <map>

namespace {

// Changes only the ASCII letters A to Z, whatever the locale. Bytes of multi-byte UTF-8 characters
// stay as they are, so an accented capital does not match its small letter.
std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) {
        return static_cast<char>(c >= 'A' && c <= 'Z' ? c + 'a' - 'A' : c);
    });
    return lower;
}

// "milk [1 cup]" without its bracketed portion: "milk".
std::string WithoutPortion(const std::string& name) {
    if (!name.ends_with(']'))
        return name;
    // The last bracket is taken, so "mix [dry] [1 cup]" becomes "mix [dry]".
    const size_t open = name.rfind(" [");
    return open == std::string::npos ? name : name.substr(0, open);
}

// The whole text must be the number: "12 g", "1.5", "+5" and an overflowing number give none. "-3"
// is read, so callers check the range themselves.
std::optional<int64_t> WholeNumberOf(std::string_view text) {
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// A value cell: a plain decimal number, rounded half up to whole units.
std::optional<int64_t> ValueOf(std::string_view text) {
    // from_chars also reads "inf" and "nan", hence the isfinite test. The upper bound keeps the
    // cast to a whole number in range. 2.5 becomes 3, and 2.4 becomes 2.
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() ||
        !std::isfinite(value) || value < 0 || value > 1e9)
        return std::nullopt;
    return static_cast<int64_t>(std::floor(value + 0.5));
}

// Meal 0 to 5: its number, its name as the program shows it, or breakfast, lunch, dinner and
// snack (the afternoon snack), all without regard to case.
std::optional<int> MealOf(const std::string& text) {
    // A number out of range is refused at once and is not tried as a name.
    if (const std::optional<int64_t> number = WholeNumberOf(text))
        return *number >= 0 && *number < MEAL_COUNT ? std::optional<int>(int(*number))
                                                    : std::nullopt;
    const std::string lower = Lower(text);
    for (int m = 0; m < MEAL_COUNT; ++m) {
        if (lower == Lower(GetString(static_cast<uint16_t>(IDS_MEAL_NAME + m))))
            return m;
    }
    // Tried after the program's own meal names, so a displayed name wins over these fixed English
    // words.
    static const std::pair<const char*, int> WORDS[] = {
        {"breakfast", 0}, {"lunch", 2}, {"dinner", 4}, {"snack", 3}};
    for (const auto& [word, meal] : WORDS) {
        if (lower == word)
            return meal;
    }
    return std::nullopt;
}

// The foods a row can name, the personal ones as the list's lines read now and as the import
// appends them.
class CFoodMatcher {
public:
    // Built-in foods take the numbers from 0, and line k of the list takes BUILTIN_FOOD_COUNT + k.
    // A removed line keeps its number but offers no name.
    explicit CFoodMatcher(const CPersonalFoodText& list) : m_nListCount(list.GetLineCount()) {
        for (uint16_t food = 0; food < BUILTIN_FOOD_COUNT; ++food)
            AddName(food, std::string(DisplayName(GetFoodName(food))));
        for (size_t k = 0; k < m_nListCount; ++k) {
            const CPersonalFoodEntry entry = ParsePersonalFoodLine(list.GetLine(k));
            const auto food = static_cast<uint16_t>(BUILTIN_FOOD_COUNT + k);
            if (IsRemovedPersonalFood(entry))
                m_removed.push_back(food);
            else
                AddName(food, entry.m_strName);
        }
        // Names with their portion first, so that "Milk [1 cup]" finds that food before another
        // food whose name without its portion is the same.
        for (const auto& [name, food] : m_pending)
            m_byName.emplace(name, food);
        // emplace keeps the first holder of a key. With food 7 "Milk [1 cup]" and food 40 "Milk",
        // the first pass gives "milk" to 40, and this pass cannot hand it to 7. Without a food 40,
        // "milk" would find 7.
        for (const auto& [name, food] : m_pending)
            m_byName.emplace(WithoutPortion(name), food);
        m_pending.clear();
    }

    bool IsRemoved(uint16_t food) const {
        return std::find(m_removed.begin(), m_removed.end(), food) != m_removed.end();
    }
    // Counts the lines appended so far too, so a later row can use a food that an earlier row
    // brought.
    bool IsListed(uint16_t food) const {
        return food < BUILTIN_FOOD_COUNT + m_nListCount + m_nAdded && !IsRemoved(food);
    }

    std::optional<uint16_t> ByName(const std::string& name) const {
        const std::string lower = Lower(name);
        // The full name is tried first, then the name without its portion, so "Milk [2 cups]" can
        // still find "Milk [1 cup]" by way of "milk".
        for (const std::string& key : {lower, WithoutPortion(lower)}) {
            if (const auto found = m_byName.find(key); found != m_byName.end())
                return found->second;
        }
        return std::nullopt;
    }

    // Resolves the name as ByName does instead of comparing texts, so a name given without its
    // portion can agree too.
    bool NameAgrees(uint16_t food, const std::string& name) const {
        const std::optional<uint16_t> named = ByName(name);
        return named && *named == food;
    }

    // The number the next appended line takes.
    uint16_t Append(const std::string& name) {
        // With 10 lines in the list the first call gives BUILTIN_FOOD_COUNT + 10 and the next one
        // + 11. The caller must add exactly one line to plan.addedLines for each call, in the same
        // order, because CollectWrites appends them in that order and the numbers are already in
        // the planned meals.
        const auto food = static_cast<uint16_t>(BUILTIN_FOOD_COUNT + m_nListCount + m_nAdded++);
        const std::string lower = Lower(name);
        // A name already known keeps its earlier food.
        m_byName.emplace(lower, food);
        m_byName.emplace(WithoutPortion(lower), food);
        return food;
    }

    size_t ListCount() const { return m_nListCount; }

private:
    void AddName(uint16_t food, const std::string& name) {
        m_pending.emplace_back(Lower(name), food);
    }

    size_t m_nListCount;
    size_t m_nAdded = 0;
    std::vector<std::pair<std::string, uint16_t>> m_pending;
    std::map<std::string, uint16_t> m_byName;
    std::vector<uint16_t> m_removed;
};

// Turns rows into meal entries while it collects the new personal lines and the skipped rows in
// the plan. Nothing is written; numbers are given out as if the added lines were already in the
// list. The listLines must be complete before the first row, since the numbers of reused and added
// lines count from its size.
struct CPlanner {
    CImportPlan& plan;
    CFoodMatcher matcher;
    std::vector<std::string> listLines; // the list as read, to find lines the import repeats
    std::vector<std::optional<uint16_t>> exportedFoods; // line k of the export's list: its food

    void Skip(const CImportRow& row, std::string why) {
        plan.skipped.push_back({row.nRow, std::move(why)});
    }

    // The export's personal lines. Where one list begins with the other (an empty list, the
    // list the export came from) every line keeps its number and the export's further lines
    // are appended; else each line that is not removed and not in the list already is appended.
    void TakeExportedList(const std::vector<std::string>& lines) {
        const size_t common = std::min(lines.size(), listLines.size());
        // An empty common part compares as equal, which is how an empty list keeps the export's
        // numbers.
        m_bSameNumbers = std::equal(lines.begin(), lines.begin() + common, listLines.begin());
        for (size_t k = 0; k < lines.size(); ++k) {
            const CPersonalFoodEntry entry = ParsePersonalFoodLine(lines[k]);
            const auto same = std::find(listLines.begin(), listLines.end(), lines[k]);
            if (m_bSameNumbers && k < common) {
                exportedFoods.push_back(static_cast<uint16_t>(BUILTIN_FOOD_COUNT + k));
            } else if (!m_bSameNumbers && IsRemovedPersonalFood(entry)) {
                // Holds the place of line k, so that the index into exportedFoods stays the
                // export's own line number.
                exportedFoods.push_back(std::nullopt);
            } else if (!m_bSameNumbers && same != listLines.end()) {
                exportedFoods.push_back(
                    static_cast<uint16_t>(BUILTIN_FOOD_COUNT + (same - listLines.begin())));
            } else {
                // With matching numbers even a removed line is appended, as it keeps the lines
                // after it at their numbers.
                exportedFoods.push_back(matcher.Append(entry.m_strName));
                plan.addedLines.push_back(lines[k]);
                // Removed lines are written but not announced in the preview as foods added.
                if (!IsRemovedPersonalFood(entry))
                    plan.addedNames.push_back(entry.m_strName);
            }
        }
        // The appended lines make the list as long as the export's. If the list were longer, a
        // number past the export's end could name one of its own foods instead.
        m_bUnlistedStays = m_bSameNumbers && listLines.size() <= lines.size();
    }

    // A food number of the export: its own personal numbers stand for the lines it brings.
    std::optional<uint16_t> ExportedFood(const CImportRow& row, int64_t number) {
        // Built-in foods have the same number in the export and here. The caller has refused
        // negative numbers.
        if (number < BUILTIN_FOOD_COUNT)
            return static_cast<uint16_t>(number);
        const size_t k = static_cast<size_t>(number - BUILTIN_FOOD_COUNT);
        if (k < exportedFoods.size()) {
            // The line was removed in the export and is not brought along, so the entry has no
            // food to point to.
            if (!exportedFoods[k])
                Skip(row, std::string(GetString(IDS_ROW_REMOVED_FOOD)));
            return exportedFoods[k];
        }
        // An entry of a food that was unlisted in the exported diary stays so where the list
        // ends where the export's did.
        if (m_bUnlistedStays && number <= UINT16_MAX)
            return static_cast<uint16_t>(number);
        Skip(row, std::string(GetString(IDS_ROW_NO_FOOD)));
        return std::nullopt;
    }

    // A food a table names by number (checked against its name when it gives one) or name.
    std::optional<uint16_t> NamedFood(const CImportRow& row) const {
        // A number counts only when it is listed and the name, if given, agrees. Food 17 with the
        // name "milk" is looked up as "milk" when 17 is something else, which covers tables made
        // with another list. No skip is noted here, since the caller may still make a new food.
        if (const std::optional<int64_t> number = WholeNumberOf(row.strFood);
            number && *number >= 0 && *number <= UINT16_MAX) {
            const auto food = static_cast<uint16_t>(*number);
            if (matcher.IsListed(food) &&
                (row.strName.empty() || matcher.NameAgrees(food, row.strName)))
                return food;
        }
        // A given name decides alone; the text of the food cell is then not tried.
        if (!row.strName.empty())
            return matcher.ByName(row.strName);
        // A cell that is a number but matched no food is not looked up as a name.
        if (!WholeNumberOf(row.strFood))
            return matcher.ByName(row.strFood);
        return std::nullopt;
    }

    // "usda:NNNNN": the USDA food eaten becomes a personal line, as adopting it does, with its
    // first household measure as the portion; a line that reads the same is used again.
    std::optional<std::pair<uint16_t, CPortion>> UsdaFood(const CImportRow& row) {
        // Gives none, without a note, for an unknown number or a food lacking values or measures.
        // The row then goes on to NamedFood like any other.
        const std::string lower = Lower(row.strFood);
        if (!lower.starts_with("usda:"))
            return std::nullopt;
        const std::optional<uint32_t> number = ParseUsdaNumber(lower.substr(5));
        const std::optional<CUsdaFood> food = number ? FindUsdaFood(*number) : std::nullopt;
        if (!food || !food->HasValues() || food->GetMeasureCount() == 0)
            return std::nullopt;
        const CUsdaMeasure measure = food->GetMeasure(0);
        const CPersonalFoodFields fields = UsdaPersonalFields(*food, measure);
        const std::string line = FormatPersonalFoodLine(fields);
        // The first field of a personal line is its portion in grams, and the measure's text names
        // it, so an amount in the row is read against that measure.
        const CPortion portion{fields.m_values[0], std::string(measure.text)};
        if (const auto same = std::find(listLines.begin(), listLines.end(), line);
            same != listLines.end())
            return std::pair(static_cast<uint16_t>(BUILTIN_FOOD_COUNT + (same - listLines.begin())),
                             portion);
        if (const auto added = std::find(plan.addedLines.begin(), plan.addedLines.end(), line);
            added != plan.addedLines.end())
            return std::pair(static_cast<uint16_t>(BUILTIN_FOOD_COUNT + listLines.size() +
                                                   (added - plan.addedLines.begin())),
                             portion);
        plan.addedLines.push_back(line);
        plan.addedNames.push_back(fields.m_strName);
        return std::pair(matcher.Append(fields.m_strName), portion);
    }

    // A food the program does not know, made from the row's values when it gives any.
    std::optional<uint16_t> NewFood(const CImportRow& row, uint16_t portion) {
        // Without any value the row is more likely a misspelt name than a new food, so it is
        // skipped.
        if (std::none_of(row.values.begin(), row.values.end(),
                         [](const auto& v) { return v && !v->empty(); })) {
            Skip(row, std::string(GetString(IDS_ROW_NO_FOOD)));
            return std::nullopt;
        }
        // The row's values are those of the amount eaten, so that amount becomes the portion: 150
        // g with 200 Calories makes a food of 200 per 150 g.
        CPersonalFoodFields fields;
        fields.m_strName = row.strName.empty() ? row.strFood : row.strName;
        fields.m_values[0] = portion;
        for (int v = 0; v < IMPORT_VALUE_COUNT; ++v) {
            const std::string text = row.values[v].value_or("");
            // A missing or empty cell counts as 0; a cell with unreadable text refuses the row.
            std::optional<int64_t> value = text.empty() ? 0 : ValueOf(text);
            // Value 0 is the energy. It is converted before the limit is tested, because the limit
            // applies to the stored Calories.
            if (value && v == 0 && row.bEnergyKilojoules)
                value = CaloriesOfKilojoules(*value);
            if (!value || *value > PERSONAL_VALUE_MAX) {
                Skip(row, std::string(GetString(IDS_ROW_BAD_VALUES)));
                return std::nullopt;
            }
            // Shifted by one, since m_values[0] holds the portion.
            fields.m_values[v + 1] = static_cast<int32_t>(*value);
        }
        if (const EPersonalFoodError error = ValidatePersonalFood(fields);
            error != EPersonalFoodError::None) {
            Skip(row, FormatString(IDS_ROW_BAD_NEW_FOOD, {PersonalFoodErrorMessage(error)}));
            return std::nullopt;
        }
        // The line and its number are added together, as Append requires. A later row with the
        // same name then finds this food and makes no second one.
        plan.addedLines.push_back(FormatPersonalFoodLine(fields));
        plan.addedNames.push_back(fields.m_strName);
        return matcher.Append(fields.m_strName);
    }

    // The row's grams: its grams cell, else its amount read by the amount field's grammar
    // against the food's portion.
    std::optional<uint16_t> GramsOf(const CImportRow& row, const CPortion& portion) {
        // A filled grams cell decides alone: when it is wrong the row is skipped, even if its
        // amount could be read. The limit is that of the 16-bit grams of an entry.
        if (row.grams && !row.grams->empty()) {
            const std::optional<int64_t> grams = WholeNumberOf(*row.grams);
            if (grams && *grams >= 0 && *grams <= UINT16_MAX)
                return static_cast<uint16_t>(*grams);
            Skip(row, std::string(GetString(IDS_ROW_BAD_GRAMS)));
            return std::nullopt;
        }
        const CAmountReading reading = ReadAmount(row.amount.value_or(""), portion);
        if (reading)
            return reading.nGrams;
        Skip(row, AmountRefusalText(*reading.refusal, portion));
        return std::nullopt;
    }

    // The meal and entry of a row, or none when it is skipped (and why is noted).
    std::optional<std::pair<int, CFood>> EntryOf(const CImportRow& row) {
        // The checks run from the row's shape to its food, and each refusal notes one reason. The
        // date is only checked here; MakeImportPlan parses it again, which cannot fail once an
        // entry has come back.
        if (row.bShort) {
            Skip(row, std::string(GetString(IDS_ROW_SHORT)));
            return std::nullopt;
        }
        if (!ParseIsoDate(row.strDate)) {
            Skip(row, std::string(GetString(IDS_ROW_BAD_DATE)));
            return std::nullopt;
        }
        const std::optional<int> meal = MealOf(row.strMeal);
        if (!meal) {
            Skip(row, std::string(GetString(IDS_ROW_BAD_MEAL)));
            return std::nullopt;
        }
        std::optional<uint16_t> food;
        CPortion portion{PERSONAL_DEFAULT_PORTION, ""};
        // An export names foods by its own numbers, so it takes a path apart from tables, where a
        // USDA number comes first, then the food's number or name.
        if (bExport) {
            const std::optional<int64_t> number = WholeNumberOf(row.strFood);
            if (!number || *number < 0) {
                Skip(row, std::string(GetString(IDS_ROW_NO_FOOD)));
                return std::nullopt;
            }
            if (!(food = ExportedFood(row, *number)))
                return std::nullopt;
        } else if (const auto usda = UsdaFood(row)) {
            food = usda->first;
            portion = usda->second;
        } else if ((food = NamedFood(row))) {
            portion = GetFoodPortion(*food);
        }
        const std::optional<uint16_t> grams = GramsOf(row, bExport ? CPortion{} : portion);
        // The grams come before NewFood because they become the new food's portion, and because a
        // row refused for its amount must not leave a new food behind.
        if (!grams)
            return std::nullopt;
        // Reached without a food only by a table row that nothing matched. Grams of 0 cannot serve
        // as a portion, so the default stands in.
        if (!food && !(food = NewFood(row, *grams == 0 ? PERSONAL_DEFAULT_PORTION : *grams)))
            return std::nullopt;
        return std::pair(*meal, CFood(*food, *grams));
    }

    bool bExport = false;
    bool m_bSameNumbers = false;
    bool m_bUnlistedStays = false;
};

// The body log's bytes as the export's lines make them, each ending in a line feed.
std::string JoinedLines(const std::vector<std::string>& lines) {
    std::string bytes;
    for (const std::string& line : lines)
        bytes += line + "\n";
    return bytes;
}

// Where the diary has no body log the export's lines are written as they are. Else each entry is
// put into the log: one the date lacks is added, and a weight, fat or water that differs from the
// date's is a change the user is asked about.
void PlanBodyLog(const CImportSource& source, CImportPlan& plan) {
    if (source.body.empty())
        return;
    const std::string path = BodyLogPath();
    const CBodyLogRead read = ReadBodyLogFile(path);
    if (!read.bOk) {
        plan.strError = BodyReadMessage(read, path);
        return;
    }
    // There is nothing to conflict with, so both versions are the same and the user is not asked.
    if (!read.stamp.bExists) {
        plan.body = plan.bodyReplacing = JoinedLines(source.body);
        return;
    }
    // Two versions are built side by side: kept takes only what the log lacks, replaced takes the
    // differing entries as well. With a weight of 80 in the log and 81 in the export, kept stays
    // at 80, replaced holds 81 and bBodyChanged is set.
    CBodyLog kept(read.strBytes);
    CBodyLog replaced(read.strBytes);
    for (const std::string& line : source.body) {
        const std::optional<CBodyEntry> entry = ParseBodyLine(line);
        if (!entry)
            continue;
        // An entry the log already holds is passed over, so importing the same export again
        // changes nothing.
        const std::vector<CBodyEntry> day = kept.GetDay(entry->date);
        if (std::find(day.begin(), day.end(), *entry) != day.end())
            continue;
        // Exercise is left out because a date may hold several, so a differing one is added in
        // both versions.
        const bool sameKind = entry->eKind != EBodyKind::Exercise &&
                              std::any_of(day.begin(), day.end(), [&](const CBodyEntry& old) {
                                  return old.eKind == entry->eKind;
                              });
        if (!sameKind)
            kept.Put(*entry);
        replaced.Put(*entry);
        plan.bBodyChanged = plan.bBodyChanged || sameKind;
    }
    // An unset text tells CollectWrites that the body log need not be written in that mode.
    if (kept.GetBytes() != read.strBytes)
        plan.body = kept.GetBytes();
    if (replaced.GetBytes() != read.strBytes)
        plan.bodyReplacing = replaced.GetBytes();
}

// The count with the dates in brackets, such as "2 (first, second)", or a bare "0".
std::string DateList(const std::vector<CDiaryDate>& dates) {
    std::string text;
    for (const CDiaryDate& date : dates)
        text += (text.empty() ? "" : ", ") + FormatIsoDate(date);
    return text.empty() ? "0" : std::to_string(dates.size()) + " (" + text + ")";
}

} // namespace

std::vector<CDiaryDate> CImportPlan::DaysOf(EDayChange change) const {
    std::vector<CDiaryDate> dates;
    for (const CPlannedDay& day : days) {
        if (day.eChange == change)
            dates.push_back(day.date);
    }
    return dates;
}

// Reads the list, resolves the rows to foods and entries, gathers them by date and compares each
// day with its file. The disk is only read. An error that stops the whole import ends up in
// strError; a row that cannot be used is noted in skipped, and the others go on.
CImportPlan MakeImportPlan(const CImportSource& source, const std::string& listPath) {
    CImportPlan plan;
    plan.strListPath = listPath;
    if (!source.strError.empty()) {
        plan.strError = source.strError;
        return plan;
    }
    const CPersonalFoodRead read = ReadPersonalFoodBytes(listPath);
    if (!read.bOk || read.bNotRegular) {
        plan.strError = PersonalFoodReadMessage(read, listPath);
        return plan;
    }
    // Kept so that ApplyImport can tell whether the list changed after the numbers were given out.
    plan.listStamp = read.stamp;
    const CPersonalFoodText list(read.strBytes);
    // The planner holds a reference to the plan and fills it while it works.
    CPlanner planner{plan, CFoodMatcher(list), {}, {}, source.bExport};
    for (size_t k = 0; k < list.GetLineCount(); ++k)
        planner.listLines.emplace_back(list.GetLine(k));
    // Has to run after listLines is filled and before the first row, since ExportedFood looks its
    // numbers up in the table made here.
    if (source.bExport)
        planner.TakeExportedList(source.personal);

    std::map<CDiaryDate, std::array<CMeal, MEAL_COUNT>> imported;
    std::map<CDiaryDate, std::vector<int>> rowsOfDay;
    for (const std::string& text : source.dayDates) {
        // Merely naming the key creates the day, so a day the export lists without entries is
        // planned with empty meals.
        if (const std::optional<CDiaryDate> date = ParseIsoDate(text))
            imported[*date];
    }
    for (const CImportRow& row : source.rows) {
        if (const auto entry = planner.EntryOf(row)) {
            const CDiaryDate date = *ParseIsoDate(row.strDate);
            // Entries keep the order of their rows within a meal, which matters for the comparison
            // with the existing day below.
            imported[date][entry->first].Add(entry->second);
            rowsOfDay[date].push_back(row.nRow);
        }
    }
    for (auto& [date, meals] : imported) {
        CPlannedDay day{date, EDayChange::New, {}, std::move(meals)};
        const std::string path = DiaryDayPath(date);
        std::error_code ec;
        if (std::filesystem::exists(path, ec)) {
            CPlnDoc doc;
            const CDayFileResult loaded = LoadDayFile(path, doc);
            if (!loaded.bOk) {
                // A day whose file does not load is left out of the plan, so it is not
                // overwritten. Each of its rows is reported with the reason.
                for (const int row : rowsOfDay[date])
                    plan.skipped.push_back(
                        {row, FormatString(IDS_ROW_DAY_UNREADABLE,
                                           {FormatIsoDate(date), loaded.strMessage})});
                continue;
            }
            day.existing = doc.GetMeals();
            // Two days without entries compare as the same. A day file without entries that would
            // receive some stays New, as there is nothing in it to lose and no need to ask.
            if (day.existing == day.imported)
                day.eChange = EDayChange::Same;
            else if (doc.GetEntryCount() > 0)
                day.eChange = EDayChange::Changed;
        }
        plan.days.push_back(std::move(day));
    }
    // The rows of unreadable days were noted after the rest, so the list is put back into row
    // order for the preview.
    std::sort(plan.skipped.begin(), plan.skipped.end(),
              [](const CSkippedRow& a, const CSkippedRow& b) { return a.nRow < b.nRow; });
    PlanBodyLog(source, plan);
    return plan;
}

// Only a changed day depends on the mode. With breakfast A in the file and B imported, Replace
// gives B, Add gives A then B, and Skip or Ask gives A.
std::array<CMeal, MEAL_COUNT> ResultingMeals(const CPlannedDay& day, EChangedDays mode) {
    if (day.eChange != EDayChange::Changed || mode == EChangedDays::Replace)
        return day.imported;
    if (mode != EChangedDays::Add)
        return day.existing;
    std::array<CMeal, MEAL_COUNT> meals = day.existing;
    for (int m = 0; m < MEAL_COUNT; ++m)
        meals[m].AppendCopy(day.imported[m]);
    return meals;
}

namespace {

CImportOutcome Failed(std::string message) {
    CImportOutcome outcome;
    outcome.bOk = false;
    outcome.strMessage = std::move(message);
    return outcome;
}

// The files an import writes, in order: the personal list first, so that no day is written
// with numbers of foods the list does not hold.
bool CollectWrites(const CImportPlan& plan, EChangedDays mode,
                   std::vector<std::pair<std::string, std::string>>& writes, std::string& error) {
    // Makes the bytes of every file before the first is written, so a refusal here leaves the disk
    // as it was.
    if (!plan.addedLines.empty()) {
        const CPersonalFoodRead read = ReadPersonalFoodBytes(plan.strListPath);
        // The planned days hold numbers counted from the list's length at planning time. If
        // another line was added since, they would name the wrong foods, so the import stops and
        // has to be planned anew.
        if (!read.bOk || !(read.stamp == plan.listStamp)) {
            error = std::string(GetString(IDS_IMPORT_LIST_CHANGED));
            return false;
        }
        CPersonalFoodText text(read.strBytes);
        for (const std::string& line : plan.addedLines) {
            uint16_t index = 0;
            if (const EPersonalFoodError failed = text.Append(line, index);
                failed != EPersonalFoodError::None) {
                error = PersonalFoodErrorMessage(failed);
                return false;
            }
        }
        writes.emplace_back(plan.strListPath, text.GetBytes());
    }
    for (const CPlannedDay& day : plan.days) {
        // Ask counts as Skip here: a caller that wants the user's answer has to get it first and
        // pass the chosen mode.
        const bool kept = day.eChange == EDayChange::Same ||
                          (day.eChange == EDayChange::Changed &&
                           (mode == EChangedDays::Skip || mode == EChangedDays::Ask));
        if (kept)
            continue;
        // Gives none when the meals do not fit a day file, which Add can cause by joining two long
        // days.
        const auto bytes = WriteDayArchive(ResultingMeals(day, mode));
        if (!bytes) {
            error = FormatString(IDS_EXPORT_DAY_UNREADABLE,
                                 {FormatIsoDate(day.date), "too many entries"});
            return false;
        }
        writes.emplace_back(DiaryDayPath(day.date), std::string(bytes->begin(), bytes->end()));
    }
    // Replace takes the version with the export's differing entries. The other modes, Skip
    // included, still add the entries the log lacked.
    if (const auto& body = mode == EChangedDays::Replace ? plan.bodyReplacing : plan.body)
        writes.emplace_back(BodyLogPath(), *body);
    return true;
}

// The program's own list is read again after it changed, so that new numbers show their foods.
void ReloadIfOurs(const std::string& listPath) {
    // An import into another list file leaves the foods in memory alone.
    if (PersonalFoods().GetPath() == listPath)
        ReloadPersonalFoods();
}

} // namespace

// Collects all the bytes, then writes file by file, recording each old state in the outcome's
// undo. A failed write or a cancel puts back what was written so far; on success the caller keeps
// the record for a later undo.
CImportOutcome ApplyImport(const CImportPlan& plan, EChangedDays mode, const CProgress& progress) {
    std::vector<std::pair<std::string, std::string>> writes;
    std::string error;
    if (!CollectWrites(plan, mode, writes, error))
        return Failed(FormatString(IDS_IMPORT_FAILED, {error}));
    std::string message;
    // The folder is made only when something besides the personal list is written. With added
    // foods and nothing else the test is 1 > 1, and no folder is made.
    if (writes.size() > (plan.addedLines.empty() ? 0u : 1u) && !MakeDiaryFolder(message))
        return Failed(FormatString(IDS_IMPORT_FAILED, {message}));
    CImportOutcome outcome;
    const int total = static_cast<int>(writes.size());
    for (int i = 0; i < total; ++i) {
        const std::string failure = WriteRecorded(writes[i].first, writes[i].second, outcome.undo);
        // Progress is asked only after a successful write, so a failure is not mistaken for a
        // cancel. A cancel after the last file still undoes the whole import.
        const bool cancelled = failure.empty() && progress && !progress(i + 1, total);
        if (failure.empty() && !cancelled)
            continue;
        // The undo comes before the reload, so that the foods are read from the restored list.
        UndoChanges(outcome.undo);
        ReloadIfOurs(plan.strListPath);
        // A fresh outcome with an empty undo record, so the caller is offered nothing to undo
        // after a stopped import.
        CImportOutcome stopped = Failed(cancelled ? std::string(GetString(IDS_IMPORT_CANCELLED))
                                                  : FormatString(IDS_IMPORT_FAILED, {failure}));
        stopped.bCancelled = cancelled;
        return stopped;
    }
    if (!plan.addedLines.empty())
        ReloadIfOurs(plan.strListPath);
    return outcome;
}

// The lines for days, foods and skipped rows appear even when their count is 0; the body log's
// line only when one of its entries would be changed. Each skipped row follows on an indented line
// of its own.
std::string ImportPreviewText(const CImportPlan& plan) {
    std::string text =
        FormatString(IDS_PREVIEW_DAYS_NEW, {DateList(plan.DaysOf(EDayChange::New))}) + "\n" +
        FormatString(IDS_PREVIEW_DAYS_CHANGED, {DateList(plan.DaysOf(EDayChange::Changed))}) + "\n";
    std::string names;
    for (const std::string& name : plan.addedNames)
        names += (names.empty() ? "" : ", ") + name;
    text += FormatString(IDS_PREVIEW_FOODS_ADDED,
                         {names.empty()
                              ? std::string("0")
                              : std::to_string(plan.addedNames.size()) + " (" + names + ")"}) +
            "\n";
    if (plan.bBodyChanged)
        text += std::string(GetString(IDS_PREVIEW_BODY_CHANGED)) + "\n";
    text += FormatString(IDS_PREVIEW_ROWS_SKIPPED, {std::to_string(plan.skipped.size())}) + "\n";
    for (const CSkippedRow& row : plan.skipped)
        text += "  " + FormatString(IDS_PREVIEW_ROW, {std::to_string(row.nRow), row.strWhy}) + "\n";
    return text;
}

// Builds {"days_new": [dates], "days_changed": [dates], "foods_added": [names], "rows_skipped":
// [{"row", "why"}]}. All four keys are written even when their arrays are empty, so a script can
// rely on them.
std::string ImportPreviewJson(const CImportPlan& plan) {
    CJsonWriter json;
    json.BeginObject();
    for (const auto& [key, change] :
         {std::pair("days_new", EDayChange::New), std::pair("days_changed", EDayChange::Changed)}) {
        json.Key(key).BeginArray();
        for (const CDiaryDate& date : plan.DaysOf(change))
            json.Value(FormatIsoDate(date));
        json.EndArray();
    }
    json.Key("foods_added").BeginArray();
    for (const std::string& name : plan.addedNames)
        json.Value(name);
    json.EndArray().Key("rows_skipped").BeginArray();
    for (const CSkippedRow& row : plan.skipped)
        json.BeginObject()
            .Key("row")
            .Value(int64_t{row.nRow})
            .Key("why")
            .Value(row.strWhy)
            .EndObject();
    return json.EndArray().EndObject().Text();
}
