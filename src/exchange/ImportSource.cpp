// SPDX-License-Identifier: MIT
#include "exchange/ImportSource.h"

#include "core/Strings.h"
#include "exchange/CsvReader.h"
#include "exchange/ExchangeStrings.h"
#include "exchange/TextCells.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>

namespace {

// Turns the raw bytes of an import into rows of text cells that are not yet matched to foods.
// ReadImportSource strips the byte-order mark, checks the encoding and picks a reader by the first
// non-blank character: an opening brace means JSON, anything else CSV. Each reader fills a local
// CImportSource and returns it only when complete; a refusal goes through Refused, which carries a
// message and no rows, so a half-read file never gets out.
constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";
constexpr int DIARY_EXPORT_VERSION = 1;

// Only A to Z change, whatever the locale, so the bytes of multi-byte UTF-8 characters pass
// through intact.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) {
        return static_cast<char>(c >= 'A' && c <= 'Z' ? c + 'a' - 'A' : c);
    });
    return text;
}

std::string Trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    // The second search cannot fail, since a non-blank character was found above. For " a " both
    // searches give 1, so the length is 1.
    return std::string(text.substr(first, text.find_last_not_of(" \t") - first + 1));
}

CImportSource Refused(std::string message) {
    CImportSource source;
    source.strError = std::move(message);
    return source;
}

// A missing value, a string or a fraction such as 2.5 becomes "x", which is no number, so the
// entry stays a row instead of refusing the whole file.
std::string NumberText(const nlohmann::json& value) {
    return value.is_number_integer() ? std::to_string(value.get<int64_t>()) : std::string("x");
}

// {"version": 1, "days": [{"date", "entries": [{"meal", "food", "name", "grams"}], "totals"}],
//  "personal": [lines], "body": [lines]}
CImportSource ReadExportJson(std::string_view text) {
    // With exceptions turned off, a syntax error yields a discarded value, which has to be tested
    // before anything else.
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    const auto bad = [](const char* what) {
        return Refused(FormatString(IDS_IMPORT_BAD_JSON, {what}));
    };
    if (doc.is_discarded())
        return bad("it is not valid JSON");
    // The object test must come first because value() throws on other types. A missing version
    // reads as null, which differs from 1.
    if (!doc.is_object() || doc.value("version", nlohmann::json()) != DIARY_EXPORT_VERSION)
        return bad("it has no \"version\": 1");
    if (!doc.contains("days") || !doc["days"].is_array())
        return bad("it has no \"days\" array");
    CImportSource source;
    source.bExport = true;
    int row = 0;
    for (const nlohmann::json& day : doc["days"]) {
        if (!day.is_object() || !day.contains("date") || !day["date"].is_string())
            return bad("a day has no \"date\"");
        const std::string date = day["date"].get<std::string>();
        // Stored before the entries are read, so a day with an empty array is still listed.
        source.dayDates.push_back(date);
        if (!day.contains("entries") || !day["entries"].is_array())
            return bad("a day has no \"entries\" array");
        for (const nlohmann::json& entry : day["entries"]) {
            if (!entry.is_object())
                return bad("an entry is not an object");
            CImportRow& r = source.rows.emplace_back();
            // Counts entries across all days from 1: after a day with two entries, the next day's
            // first is row 3.
            r.nRow = ++row;
            r.strDate = date;
            r.strMeal = NumberText(entry.value("meal", nlohmann::json()));
            r.strFood = NumberText(entry.value("food", nlohmann::json()));
            const nlohmann::json name = entry.value("name", nlohmann::json());
            r.strName = name.is_string() ? name.get<std::string>() : std::string();
            r.grams = NumberText(entry.value("grams", nlohmann::json()));
        }
    }
    for (const char* key : {"personal", "body"}) {
        // Both lists are optional; an absent one stays empty.
        if (!doc.contains(key))
            continue;
        if (!doc[key].is_array())
            return bad("\"personal\" or \"body\" is not an array of lines");
        std::vector<std::string>& lines =
            std::string_view(key) == "body" ? source.body : source.personal;
        for (const nlohmann::json& line : doc[key]) {
            if (!line.is_string())
                return bad("\"personal\" or \"body\" is not an array of lines");
            lines.push_back(line.get<std::string>());
        }
    }
    return source;
}

CImportSource ReadCsvSource(std::string_view text) {
    const CCsvTable table = ReadCsv(text);
    if (table.nOpenQuoteRow != 0)
        return Refused(FormatString(IDS_IMPORT_OPEN_QUOTE, {std::to_string(table.nOpenQuoteRow)}));
    if (table.records.empty())
        return Refused(std::string(GetString(IDS_IMPORT_UNKNOWN_FORMAT)));
    std::map<std::string, size_t> columns;
    const std::vector<std::string>& header = table.records.front().cells;
    // emplace keeps the first column when a name occurs twice.
    for (size_t c = 0; c < header.size(); ++c)
        columns.emplace(Lower(Trimmed(header[c])), c);
    const auto has = [&](const char* name) { return columns.count(name) > 0; };
    // Tested before the required columns, or such a table would be refused merely for lacking
    // "meal".
    const bool dayTotals = has("date") && (has("energy") || has("energy_kj")) && !has("meal") &&
                           !has("food") && !has("name");
    if (dayTotals)
        return Refused(std::string(GetString(IDS_IMPORT_DAY_TOTALS)));
    for (const char* required : {"date", "meal"}) {
        if (!has(required))
            return Refused(FormatString(IDS_IMPORT_NO_COLUMN, {required}));
    }
    if (!has("food") && !has("name"))
        return Refused(FormatString(IDS_IMPORT_NO_COLUMN, {"food"}));
    if (!has("grams") && !has("amount"))
        return Refused(FormatString(IDS_IMPORT_NO_COLUMN, {"grams"}));

    CImportSource source;
    const char* const VALUE_COLUMNS[IMPORT_VALUE_COUNT] = {"energy", "protein", "carbohydrate",
                                                           "fat"};
    // Record 0 is the header, so a file with nothing else gives no rows and no error.
    for (size_t k = 1; k < table.records.size(); ++k) {
        const CCsvRecord& record = table.records[k];
        CImportRow& row = source.rows.emplace_back();
        row.nRow = record.nRow;
        // No value means the column is absent or the record ends before it; an empty string means
        // the cell is there but blank.
        const auto cell = [&](const char* name) -> std::optional<std::string> {
            const auto found = columns.find(name);
            if (found == columns.end() || found->second >= record.cells.size())
                return std::nullopt;
            return Trimmed(record.cells[found->second]);
        };
        // With five header names, four cells set this; surplus cells are ignored.
        row.bShort = record.cells.size() < header.size();
        row.strDate = cell("date").value_or("");
        row.strMeal = cell("meal").value_or("");
        row.strFood = cell("food").value_or("");
        row.strName = cell("name").value_or("");
        row.grams = cell("grams");
        row.amount = cell("amount");
        for (int v = 0; v < IMPORT_VALUE_COUNT; ++v)
            row.values[v] = cell(VALUE_COLUMNS[v]);
        // Kilojoules are a fallback for an absent energy cell only. A blank energy cell still
        // counts as present, so energy_kj is then not read.
        if (!row.values[0] && has("energy_kj")) {
            row.values[0] = cell("energy_kj");
            row.bEnergyKilojoules = true;
        }
    }
    return source;
}

} // namespace

CImportSource ReadImportSource(std::string_view bytes) {
    // Must precede the format choice: the mark would hide the opening brace and stick to the first
    // CSV column name.
    if (bytes.starts_with(BYTE_ORDER_MARK))
        bytes.remove_prefix(BYTE_ORDER_MARK.size());
    if (!IsValidUtf8(bytes))
        return Refused(std::string(GetString(IDS_IMPORT_NOT_UTF8)));
    const size_t first = bytes.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos)
        return Refused(std::string(GetString(IDS_IMPORT_UNKNOWN_FORMAT)));
    if (bytes[first] == '{')
        return ReadExportJson(bytes);
    return ReadCsvSource(bytes);
}
