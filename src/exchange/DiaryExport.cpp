// SPDX-License-Identifier: MIT
#include "exchange/DiaryExport.h"

#include "core/DayFile.h"
#include "core/FoodDetails.h"
#include "core/Foods.h"
#include "core/PersonalFoodEdit.h"
#include "core/PersonalFoodScope.h"
#include "core/PersonalFoodWrite.h"
#include "core/Strings.h"
#include "exchange/CsvWriter.h"
#include "exchange/DataFiles.h"
#include "exchange/DetailCells.h"
#include "exchange/ExchangeStrings.h"
#include "exchange/FileChanges.h"
#include "exchange/JsonWriter.h"
#include "settings/BodySettings.h"
#include "settings/DiaryFolder.h"

#include <filesystem>
#include <sstream>

namespace {

// In the index order of CNutrients. Index 1 is the energy, the one column whose heading and value
// change with the unit.
constexpr const char* NUTRIENT_KEYS[NUTRIENT_COUNT] = {"weight", "energy", "protein",
                                                       "carbohydrate", "fat"};

struct CExportDay {
    CDiaryDate date;
    CPlnDoc doc;
};

void NutrientHeader(CCsvWriter& csv, EEnergyUnit unit) {
    for (int i = 0; i < NUTRIENT_COUNT; ++i)
        csv.Field(i == 1 && unit == EEnergyUnit::Kilojoules ? "energy_kj" : NUTRIENT_KEYS[i]);
}

// The cells follow NutrientHeader's order and must be given the same unit, else kilojoules would
// stand under a Calorie heading.
void NutrientCells(CCsvWriter& csv, const CNutrients& values, EEnergyUnit unit) {
    for (int i = 0; i < NUTRIENT_COUNT; ++i)
        csv.Field(i == 1 && unit == EEnergyUnit::Kilojoules ? KilojoulesOf(values[i])
                                                            : int64_t{values[i]});
}

// One row per entry. The detail columns come last, and header and rows call the same helpers in
// the same order, which keeps the columns aligned. A day without entries adds no row.
std::string EntriesCsv(const std::vector<CExportDay>& days, EEnergyUnit unit) {
    std::ostringstream out;
    CCsvWriter csv(out);
    for (const char* heading : {"date", "meal", "food", "name", "grams"})
        csv.Field(heading);
    NutrientHeader(csv, unit);
    WriteDetailCsvHeader(csv);
    csv.EndRow();
    for (const CExportDay& day : days) {
        for (int m = 0; m < MEAL_COUNT; ++m) {
            for (const CFood& entry : day.doc.GetMeal(m).GetEntries()) {
                // The braces widen the meal and food numbers to int64_t, which selects the number
                // overload of Field. Meals are written as their index, counted from 0.
                csv.Field(FormatIsoDate(day.date)).Field(int64_t{m}).Field(int64_t{entry.m_nFood});
                csv.Field(DisplayName(GetFoodName(entry.m_nFood))).Field(int64_t{entry.m_nGrams});
                // The values are those of the grams eaten, not of the food's portion.
                NutrientCells(csv, GetFoodNutrients(entry.m_nFood, entry.m_nGrams), unit);
                WriteDetailCsvCells(csv, GetEntryDetails(entry));
                csv.EndRow();
            }
        }
    }
    return out.str();
}

// One row per loaded day, so a day file without entries still gets its row here.
std::string DaysCsv(const std::vector<CExportDay>& days, EEnergyUnit unit) {
    std::ostringstream out;
    CCsvWriter csv(out);
    csv.Field("date");
    NutrientHeader(csv, unit);
    csv.EndRow();
    for (const CExportDay& day : days) {
        csv.Field(FormatIsoDate(day.date));
        NutrientCells(csv, day.doc.GetDayNutrients(), unit);
        csv.EndRow();
    }
    return out.str();
}

// The lines of a file as they are, without their line ends; none when there is no file.
std::vector<std::string> LinesOf(const std::string& path) {
    CFileBefore file;
    if (!ReadFileBefore(path, file) || !file.bytes)
        return {};
    // Split by the same class that splits the personal list, so line k here is line k there.
    // Import relies on that when it maps personal food numbers.
    const CPersonalFoodText text(*file.bytes);
    std::vector<std::string> lines;
    for (size_t k = 0; k < text.GetLineCount(); ++k)
        lines.emplace_back(text.GetLine(k));
    return lines;
}

// Builds {"version", "days", "personal", "body"}. The totals are a bare array in the order of
// NUTRIENT_KEYS, with the energy as the day holds it, whatever unit the CSVs use. The personal
// lines go along because the food numbers of the entries count into them.
std::string DiaryJson(const std::vector<CExportDay>& days, const std::string& listPath) {
    CJsonWriter json;
    json.BeginObject().Key("version").Value(int64_t{1}).Key("days").BeginArray();
    for (const CExportDay& day : days) {
        json.BeginObject().Key("date").Value(FormatIsoDate(day.date)).Key("entries").BeginArray();
        for (int m = 0; m < MEAL_COUNT; ++m) {
            for (const CFood& entry : day.doc.GetMeal(m).GetEntries()) {
                json.BeginObject().Key("meal").Value(int64_t{m});
                json.Key("food").Value(int64_t{entry.m_nFood});
                json.Key("name").Value(DisplayName(GetFoodName(entry.m_nFood)));
                json.Key("grams").Value(int64_t{entry.m_nGrams}).EndObject();
            }
        }
        json.EndArray().Key("totals").BeginArray();
        const CNutrients totals = day.doc.GetDayNutrients();
        for (int i = 0; i < NUTRIENT_COUNT; ++i)
            json.Value(int64_t{totals[i]});
        json.EndArray().EndObject();
    }
    json.EndArray();
    // The personal list and the body log are written alike, as arrays of raw lines.
    for (const auto& [key, path] :
         {std::pair("personal", listPath), std::pair("body", BodyLogPath())}) {
        json.Key(key).BeginArray();
        for (const std::string& line : LinesOf(path))
            json.Value(line);
        json.EndArray();
    }
    return json.EndObject().Text();
}

} // namespace

// Loads the days first, then formats them in one go. A date without a file is passed over
// silently; one whose file does not load is named in problems, and the rest go on.
CExportResult ExportDiary(const std::vector<CDiaryDate>& dates, EExportFormat format,
                          EEnergyUnit unit, const std::string& listPath,
                          const std::function<bool(int, int)>& progress) {
    CExportResult result;
    const CPersonalFoodScope scope;
    std::vector<CExportDay> days;
    int done = 0;
    for (const CDiaryDate& date : dates) {
        const std::string path = DiaryDayPath(date);
        std::error_code ec;
        if (std::filesystem::exists(path, ec)) {
            // The day is loaded in place at the end of the vector, so a failed load has to take it
            // off again.
            CExportDay& day = days.emplace_back();
            day.date = date;
            const CDayFileResult loaded = LoadDayFile(path, day.doc);
            if (!loaded.bOk) {
                result.problems.push_back(FormatString(IDS_EXPORT_DAY_UNREADABLE,
                                                       {FormatIsoDate(date), loaded.strMessage}));
                days.pop_back();
            }
        }
        // Counts each date, with or without a file, so the count reaches the total. A cancel
        // returns before formatting: strText is empty and nDays is 0.
        if (progress && !progress(++done, static_cast<int>(dates.size()))) {
            result.bCancelled = true;
            return result;
        }
    }
    result.nDays = static_cast<int>(days.size());
    switch (format) {
    case EExportFormat::Entries:
        result.strText = EntriesCsv(days, unit);
        break;
    case EExportFormat::Days:
        result.strText = DaysCsv(days, unit);
        break;
    case EExportFormat::Json:
        result.strText = DiaryJson(days, listPath);
        break;
    }
    return result;
}
