// SPDX-License-Identifier: MIT
// The compiled USDA table against the SR21 files it was made from, food by food, and the search's
// answers to what people type against the same files.
#include "core/CatalogueFood.h"
#include "core/FoodFinder.h"
#include "core/UsdaFoods.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <regex>

namespace {

using CRecord = std::vector<std::string>;

// SR21 text files: fields split by '^', text wrapped in '~', CR LF.
std::vector<CRecord> ReadCaretFile(const std::string& name) {
    const char* dir = std::getenv("MEALWISE_USDA_DIR");
    const char* cache = std::getenv("MEALWISE_USDA_CACHE");
    // MEALWISE_USDA_DIR wins and is used as it stands; otherwise the files are expected in the
    // sr21 folder below MEALWISE_USDA_CACHE.
    const std::string folder = dir ? dir : std::string(cache ? cache : "") + "/sr21";
    std::ifstream file(folder + "/" + name, std::ios::binary);
    // ASSERT_TRUE needs a void function, so a file that does not open is reported here and the
    // caller gets an empty list.
    EXPECT_TRUE(file) << folder << "/" << name;
    std::vector<CRecord> records;
    for (std::string line; std::getline(file, line);) {
        // Binary mode keeps the CR, which would otherwise stay in the last field and hide its
        // closing '~'.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        CRecord fields;
        size_t start = 0;
        while (true) {
            const size_t end = line.find('^', start);
            // In the last field end is npos, and substr cuts the oversized length at the end of
            // the line.
            std::string field = line.substr(start, end - start);
            // The size check leaves a lone '~' as it is, while "~~" becomes an empty text.
            if (field.size() >= 2 && field.front() == '~' && field.back() == '~')
                field = field.substr(1, field.size() - 2);
            fields.push_back(field);
            if (end == std::string::npos)
                break;
            start = end + 1;
        }
        records.push_back(std::move(fields));
    }
    return records;
}

// "12.345" as thousandths.
int32_t Thousandths(const std::string& text) {
    // The decimals are padded or cut to three digits: "0.5" gives "500" and so 500, and "12" has
    // no point and gives 12000. A digit must stand before the point, as std::stoi throws on an
    // empty text.
    const size_t point = text.find('.');
    std::string decimals = point == std::string::npos ? "" : text.substr(point + 1);
    decimals.resize(3, '0');
    return std::stoi(text.substr(0, point)) * 1000 + std::stoi(decimals);
}

// ABBREV.txt fields (1-based) of energy, protein, carbohydrate, fat and the 29 details.
constexpr int VALUE_FIELDS[USDA_VALUE_TOTAL] = {4,  5,  8,  6,  3,  9,  10, 11, 12, 13, 14,
                                                15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25,
                                                26, 30, 31, 32, 34, 41, 42, 43, 44, 45, 46};

int PyramidOfGroup(const std::string& group, const std::string& name) {
    static const std::map<std::string, int> groups = {
        {"0100", 2}, {"0400", 1}, {"1900", 1}, {"0500", 3}, {"0700", 3}, {"1000", 3},
        {"1200", 3}, {"1300", 3}, {"1500", 3}, {"1600", 3}, {"1700", 3}, {"0900", 5},
        {"1100", 4}, {"0800", 6}, {"1800", 6}, {"2000", 6}};
    // The word boundary matters: a name starting with "Butter," moves to group 1, but one starting
    // with "Buttermilk" stays in 2.
    if (group == "0100" && std::regex_search(name, std::regex("^(Butter|Cream)\\b")))
        return 1;
    const auto it = groups.find(group);
    // Food groups outside the map count as 0, no pyramid group.
    return it == groups.end() ? 0 : it->second;
}

class UsdaTableTest : public testing::Test {
protected:
    // Runs once before the first test of the suite, so the tests share one reading of the three
    // files.
    static void SetUpTestSuite() {
        for (CRecord& row : ReadCaretFile("ABBREV.txt"))
            s_abbrev[row[0]] = std::move(row);
        s_foodDes = ReadCaretFile("FOOD_DES.txt");
        for (CRecord& row : ReadCaretFile("WEIGHT.txt"))
            s_weight[row[0]].push_back(std::move(row));
    }
    static std::map<std::string, CRecord> s_abbrev;
    static std::vector<CRecord> s_foodDes;
    // Rows stay in file order for each food, because the measures are compared by position.
    static std::map<std::string, std::vector<CRecord>> s_weight;
};
std::map<std::string, CRecord> UsdaTableTest::s_abbrev;
std::vector<CRecord> UsdaTableTest::s_foodDes;
std::map<std::string, std::vector<CRecord>> UsdaTableTest::s_weight;

} // namespace

TEST_F(UsdaTableTest, EveryFoodAgreesWithAbbrevFoodDesAndWeight) {
    ASSERT_EQ(GetUsdaFoodCount(), 7413u);
    ASSERT_EQ(s_foodDes.size(), 7413u);
    size_t measures = 0;
    for (const CRecord& des : s_foodDes) {
        // std::stoul drops leading zeros, "01009" becoming 1009; the number text compared below
        // must bring them back.
        const std::optional<CUsdaFood> food = FindUsdaFood(std::stoul(des[0]));
        ASSERT_TRUE(food) << des[0];
        SCOPED_TRACE(des[0]);
        EXPECT_EQ(food->GetNumberText(), des[0]);
        EXPECT_EQ(food->GetGroupText(), des[1]);
        EXPECT_EQ(food->GetName(), des[2]);
        EXPECT_EQ(food->GetPyramidGroup(), PyramidOfGroup(des[1], des[2]));
        const CRecord& abbrev = s_abbrev.at(des[0]);
        for (int v = 0; v < USDA_VALUE_TOTAL; ++v) {
            const std::string& text = abbrev[static_cast<size_t>(VALUE_FIELDS[v] - 1)];
            // An empty field is tested apart because Thousandths would throw on it.
            if (text.empty())
                EXPECT_FALSE(food->GetThousandths(v)) << v;
            else
                EXPECT_EQ(food->GetThousandths(v), Thousandths(text)) << v;
        }
        std::vector<std::pair<std::string, int32_t>> expected;
        // A food without rows in WEIGHT.txt gets an empty list from operator[], where at() would
        // throw.
        for (const CRecord& weight : s_weight[des[0]]) {
            // The file may write an amount as ".5"; the expected measure then starts with "0.5".
            const std::string amount = weight[2].front() == '.' ? "0" + weight[2] : weight[2];
            // Thousandths of a gram are milligrams, so "28.35" becomes 28350.
            expected.emplace_back(amount + " " + weight[3], Thousandths(weight[4]));
        }
        const bool hasOunce = std::any_of(expected.begin(), expected.end(),
                                          [](const auto& m) { return m.first == "1 oz"; });
        // Counted before the standard measures are added, so the total checked at the end covers
        // rows of the file only.
        measures += expected.size();
        // 100 g follows the file's measures for every food, and 1 oz comes last unless the file
        // already has it. A food with two rows, neither of them "1 oz", thus expects four
        // measures.
        expected.emplace_back("100 g", 100000);
        if (!hasOunce)
            expected.emplace_back("1 oz", 28350);
        ASSERT_EQ(food->GetMeasureCount(), expected.size());
        for (size_t m = 0; m < expected.size(); ++m) {
            const CUsdaMeasure measure = food->GetMeasure(m);
            EXPECT_EQ(measure.text, expected[m].first);
            EXPECT_EQ(measure.nMilligrams, expected[m].second);
            // Measures from the file carry its sequence field; the added ones lie past the last
            // row and have fixed texts instead.
            EXPECT_EQ(measure.strSeq, m < s_weight[des[0]].size() ? s_weight[des[0]][m][1]
                                      : measure.text == "100 g" ? "100g"
                                                                : "1oz");
        }
    }
    EXPECT_EQ(measures, 13087u);
    // A food can be in the table without having any values.
    EXPECT_FALSE(FindUsdaFood(23999)->HasValues());
}

// Each USDA food among the first three answers is the record FOOD_DES and ABBREV hold, with its
// energy for the measure shown; and the record of the food meant is among the first USDA lines.
TEST_F(UsdaTableTest, LookupsFindTheFoodsUsdaDescribes) {
    // What is typed, misspellings included, and the number of the food meant.
    const std::pair<const char*, const char*> lookups[] = {
        {"chedar chese", "01009"},  {"chick breast roast", "05064"}, {"yoghurt plain", "01117"},
        {"peanut butter", "16098"}, {"brocoli raw", "11090"}};
    CFoodFinder finder;
    auto check = [&](const CFoodRef& ref) {
        const std::string number = UsdaNumberText(ref.nNumber);
        const auto des = std::find_if(s_foodDes.begin(), s_foodDes.end(),
                                      [&](const CRecord& r) { return r[0] == number; });
        const CCatalogueFood food = *DescribeFood(ref);
        EXPECT_EQ(food.strName, (*des)[2]);
        const CCatalogueMeasure& measure = food.measures.front();
        // ABBREV gives energy per 100 g, which is 100000 mg: 400 kcal and a measure of 28350 mg
        // make 113.4. Adding 0.5 before the cast rounds to the nearest whole number, here 113.
        const double kcal = std::stod(s_abbrev.at(number)[3]) * measure.nMilligrams / 100000.0;
        EXPECT_EQ(MeasureValues(food, measure)[0], static_cast<int32_t>(kcal + 0.5)) << number;
    };
    for (const auto& [typed, number] : lookups) {
        SCOPED_TRACE(typed);
        // These answers may come from other sources too, which have no record in the USDA files to
        // compare with.
        for (const CFoodRef& ref : finder.Find(typed, 3)) {
            if (ref.eSource == EFoodSource::Usda)
                check(ref);
        }
        const CFoodRef meant{EFoodSource::Usda, static_cast<uint32_t>(std::stoul(number))};
        const std::vector<CFoodRef> usda = finder.Find(typed, 10, EFoodSource::Usda);
        ASSERT_NE(std::find(usda.begin(), usda.end(), meant), usda.end());
        // The food meant may rank below the first three, so it is checked in its own right.
        check(meant);
    }
}
