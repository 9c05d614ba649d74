/*
 * Builds a menu host on a document and checks that its running totals for the day and the current
 * meal start from what the document already holds, follow the foods added and drop to zero when
 * the day is cleared.
 */
#include "core/Foods.h"
#include "menugen/PlnDocMenuHost.h"

#include <gtest/gtest.h>

namespace {

TEST(PlnDocMenuHost, KeepsTotalsAsFoodsJoinTheCurrentMeal) {
    CPlnDoc doc;
    doc.GetMeal(5).Add(CFood(0, 0));
    CPlnDocMenuHost host(doc);
    EXPECT_EQ(host.GetDayTotals()[NUTRIENT_ENERGY], 149);

    host.SelectMeal(2);
    host.AddFood(46, 0); // one egg, stored as its 50 g
    host.AddFood(46, 125);
    EXPECT_EQ(doc.GetMeal(2).GetEntries(), (std::vector<CFood>{{46, 50}, {46, 125}}));
    EXPECT_EQ(host.GetCurrentMealTotals()[NUTRIENT_ENERGY], 77 + 193);
    EXPECT_EQ(host.GetDayTotals()[NUTRIENT_ENERGY], 149 + 77 + 193);
    EXPECT_EQ(host.GetDayTotals(), doc.GetDayNutrients());
    EXPECT_TRUE(doc.IsModified());

    // Lowered first, so the last check passes only if ClearDay raises it again.
    doc.SetModifiedFlag(false);
    host.ClearDay();
    EXPECT_EQ(doc.GetEntryCount(), 0);
    EXPECT_EQ(host.GetDayTotals(), CNutrients());
    EXPECT_EQ(host.GetCurrentMealTotals(), CNutrients());
    EXPECT_TRUE(doc.IsModified());
}

} // namespace
