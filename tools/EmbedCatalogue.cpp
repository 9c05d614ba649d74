// SPDX-License-Identifier: MIT
// Build-time generator: compiles resources/usda.csv into constant tables, and the names of it and
// of resources/foods.csv into the search index, with the spelling variants of the search.
#include "EmbedText.h"
#include "core/SearchText.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Turns the food tables and the spelling list into one C++ source of constant arrays. ReadUsda,
// ReadBuiltinNames and ReadVariants parse and check the input; WriteUsda and WriteIndex then write
// the food rows and the word index. A food's index entry is its position in the joined name list,
// built-in names first, so the first USDA food is entry 643. Texts are gathered in a CBlob and
// found by offset and length, or by the next start. Bad input goes to Fail, and the code after
// such a call counts on it not returning.
constexpr int BUILTIN_FOOD_COUNT = 643;
constexpr size_t USDA_VALUE_COUNT = 33;
constexpr size_t USDA_FIRST_VALUE = 4; // after usda, group, pyramid, name
constexpr size_t USDA_COLUMNS = USDA_FIRST_VALUE + USDA_VALUE_COUNT + 1;

struct CMeasure {
    std::string strText;
    // 0 to 999 from the file, or 0xFFFE for 100g and 0xFFFF for 1oz, which no number from the file
    // can reach.
    unsigned nSeq;
    long nMilligrams;
};

struct CUsdaFood {
    unsigned nNumber = 0;
    unsigned nGroup = 0;
    unsigned nPyramid = 0;
    std::string strName;
    std::vector<long> values;
    std::vector<CMeasure> measures;
};

// A text of digits with at most three decimals, as thousandths; empty is unknown (-1).
long Thousandths(const std::string& text, const std::string& file, int lineNo) {
    // -1 cannot clash with a stored value, since a sign fails the digit check below.
    if (text.empty())
        return -1;
    const size_t point = text.find('.');
    const std::string whole = text.substr(0, point);
    std::string decimals = point == std::string::npos ? "" : text.substr(point + 1);
    auto digits = [](const std::string& s) {
        return std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    // Six whole digits keep the result at or below 999999999, which fits a 32-bit long. "12."
    // passes and means 12000, while ".5" fails for want of a whole part.
    if (whole.empty() || whole.size() > 6 || decimals.size() > 3 || !digits(whole) ||
        !digits(decimals))
        Fail(file, lineNo, "not a value of at most three decimals: '" + text + "'");
    // Padding on the right gives the decimals their weight: 2.5 becomes "500" and the result 2500,
    // 2.05 becomes "050" and the result 2050.
    decimals.resize(3, '0');
    return std::stol(whole) * 1000 + std::stol(decimals);
}

unsigned WholeNumber(const std::string& text, unsigned max, const std::string& file, int lineNo) {
    // The length and digit checks stand before std::stoul, so that it never sees text it would
    // throw on.
    if (text.empty() || text.size() > 6 ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }) ||
        std::stoul(text) > max)
        Fail(file, lineNo, "not a number up to " + std::to_string(max) + ": '" + text + "'");
    return static_cast<unsigned>(std::stoul(text));
}

// "seq:grams:text|...", the text last, as it may hold colons.
std::vector<CMeasure> ParseMeasures(const std::string& field, const std::string& file,
                                    int lineNo) {
    // Only the first two colons split an item: "1:28.35:cup: sliced" gives sequence 1, 28350
    // milligrams and the text "cup: sliced".
    std::vector<CMeasure> measures;
    std::istringstream in(field);
    std::string item;
    while (std::getline(in, item, '|')) {
        const size_t first = item.find(':');
        const size_t second = first == std::string::npos ? first : item.find(':', first + 1);
        if (second == std::string::npos || second + 1 >= item.size())
            Fail(file, lineNo, "a measure is seq:grams:text, not '" + item + "'");
        const std::string seq = item.substr(0, first);
        CMeasure measure;
        measure.nSeq = seq == "100g"  ? 0xFFFE
                       : seq == "1oz" ? 0xFFFF
                                      : WholeNumber(seq, 999, file, lineNo);
        measure.nMilligrams = Thousandths(item.substr(first + 1, second - first - 1), file, lineNo);
        // Catches an empty weight, which Thousandths returns as -1, as well as 0.
        if (measure.nMilligrams <= 0)
            Fail(file, lineNo, "a measure weighs something: '" + item + "'");
        measure.strText = item.substr(second + 1);
        measures.push_back(measure);
    }
    if (measures.empty() || measures.size() > 255)
        Fail(file, lineNo, "a food has 1 to 255 measures");
    return measures;
}

std::vector<std::vector<std::string>> ReadCsv(const std::string& path, const std::string& header,
                                              size_t columns) {
    std::ifstream file(path, std::ios::binary);
    if (!file)
        Fail(path, 0, "cannot open");
    std::string line;
    // rfind at position 0 is a prefix test: columns after the given start may have any name, and
    // their count is checked row by row.
    if (!std::getline(file, line) || StripLineEnd(line).rfind(header, 0) != 0)
        Fail(path, 1, "the header must start: " + header);
    std::vector<std::vector<std::string>> rows;
    for (int lineNo = 2; std::getline(file, line); ++lineNo) {
        line = StripLineEnd(line);
        if (line.empty())
            continue;
        rows.push_back(SplitCsv(line, path, lineNo));
        if (rows.back().size() != columns)
            Fail(path, lineNo, "expected " + std::to_string(columns) + " columns");
    }
    return rows;
}

std::vector<CUsdaFood> ReadUsda(const std::string& path) {
    std::vector<CUsdaFood> foods;
    int lineNo = 1;
    for (const std::vector<std::string>& fields :
         ReadCsv(path, "usda,group,pyramid,name,energy_kcal,", USDA_COLUMNS)) {
        ++lineNo;
        CUsdaFood food;
        // The widths are checked apart from the values, so 01001 must keep its leading zero.
        if (fields[0].size() != 5 || fields[1].size() != 4)
            Fail(path, lineNo, "usda has five digits and group four");
        food.nNumber = WholeNumber(fields[0], 99999, path, lineNo);
        food.nGroup = WholeNumber(fields[1], 9999, path, lineNo);
        food.nPyramid = WholeNumber(fields[2], 6, path, lineNo);
        food.strName = fields[3];
        if (food.strName.empty() || food.strName.size() > 65535)
            Fail(path, lineNo, "a name of 1 to 65535 bytes");
        // Equal numbers fail too, so a number occurs once at most.
        if (!foods.empty() && food.nNumber <= foods.back().nNumber)
            Fail(path, lineNo, "foods go in rising number order");
        for (size_t v = 0; v < USDA_VALUE_COUNT; ++v)
            food.values.push_back(Thousandths(fields[USDA_FIRST_VALUE + v], path, lineNo));
        food.measures = ParseMeasures(fields.back(), path, lineNo);
        foods.push_back(std::move(food));
    }
    return foods;
}

// The built-in names without their numbers, in food-number order.
std::vector<std::string> ReadBuiltinNames(const std::string& path) {
    std::map<unsigned, std::string> names;
    int lineNo = 1;
    for (const std::vector<std::string>& fields : ReadCsv(path, "number,name,", 17)) {
        ++lineNo;
        // The limit 642 keeps each number inside the vector below; when a number occurs twice, the
        // later row's name stays.
        names[WholeNumber(fields[0], BUILTIN_FOOD_COUNT - 1, path, lineNo)] = fields[1];
    }
    // A number without a row keeps an empty name, so that positions still equal food numbers.
    std::vector<std::string> ordered(BUILTIN_FOOD_COUNT);
    for (const auto& [number, name] : names)
        ordered[number] = name;
    return ordered;
}

std::vector<std::pair<std::string, std::string>> ReadVariants(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file)
        Fail(path, 0, "cannot open");
    std::vector<std::pair<std::string, std::string>> pairs;
    std::string line;
    for (int lineNo = 1; std::getline(file, line); ++lineNo) {
        line = StripLineEnd(line);
        if (line.empty() || line[0] == '#')
            continue;
        const size_t tab = line.find('\t');
        // The spellings go through SearchWords as the names do in WriteIndex, so both sides have
        // the form of the index's words.
        const std::vector<std::string> left =
            SearchWords(tab == std::string::npos ? line : line.substr(0, tab));
        const std::vector<std::string> right =
            SearchWords(tab == std::string::npos ? "" : line.substr(tab + 1));
        if (left.size() != 1 || right.size() != 1)
            Fail(path, lineNo, "a line is one word, a tab and one word");
        // Each pair is stored in both directions, so the table has twice as many rows as the file
        // has pairs.
        pairs.emplace_back(left[0], right[0]);
        pairs.emplace_back(right[0], left[0]);
    }
    return pairs;
}

// Appends text to a blob, returning its offset.
class CBlob {
public:
    // The offset is taken before appending. Nothing separates the texts, so a caller has to keep
    // the length or the next start.
    uint32_t Add(const std::string& text) {
        const auto offset = static_cast<uint32_t>(m_text.size());
        m_text += text;
        return offset;
    }
    uint32_t Size() const { return static_cast<uint32_t>(m_text.size()); }
    // As concatenated literals of modest length, which compilers read quickly.
    void Write(std::ostream& code, const char* name) const {
        code << "const char " << name << "[] =\n";
        for (size_t i = 0; i < m_text.size(); i += 100)
            code << "    " << CppString(m_text.substr(i, 100)) << "\n";
        // The closing empty literal keeps the declaration valid when the blob holds no text.
        code << "    \"\";\n";
    }

private:
    std::string m_text;
};

template <typename T>
void WriteNumbers(std::ostream& code, const char* type, const char* name,
                  const std::vector<T>& values) {
    code << "const " << type << " " << name << "[] = {";
    for (size_t i = 0; i < values.size(); ++i)
        code << (i ? "," : "") << (i % 20 ? "" : "\n    ") << values[i];
    code << "\n};\n";
}

void WriteUsda(std::ostream& code, const std::vector<CUsdaFood>& foods) {
    CBlob text;
    std::ostringstream rows, measures;
    std::vector<long> values;
    size_t measureCount = 0;
    for (const CUsdaFood& food : foods) {
        // Checked before the row is written, as the row holds measureCount, the index of the
        // food's first measure: after foods with 3 and 2 measures the next one starts at 5.
        if (measureCount + food.measures.size() > 65535)
            Fail("usda.csv", 0, "more measures than the table numbers");
        rows << "    {" << food.nNumber << "u, " << food.nGroup << ", " << food.nPyramid << ", "
             << food.measures.size() << ", " << text.Add(food.strName) << "u, "
             << food.strName.size() << ", " << measureCount << "},\n";
        for (const CMeasure& measure : food.measures) {
            if (measure.strText.size() > 65535)
                Fail("usda.csv", 0, "a measure text too long");
            measures << "    {" << text.Add(measure.strText) << "u, " << measure.strText.size()
                     << ", " << measure.nSeq << ", " << measure.nMilligrams << "},\n";
        }
        measureCount += food.measures.size();
        // Each food adds exactly 33 values, so value v of food i stands at i * 33 + v.
        values.insert(values.end(), food.values.begin(), food.values.end());
    }
    text.Write(code, "g_catalogueText");
    code << "const CUsdaFoodRow g_usdaFoods[] = {\n" << rows.str() << "};\n";
    code << "const size_t g_usdaFoodCount = " << foods.size() << ";\n";
    WriteNumbers(code, "int32_t", "g_usdaValues", values);
    code << "const CUsdaMeasureRow g_usdaMeasures[] = {\n" << measures.str() << "};\n";
}

void WriteIndex(std::ostream& code, const std::vector<std::string>& names,
                const std::vector<std::pair<std::string, std::string>>& variants) {
    // The map puts the words in ascending order, and the set lists each entry once, in rising
    // order, even when a name repeats a word.
    std::map<std::string, std::set<unsigned>> postings;
    std::vector<unsigned> wordCounts;
    for (size_t entry = 0; entry < names.size(); ++entry) {
        const std::vector<std::string> words = SearchWords(NameWithoutPortion(names[entry]));
        // Repeated words count here, and the count stops at 255 to fit the uint8_t table. The
        // vector holds unsigned because a uint8_t would print as a character.
        wordCounts.push_back(static_cast<unsigned>(std::min<size_t>(words.size(), 255)));
        for (const std::string& word : words)
            postings[word].insert(static_cast<unsigned>(entry));
    }
    CBlob text;
    std::vector<uint32_t> wordStart, postingStart;
    std::vector<unsigned> entries;
    // Word w takes the text from start w up to start w + 1, and its postings likewise. With apple
    // in entries 2 and 7 and egg in 7, the word starts are 0, 5, 8, the posting starts 0, 2, 3 and
    // the postings 2, 7, 7.
    for (const auto& [word, holders] : postings) {
        wordStart.push_back(text.Add(word));
        postingStart.push_back(static_cast<uint32_t>(entries.size()));
        entries.insert(entries.end(), holders.begin(), holders.end());
    }
    // This closing start must be taken before the variants join the same blob; later, the last
    // word would run on into their text.
    wordStart.push_back(text.Size());
    std::ostringstream variantRows;
    for (const auto& [from, to] : variants) {
        const uint32_t fromAt = text.Add(from);
        variantRows << "    {" << fromAt << ", " << from.size() << ", " << text.Add(to) << ", "
                    << to.size() << "},\n";
    }
    postingStart.push_back(static_cast<uint32_t>(entries.size()));
    text.Write(code, "g_searchWordText");
    WriteNumbers(code, "uint32_t", "g_searchWordStart", wordStart);
    code << "const size_t g_searchWordCount = " << postings.size() << ";\n";
    WriteNumbers(code, "uint32_t", "g_searchPostingStart", postingStart);
    // The entries fit 16 bits because main refuses more than 65535 names.
    WriteNumbers(code, "uint16_t", "g_searchPostings", entries);
    WriteNumbers(code, "uint8_t", "g_searchEntryWords", wordCounts);
    code << "const size_t g_searchEntryCount = " << names.size() << ";\n";
    code << "const CSpellingVariant g_spellingVariants[] = {\n" << variantRows.str() << "};\n";
    code << "const size_t g_spellingVariantCount = " << variants.size() << ";\n";
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::cerr << "usage: mealwise-embed-catalogue FOODS.csv USDA.csv SPELLING.tsv OUTPUT.cpp\n";
        return 2;
    }
    const std::vector<CUsdaFood> usda = ReadUsda(argv[2]);
    std::vector<std::string> names = ReadBuiltinNames(argv[1]);
    for (const CUsdaFood& food : usda)
        names.push_back(food.strName);
    if (names.size() > 65535)
        Fail(argv[2], 0, "more foods than the index numbers");
    // The source is built in memory and the output opened at the end, so input that fails a check
    // leaves an earlier output untouched.
    std::ostringstream code;
    code << "// Generated from resources/foods.csv, usda.csv and spelling.tsv by\n"
         << "// mealwise-embed-catalogue; edit those instead.\n"
         << "#include \"core/CatalogueData.h\"\n\n";
    WriteUsda(code, usda);
    WriteIndex(code, names, ReadVariants(argv[3]));
    std::ofstream(argv[4], std::ios::binary) << code.str();
    return 0;
}
