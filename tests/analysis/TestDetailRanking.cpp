// SPDX-License-Identifier: MIT
#include "analysis/DetailRanking.h"
#include "core/FoodDetails.h"
#include "core/Foods.h"
#include "core/PersonalFoodFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace fs = std::filesystem;

namespace {

// Writes a personal food list to a temporary file when a test asks for one. A test that opens none
// ranks the built-in foods alone.
class DetailRankingTest : public testing::Test {
protected:
    void TearDown() override {
        // Closing comes before the file is removed and also keeps these foods out of the rankings
        // of later tests.
        PersonalFoods().Close();
        if (!m_path.empty())
            fs::remove(m_path);
    }
    void OpenList(const std::string& content) {
        // The random part keeps test processes that run at the same time from writing to one file.
        m_path = fs::temp_directory_path() /
                 ("mealwise-rank-" + std::to_string(std::random_device()()) + ".txt");
        // The temporary stream is destroyed at the end of the statement, so the content is flushed
        // and the file closed before the list is opened.
        std::ofstream(m_path, std::ios::binary) << content;
        ASSERT_TRUE(PersonalFoods().Open(m_path.string()));
    }
    fs::path m_path;
};

// A limit above the number of foods gives the full ranking, which the short one is then compared
// with. Its size must equal the number of built-in foods less those with unknown fibre, so an
// unknown value is left out and not ranked as zero.
TEST_F(DetailRankingTest, HighestFirstUnknownLeftOutTopHonoured) {
    const std::vector<CRankedFood> all = RankFoods(DETAIL_FIBER, ERankBasis::Per100g, 1000);
    ASSERT_FALSE(all.empty());
    size_t unknown = 0;
    // Each comparison adds 1 for a food whose fibre is unknown.
    for (uint16_t food = 0; food < BUILTIN_FOOD_COUNT; ++food)
        unknown += !GetFoodDetails(food, 100).IsKnown(DETAIL_FIBER);
    // Without at least one unknown food the size check below would prove nothing about leaving
    // them out.
    EXPECT_GT(unknown, 0u);
    EXPECT_EQ(all.size(), BUILTIN_FOOD_COUNT - unknown);
    for (size_t i = 1; i < all.size(); ++i) {
        ASSERT_GE(all[i - 1].dValue, all[i].dValue);
        // Equal values need a fixed order, or the cut at ten could pick different foods from one
        // run to the next.
        if (all[i - 1].dValue == all[i].dValue) {
            ASSERT_LT(all[i - 1].nFood, all[i].nFood) << "ties go in food-number order";
        }
    }
    const std::vector<CRankedFood> top = RankFoods(DETAIL_FIBER, ERankBasis::Per100g, 10);
    ASSERT_EQ(top.size(), 10u);
    EXPECT_EQ(top[0].nFood, all[0].nFood);
    EXPECT_DOUBLE_EQ(top[0].dValue, GetFoodDetails(top[0].nFood, 100).Get(DETAIL_FIBER));
}

TEST_F(DetailRankingTest, PersonalFoodsJoinOnEveryBasis) {
    // 50 g portion with 100 kcal and 40 g fibre: 80 per 100 g, 40 per 100 kcal, 40 per portion;
    // the second has no energy, so it cannot be ranked per 100 kcal.
    OpenList("\"Fibre bar\",50,100,1,1,1,0,fiber_g=40\n\"Husk\",10,0,0,0,0,0,fiber_g=9\n");
    // The husk has 9 g of fibre in a 10 g portion and no energy. It is ranked per 100 g and per
    // portion and drops out only where its energy would be the divisor.
    const struct {
        ERankBasis basis;
        double dBar;
        bool bHuskRanked;
    } cases[] = {{ERankBasis::Per100g, 80, true},
                 {ERankBasis::Per100kcal, 40, false},
                 {ERankBasis::PerPortion, 40, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(RankBasisName(c.basis)));
        const std::vector<CRankedFood> ranked = RankFoods(DETAIL_FIBER, c.basis, 2000);
        // Personal foods are numbered on from the built-in ones in file order, so the bar is 643
        // and the husk 644.
        const auto bar = std::find_if(ranked.begin(), ranked.end(),
                                      [](const CRankedFood& r) { return r.nFood == 643; });
        ASSERT_NE(bar, ranked.end());
        EXPECT_DOUBLE_EQ(bar->dValue, c.dBar);
        const bool huskRanked = std::any_of(ranked.begin(), ranked.end(),
                                            [](const CRankedFood& r) { return r.nFood == 644; });
        EXPECT_EQ(huskRanked, c.bHuskRanked);
    }
}

// Each name must lead back to its own basis, and a text that names none gives an empty result, not
// a default.
TEST(RankBasis, NamesRoundTrip) {
    for (ERankBasis basis : {ERankBasis::Per100g, ERankBasis::Per100kcal, ERankBasis::PerPortion})
        EXPECT_EQ(FindRankBasis(RankBasisName(basis)), basis);
    EXPECT_EQ(FindRankBasis("100"), std::nullopt);
}

} // namespace
