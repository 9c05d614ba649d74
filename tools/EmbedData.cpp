// SPDX-License-Identifier: MIT
// Build-time generator: compiles resources/foods.csv, resources/nutrients.csv and the string
// tables into C++ tables.
// A malformed resource stops the build with the file, line and reason.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "EmbedText.h"

namespace {

// Turns resource tables into C++ source that defines constant arrays. main picks one generator by
// its first argument; the generator reads and checks its whole input into a map ordered by number,
// builds the generated code in memory and opens the output file last. Because Fail ends the
// process, a rejected resource leaves an earlier output file as it was. The two CSV generators
// share ForEachFoodRow, which does the checks common to both files and hands each row to a lambda
// for the rest. The generated code uses the name BUILTIN_FOOD_COUNT, not its value, so the
// definition it compiles against must agree with this one.
constexpr int BUILTIN_FOOD_COUNT = 643;
// Compared as a whole with the first line, so the column order is fixed and EmbedFoods can address
// fields by index. A new or moved column means changing those indexes too.
constexpr const char* FOODS_HEADER =
    "number,name,portion_g,energy_x10,protein_x100,carbohydrate_x100,fat_x100,serv_fats_sweets,"
    "serv_milk,serv_meat,serv_vegetable,serv_fruit,serv_bread,menu_class0,menu_class1,menu_class23,"
    "source";
// The number, the name, 14 numeric columns and the source.
constexpr int FOODS_COLUMNS = 17;

// The column argument serves only the error message. Leading zeros are accepted, so "007" gives 7.
unsigned ParseWord(const std::string& text, const std::string& file, int lineNo,
                   const std::string& column) {
    // Allowing only one to five digits keeps std::stoul from throwing or overflowing. Signs and
    // spaces are refused; "99999" passes here and is stopped by the range check below.
    if (text.empty() || text.size() > 5 ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        Fail(file, lineNo, column + " is not a whole number: '" + text + "'");
    unsigned long value = std::stoul(text);
    if (value > 65535)
        Fail(file, lineNo, column + " does not fit 16 bits: " + text);
    return static_cast<unsigned>(value);
}

// Each data row of a CSV file of built-in foods, whose header is exactly `header` and whose rows
// have `columns` fields, goes to `row` once its food number is checked (below 643, not given
// twice). Returns the number of the file's last line.
int ForEachFoodRow(const std::string& in, const char* header, size_t columns,
                   const std::function<void(unsigned, const std::vector<std::string>&, int)>& row) {
    std::ifstream file(in, std::ios::binary);
    if (!file)
        Fail(in, 0, "cannot open");
    std::string line;
    int lineNo = 1;
    // An empty file fails here too, since getline then finds no line to compare.
    if (!std::getline(file, line) || StripLineEnd(line) != header)
        Fail(in, 1, std::string("the header must be exactly: ") + header);
    std::set<unsigned> seen;
    while (std::getline(file, line)) {
        ++lineNo;
        line = StripLineEnd(line);
        // Blank lines are skipped after being counted, so the line numbers in messages still match
        // the file.
        if (line.empty())
            continue;
        // The file is split into lines before fields, so a quoted field cannot run over a line
        // break.
        const std::vector<std::string> fields = SplitCsv(line, in, lineNo);
        // From here on the callbacks may index fields up to columns - 1 without checking.
        if (fields.size() != columns)
            Fail(in, lineNo,
                 "expected " + std::to_string(columns) + " columns, found " +
                     std::to_string(fields.size()));
        const unsigned number = ParseWord(fields[0], in, lineNo, "number");
        if (number >= BUILTIN_FOOD_COUNT)
            Fail(in, lineNo, "food number beyond 642");
        // The parsed number is compared, not its text, so "7" and "007" count as the same food.
        if (!seen.insert(number).second)
            Fail(in, lineNo, "food " + fields[0] + " appears twice");
        row(number, fields, lineNo);
    }
    return lineNo;
}

// One checked line of the foods CSV. values[c] comes from fields[c + 2]: index 0 is the portion, 1
// to 4 energy, protein, carbohydrate and fat, 5 to 10 the servings and 11 to 13 the menu classes.
struct FoodRow {
    std::string name;
    unsigned values[14];
};

// Collects the rows first, then writes one entry for every number from 0 to 642, so the array
// index is the food number whatever the order in the CSV. Unlike EmbedDetails, it accepts missing
// numbers.
int EmbedFoods(const std::string& in, const std::string& out) {
    std::map<unsigned, FoodRow> rows;
    ForEachFoodRow(in, FOODS_HEADER, FOODS_COLUMNS,
                   [&](unsigned number, const std::vector<std::string>& fields, int lineNo) {
                       if (fields[1].empty())
                           Fail(in, lineNo, "empty name");
                       // The source must be given but is not written to the table.
                       if (fields[16].empty())
                           Fail(in, lineNo, "empty source");
                       FoodRow row;
                       // The number becomes part of the stored name: food 12 called Milk is kept
                       // as "12;Milk".
                       row.name = std::to_string(number) + ";" + fields[1];
                       // The offset 2 skips number and name; the message counts columns from one.
                       // So c = 0 reads fields[2] and reports "column 3".
                       for (int c = 0; c < 14; ++c)
                           row.values[c] = ParseWord(fields[c + 2], in, lineNo,
                                                     "column " + std::to_string(c + 3));
                       if (row.values[0] == 0)
                           Fail(in, lineNo, "a portion weighs at least 1 g");
                       rows[number] = row;
                   });
    std::ostringstream code;
    code << "// Generated from resources/foods.csv by mealwise-embed; edit the CSV instead.\n"
         << "#include \"core/FoodTableData.h\"\n\n"
         << "const CFoodRow g_foodRows[BUILTIN_FOOD_COUNT] = {\n";
    for (int n = 0; n < BUILTIN_FOOD_COUNT; ++n) {
        auto it = rows.find(static_cast<unsigned>(n));
        if (it == rows.end()) {
            // A number without a row still needs its entry, or all later foods would shift down by
            // one. The null name marks the gap, as a real row always has a string; the portion
            // stays at 1, the least a real row may have.
            code << "    {nullptr, {1, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 0, 0}},\n";
            continue;
        }
        const FoodRow& row = it->second;
        code << "    {" << CppString(row.name) << ", {";
        // The first five values fill the first inner braces and the other nine the second,
        // matching the placeholder above.
        for (int c = 0; c < 5; ++c)
            code << (c ? ", " : "") << row.values[c];
        code << "}, {";
        for (int c = 5; c < 14; ++c)
            code << (c > 5 ? ", " : "") << row.values[c];
        code << "}},\n";
    }
    code << "};\n";
    std::ofstream(out, std::ios::binary) << code.str();
    return 0;
}

constexpr const char* DETAILS_HEADER =
    "number,water_g,fiber_g,sugars_g,calcium_mg,iron_mg,magnesium_mg,phosphorus_mg,potassium_mg,"
    "sodium_mg,zinc_mg,copper_mg,manganese_mg,selenium_ug,vitamin_c_mg,thiamin_mg,riboflavin_mg,"
    "niacin_mg,pantothenic_acid_mg,vitamin_b6_mg,folate_dfe_ug,choline_mg,vitamin_b12_ug,"
    "vitamin_a_rae_ug,vitamin_e_mg,vitamin_k_ug,saturated_fat_g,monounsaturated_fat_g,"
    "polyunsaturated_fat_g,cholesterol_mg,details_source";
// The columns between number and details_source. Each one takes a bit in the 32-bit mask built in
// EmbedDetails, so there can be at most 32.
constexpr int DETAIL_COUNT = 29;

// A value per 100 g as the builder writes it: digits with at most one point, or empty for
// unknown. It goes into the C++ source as written, so no digit is lost on the way.
bool IsDetailValue(const std::string& text) {
    // A digit is required on both sides of a point: "0.5" passes, ".5" and "5." do not.
    if (text.empty() || text.size() > 24 || text.front() == '.' || text.back() == '.')
        return false;
    return std::count(text.begin(), text.end(), '.') <= 1 &&
           std::all_of(text.begin(), text.end(),
                       [](char c) { return c == '.' || (c >= '0' && c <= '9'); });
}

int EmbedDetails(const std::string& in, const std::string& out) {
    std::map<unsigned, std::vector<std::string>> rows;
    const int lastLine =
        ForEachFoodRow(in, DETAILS_HEADER, DETAIL_COUNT + 2,
                       [&](unsigned number, const std::vector<std::string>& fields, int lineNo) {
                           // rfind from position 0 can match only at the start, so this is a
                           // prefix test.
                           if (fields.back().rfind("sr21:", 0) != 0)
                               Fail(in, lineNo, "the details source names no USDA food");
                           for (int d = 1; d <= DETAIL_COUNT; ++d) {
                               if (!fields[d].empty() && !IsDetailValue(fields[d]))
                                   Fail(in, lineNo,
                                        "column " + std::to_string(d + 1) + " is not a value: '" +
                                            fields[d] + "'");
                           }
                           // Drops the number and the source, so indexes move down by one:
                           // fields[1], water_g, becomes values[0].
                           rows[number] =
                               std::vector<std::string>(fields.begin() + 1, fields.end() - 1);
                       });
    // The numbers are distinct and below 643, so 643 rows mean that none is missing. The loop
    // below relies on this: walking the map in order puts each food at the index equal to its
    // number.
    if (rows.size() != BUILTIN_FOOD_COUNT)
        Fail(in, lastLine,
             "expected a row for each of the 643 foods, found " + std::to_string(rows.size()));
    std::ostringstream code;
    code << "// Generated from resources/nutrients.csv by mealwise-embed; edit the CSV instead.\n"
         << "#include \"core/DetailTableData.h\"\n\n"
         << "const CDetailRow g_detailRows[BUILTIN_FOOD_COUNT] = {\n";
    for (const auto& [number, values] : rows) {
        // Bit d is set when value d is given. An unknown value is written as 0, and only the mask
        // tells it from a real zero. With just water_g (bit 0) and sugars_g (bit 2) known, the
        // mask is 1 + 4 = 5.
        uint32_t known = 0;
        for (int d = 0; d < DETAIL_COUNT; ++d)
            known |= values[d].empty() ? 0u : 1u << d;
        code << "    {" << known << "u, {";
        for (int d = 0; d < DETAIL_COUNT; ++d)
            code << (d ? ", " : "") << (values[d].empty() ? std::string("0") : values[d]);
        code << "}},\n";
    }
    code << "};\n";
    std::ofstream(out, std::ios::binary) << code.str();
    return 0;
}

// String tables: "number<TAB>text" per line; '#' starts a comment line. In the text, \t, \n and
// \\ stand for a tab, a line feed and a backslash; a text may be empty.
std::string UnescapeText(const std::string& text, const std::string& file, int lineNo) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out += text[i];
            continue;
        }
        // Steps onto the character after the backslash, so the pair is consumed together: two
        // backslashes followed by n give one backslash and the letter n, not a line feed.
        if (++i >= text.size())
            Fail(file, lineNo, "a backslash ends the text");
        switch (text[i]) {
        case 't':
            out += '\t';
            break;
        case 'n':
            out += '\n';
            break;
        case '\\':
            out += '\\';
            break;
        default:
            Fail(file, lineNo, std::string("unknown escape \\") + text[i]);
        }
    }
    return out;
}

// Adds to the caller's map instead of returning a new one, so a number repeated in a later table
// is caught as well.
void ReadStrings(const std::string& in, std::map<unsigned, std::string>& strings) {
    std::ifstream file(in, std::ios::binary);
    if (!file)
        Fail(in, 0, "cannot open");
    std::string line;
    int lineNo = 0;
    while (std::getline(file, line)) {
        ++lineNo;
        line = StripLineEnd(line);
        if (line.empty() || line[0] == '#')
            continue;
        // Only the first tab separates; further tabs stay in the text.
        size_t tab = line.find('\t');
        if (tab == std::string::npos)
            Fail(in, lineNo, "expected a number, a tab and the text");
        unsigned id = ParseWord(line.substr(0, tab), in, lineNo, "string number");
        if (strings.count(id))
            Fail(in, lineNo, "string " + std::to_string(id) + " appears twice");
        strings[id] = UnescapeText(line.substr(tab + 1), in, lineNo);
    }
}

// The string numbers are unique across all the tables.
int EmbedStrings(const std::vector<std::string>& inputs, const std::string& out) {
    std::map<unsigned, std::string> strings;
    for (const std::string& in : inputs)
        ReadStrings(in, strings);
    std::ostringstream code;
    code
        << "// Generated from resources/strings/*.tsv by mealwise-embed; edit the tables instead.\n"
        << "#include \"core/StringTableData.h\"\n\n"
        << "const CStringEntry g_stringTable[] = {\n";
    // The map yields ascending numbers, so the table is sorted whatever the order of the input
    // files.
    for (const auto& [id, text] : strings)
        code << "    {" << id << ", " << CppString(text) << "},\n";
    code << "};\n"
         << "const std::size_t g_stringTableSize = " << strings.size() << ";\n";
    std::ofstream(out, std::ios::binary) << code.str();
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::cerr << "usage: mealwise-embed foods FOODS.csv OUTPUT.cpp\n"
                     "       mealwise-embed details NUTRIENTS.csv OUTPUT.cpp\n"
                     "       mealwise-embed strings OUTPUT.cpp TABLE.tsv...\n";
        return 2;
    }
    std::string kind = argv[1];
    if (kind == "foods" && argc == 4)
        return EmbedFoods(argv[2], argv[3]);
    if (kind == "details" && argc == 4)
        return EmbedDetails(argv[2], argv[3]);
    // Here the output comes before the inputs, since any number of tables may follow. The argc
    // check above ensures at least one.
    if (kind == "strings")
        return EmbedStrings(std::vector<std::string>(argv + 3, argv + argc), argv[2]);
    std::cerr << "unknown kind: " << kind << "\n";
    return 2;
}
