// SPDX-License-Identifier: MIT
#include "analysis/DayReport.h"
#include "core/Foods.h"
#include "core/PersonalFoodFile.h"

#include <gtest/gtest.h>

namespace {

// Pairs name the meal by index and the food by number and grams; foods of one meal keep the order
// of the list.
CPlnDoc Day(std::initializer_list<std::pair<int, CFood>> entries) {
    CPlnDoc day;
    for (const auto& [meal, food] : entries)
        day.GetMeal(meal).Add(food);
    return day;
}

// The day as the report reads it, through its editor.
CReportRow Row(std::string name, CPlnDoc day, const CNutrients& reference,
               const CPreferredIntakes& preferred) {
    return MakeReportRow(std::move(name), CDayEditor(day), reference, preferred);
}

CNutrients Intakes(int32_t energy, int32_t protein, int32_t carbohydrate, int32_t fat) {
    CNutrients n;
    n[NUTRIENT_WEIGHT] = 1;
    n[NUTRIENT_ENERGY] = energy;
    n[NUTRIENT_PROTEIN] = protein;
    n[NUTRIENT_CARBOHYDRATE] = carbohydrate;
    n[NUTRIENT_FAT] = fat;
    return n;
}

// Holds one reference intake and one preferred range for the tests. The energy range of 2384 to
// 2913 lies about a tenth to each side of the reference of 2649. Tests may change the range,
// because each test gets a fresh fixture.
class DayReport : public testing::Test {
protected:
    void SetUp() override {
        // The personal food list is shared by the whole process, so one left open by another test
        // is closed before foods are looked up.
        PersonalFoods().Close();
        m_preferred.from = Intakes(2384, 58, 331, 44);
        m_preferred.to = Intakes(2913, 78, 496, 88);
    }
    CNutrients m_reference = Intakes(2649, 65, 331, 88);
    CPreferredIntakes m_preferred;
};

// Expected values are computed again from the nutrients of the day and not written out, so the
// test checks how the row is put together and not the food table.
TEST_F(DayReport, RowHoldsTotalsSharesIntakesAndServings) {
    const CPlnDoc day = Day({{0, CFood(0, 244)}, {0, CFood(46, 100)}, {2, CFood(300, 170)}});
    const CReportRow row = Row("day.mw4", day, m_reference, m_preferred);
    const CNutrients totals = day.GetDayNutrients();
    EXPECT_EQ(row.strName, "day.mw4");
    // Works because the report columns from REPORT_WEIGHT on follow the order of the nutrients.
    for (int i = 0; i < NUTRIENT_COUNT; ++i)
        EXPECT_EQ(row.values[REPORT_WEIGHT + i], totals[i]) << i;
    EXPECT_EQ(row.values[REPORT_FAT_SHARE], totals.FatPercent());
    // The shares have to add up to exactly 100, which three separately truncated percentages need
    // not do: 33 + 33 + 33 is 99.
    EXPECT_EQ(row.values[REPORT_PROTEIN_SHARE] + row.values[REPORT_CARBOHYDRATE_SHARE] +
                  row.values[REPORT_FAT_SHARE],
              100);
    // Intakes are whole percentages of the reference, cut by integer division, and not of the
    // preferred range.
    EXPECT_EQ(row.values[REPORT_ENERGY_INTAKE], totals[NUTRIENT_ENERGY] * 100 / 2649);
    EXPECT_EQ(row.values[REPORT_FAT_INTAKE], totals[NUTRIENT_FAT] * 100 / 88);
    EXPECT_EQ(row.intakeLevels[0], CIntakeLevel::Below);
    // One cup of milk is one milk serving; the fat adds its fortieth to fats and sweets.
    EXPECT_FLOAT_EQ(static_cast<float>(row.values[REPORT_SERVINGS_FIRST + 1]), 1.0f);
    EXPECT_FLOAT_EQ(static_cast<float>(row.values[REPORT_SERVINGS_FIRST]),
                    static_cast<float>(totals[NUTRIENT_FAT] * 0.025));
}

TEST_F(DayReport, MarksAtTheBoundariesOfThePreferredRange) {
    // The fat of 543 g and of 1085 g of butter set the two ends of the range exactly.
    m_preferred.from[NUTRIENT_FAT] = GetFoodNutrients(578, 543)[NUTRIENT_FAT];
    m_preferred.to[NUTRIENT_FAT] = GetFoodNutrients(578, 1085)[NUTRIENT_FAT];
    // The levels are indexed from the first intake column, so the index of the fat is its distance
    // from the energy intake.
    const int fat = REPORT_FAT_INTAKE - REPORT_ENERGY_INTAKE;
    // The range includes its lower end and excludes its upper end: an amount equal to the lower
    // bound is Within, one equal to the upper bound is already Above.
    EXPECT_EQ(Row("low", Day({{0, CFood(578, 543)}}), m_reference, m_preferred).intakeLevels[fat],
              CIntakeLevel::Within);
    EXPECT_EQ(Row("high", Day({{0, CFood(578, 1085)}}), m_reference, m_preferred).intakeLevels[fat],
              CIntakeLevel::Above);
    EXPECT_EQ(Row("less", Day({{0, CFood(578, 500)}}), m_reference, m_preferred).intakeLevels[fat],
              CIntakeLevel::Below);
}

// The third day is empty and still counts, so every average divides by three and the empty day
// enters the lowest values with its own columns.
TEST_F(DayReport, SummaryAveragesAndBoundsEveryColumn) {
    const std::vector<CReportRow> rows = {
        Row("a", Day({{0, CFood(0, 244)}}), m_reference, m_preferred),
        Row("b", Day({{2, CFood(46, 150)}, {4, CFood(300, 340)}}), m_reference, m_preferred),
        Row("c", Day({}), m_reference, m_preferred),
    };
    const CReportSummary summary = SummarizeReport(rows);
    for (int c = 0; c < REPORT_COLUMN_COUNT; ++c) {
        const double sum = rows[0].values[c] + rows[1].values[c] + rows[2].values[c];
        EXPECT_DOUBLE_EQ(summary.average[c], sum / 3) << ReportColumnKey(c);
        EXPECT_EQ(summary.lowest[c], std::min({rows[0].values[c], rows[1].values[c], rows[2].values[c]}));
        EXPECT_EQ(summary.highest[c], std::max({rows[0].values[c], rows[1].values[c], rows[2].values[c]}));
    }
    // A report without rows averages to 0, where a plain division by the row count would have no
    // result.
    EXPECT_EQ(SummarizeReport({}).average[REPORT_ENERGY], 0);
}

} // namespace
