// SPDX-License-Identifier: MIT
#include "analysis/AnalysisPanel.h"

#include "RecordingSurface.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <iterator>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace {

using CCall = CRecordingSurface::CCall;

// 800 x 560 with 16-pixel lines: value and intake bar rectangles are 108 pixels wide, the Meal
// column's runs from x = 280 to 388, the energy intake bar is {544, 480, 652, 494}.
const CPanelLayout LAYOUT = ComputePanelLayout({0, 0, 800, 560}, 16);

// Takes the values in the order of the panel's rows, weight first and fat last, which is also the
// order of the expected text arrays below.
CNutrients Totals(int32_t weight, int32_t energy, int32_t protein, int32_t carbohydrate,
                  int32_t fat) {
    return CNutrients(weight, energy, protein, carbohydrate, fat);
}

const CNutrients MILK = Totals(244, 149, 8, 11, 8); // shares: protein 21, carbohydrate 30, fat 49

// Test names may hold only letters, digits and underscores, so "milk at the warning level" becomes
// "milk_at_the_warning_level". Descriptions in one suite must still differ after this replacement,
// or the names clash.
template <class T> std::string TestName(const testing::TestParamInfo<T>& info) {
    std::string name = info.param.pszWhat;
    // The cast matters because std::isalnum is undefined for a negative char.
    for (char& c : name)
        c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}

// Keeps only where each line starts. That is enough for vertical lines as long as the test checks
// the end points separately.
std::vector<int> LineXs(const std::vector<CCall>& lines) {
    std::vector<int> xs;
    for (const CCall& line : lines)
        xs.push_back(line.from.x);
    return xs;
}

TEST(PanelFrame, FillsThePanelAndEtchesTheColumnBodies) {
    CRecordingSurface surface;
    DrawPanelFrame(surface, LAYOUT);
    EXPECT_EQ(surface.FillRects(COLOR_LIGHT_GREY), std::vector<CRect>{LAYOUT.panel});
    const std::vector<CRect> darkFrames = surface.FrameRects(COLOR_DARK_GREY);
    const std::vector<CRect> whiteFrames = surface.FrameRects(COLOR_WHITE);
    // One dark frame goes round the whole panel and one round each column. These are assertions
    // because the lines below index into both vectors.
    ASSERT_EQ(darkFrames.size(), 1u + PANEL_COLUMN_COUNT);
    ASSERT_EQ(whiteFrames.size(), size_t{PANEL_COLUMN_COUNT});
    EXPECT_EQ(darkFrames[0], LAYOUT.panel);
    // The etched look is a dark frame with a white one shifted a pixel right and down: 8, 460
    // against 9, 461. Columns repeat every 132 pixels, so the last white frame starts at 9 + 5 x
    // 132 = 669.
    EXPECT_EQ(darkFrames[1], (CRect{8, 460, 132, 552}));
    EXPECT_EQ(whiteFrames[0], (CRect{9, 461, 133, 553}));
    EXPECT_EQ(whiteFrames[5], (CRect{669, 461, 793, 553}));
}

TEST(PanelFrame, HeadingsInTheirColourOnLightGrey) {
    CRecordingSurface surface;
    DrawPanelFrame(surface, LAYOUT);
    const char* headings[PANEL_COLUMN_COUNT] = {"  Nutrient", "  Food",  "  Meal",
                                                "  Day",      "  % RDA", "  Unit"};
    for (int k = 0; k < PANEL_COLUMN_COUNT; ++k) {
        const std::vector<CCall> texts = surface.TextsIn(LAYOUT.columnBox[k]);
        ASSERT_EQ(texts.size(), 1u) << "column " << k;
        EXPECT_EQ(texts[0].text, headings[k]);
        EXPECT_EQ(texts[0].color, COLOR_PANEL_HEADING);
        EXPECT_EQ(texts[0].background, COLOR_LIGHT_GREY);
        // Left and top alignment have no flags of their own here; they show as the absence of the
        // right and centring flags.
        EXPECT_EQ(texts[0].format & (TEXT_RIGHT | TEXT_CENTER | TEXT_VCENTER), 0u);
        EXPECT_TRUE(texts[0].format & TEXT_SINGLE_LINE);
    }
}

TEST(PanelFrame, HeadingBandsHaveRaisedEdges) {
    CRecordingSurface surface;
    DrawPanelFrame(surface, LAYOUT);
    const std::vector<CCall> white = surface.CallsOf(CRecordingSurface::CALL_LINE, COLOR_WHITE);
    const std::vector<CCall> dark = surface.CallsOf(CRecordingSurface::CALL_LINE, COLOR_DARK_GREY);
    // Each heading has two white and two dark lines, drawn column by column, so column k owns
    // entries 2k and 2k + 1 of each vector. Food is column 1, hence indexes 2 and 3.
    ASSERT_EQ(white.size(), 2u * PANEL_COLUMN_COUNT);
    ASSERT_EQ(dark.size(), 2u * PANEL_COLUMN_COUNT);
    // The Food heading: x 140 to 264, y 440 to 456.
    EXPECT_EQ(white[2].from, (CPoint{140, 456}));
    EXPECT_EQ(white[2].to, (CPoint{140, 440}));
    EXPECT_EQ(white[3].to, (CPoint{264, 440}));
    EXPECT_EQ(dark[2].from, (CPoint{264, 440}));
    EXPECT_EQ(dark[2].to, (CPoint{264, 456}));
    EXPECT_EQ(dark[3].to, (CPoint{140, 456}));
}

// One set of totals with the bars it should give. Lengths are in pixels from the column's left
// edge, and fatColor counts only when nFatLength is above 0.
struct CShareBarCase {
    const char* pszWhat;
    CNutrients totals;
    uint16_t nFatWarningLevel;
    int nProteinLength, nCarbohydrateLength, nFatLength; // 0: no bar
    CColor fatColor;
};

class ShareBars : public testing::TestWithParam<CShareBarCase> {};

// Bars in the Meal column: protein row y 496, carbohydrate 512, fat 528, two pixels in.
TEST_P(ShareBars, LengthsAndFatWarning) {
    const CShareBarCase& c = GetParam();
    CRecordingSurface surface;
    DrawNutrientColumn(surface, LAYOUT, PANEL_MEAL, c.totals, c.nFatWarningLevel);
    std::vector<CRect> expectedGrey;
    // Rows are 16 pixels high and bars 12, so a two-pixel gap stays above and below: the protein
    // bar spans y 498 to 510 in a row from 496 to 512. The order protein, carbohydrate, fat is
    // also the expected drawing order, since whole vectors are compared.
    for (auto [top, length] : {std::pair{498, c.nProteinLength}, {514, c.nCarbohydrateLength}})
        if (length > 0)
            expectedGrey.push_back({280, top, 280 + length, top + 12});
    std::vector<CRect> expectedWhite;
    const CRect fatBar{280, 530, 280 + c.nFatLength, 542};
    // A fat bar below the warning level joins the grey list as its last entry; otherwise it is the
    // sole white one.
    if (c.nFatLength > 0)
        (c.fatColor == COLOR_WHITE ? expectedWhite : expectedGrey).push_back(fatBar);
    // Comparing the complete lists also proves that weight and energy get no bar and that a zero
    // share draws nothing, not even an empty rectangle.
    EXPECT_EQ(surface.FillRects(COLOR_DARK_GREY), expectedGrey);
    EXPECT_EQ(surface.FillRects(COLOR_WHITE), expectedWhite);
}

// The milk cases change only the warning level. A fat share of 49 stays grey under level 50 but
// turns white at 49, so reaching the level is enough. Lengths are cut, not rounded: 14.97 gives
// 14. With negative protein no bar is expected at all, not even a clipped one for the positive
// carbohydrate.
INSTANTIATE_TEST_SUITE_P(
    AnalysisPanel, ShareBars,
    testing::Values(
        // 108 x 21 x 0.01 x 0.66 = 14.97, 108 x 30 -> 21.38, 108 x 49 -> 34.93
        CShareBarCase{"milk", MILK, 50, 14, 21, 34, COLOR_DARK_GREY},
        CShareBarCase{"milk at the warning level", MILK, 49, 14, 21, 34, COLOR_WHITE},
        CShareBarCase{"milk above the warning level", MILK, 30, 14, 21, 34, COLOR_WHITE},
        // 100 % fills trunc(108 x 0.66) = 71 pixels.
        CShareBarCase{"fat alone", Totals(10, 90, 0, 0, 10), 100, 0, 0, 71, COLOR_WHITE},
        CShareBarCase{"nothing", Totals(0, 0, 0, 0, 0), 30, 0, 0, 0, COLOR_DARK_GREY},
        // Protein driven below zero gives shares past 100, which must not cross the column.
        CShareBarCase{"negative protein", Totals(10, 40, -5, 10, 0), 30, 0, 0, 0, COLOR_DARK_GREY}),
    TestName<CShareBarCase>);

TEST(NutrientColumn, ScaleTicksEveryTenthAndSolidAtTheFullMark) {
    CRecordingSurface surface;
    DrawNutrientColumn(surface, LAYOUT, PANEL_MEAL, MILK, 30);
    const std::vector<CCall> lines = surface.CallsOf(CRecordingSurface::CALL_LINE);
    // trunc(108 x 0.66) = 71, ticks 7 apart.
    const std::vector<int> xs = {286, 293, 300, 307, 314, 321, 328, 335, 342, 349, 350, 351};
    EXPECT_EQ(LineXs(lines), xs);
    for (const CCall& line : lines) {
        // Ticks have the background colour and run from the top of the protein row to the bottom
        // of the fat row, so they show as gaps cut into the bars.
        EXPECT_EQ(line.color, COLOR_LIGHT_GREY);
        EXPECT_EQ(line.from.y, 496);
        EXPECT_EQ(line.to, (CPoint{line.from.x, 544}));
    }
    // Drawn over the bars, not under them.
    const std::vector<CCall>& calls = surface.Calls();
    // Looks at the recorded order: once the first tick is drawn, no fill may follow, or a bar
    // would hide the ticks.
    const auto firstLine = std::find_if(calls.begin(), calls.end(), [](const CCall& call) {
        return call.kind == CRecordingSurface::CALL_LINE;
    });
    EXPECT_TRUE(std::none_of(firstLine, calls.end(), [](const CCall& call) {
        return call.kind == CRecordingSurface::CALL_FILL;
    }));
}

TEST(NutrientColumn, NumbersRightAlignedInTheirColours) {
    CRecordingSurface surface;
    DrawNutrientColumn(surface, LAYOUT, PANEL_DAY, Totals(244, -3, 8, 11, 0), 30);
    // A negative total is shown as "NA " in red, which replaces the blue its row would otherwise
    // have. Zero is an ordinary number and prints as "0".
    const char* texts[PANEL_ROW_COUNT] = {"244", "NA ", "8", "11", "0"};
    const CColor colors[PANEL_ROW_COUNT] = {COLOR_BLACK, COLOR_RED, COLOR_BLACK, COLOR_BLUE,
                                            COLOR_BLACK};
    // The total is checked before the rows, so text drawn outside the five value rectangles fails
    // the test too.
    ASSERT_EQ(surface.CallsOf(CRecordingSurface::CALL_TEXT).size(), size_t{PANEL_ROW_COUNT});
    for (int r = 0; r < PANEL_ROW_COUNT; ++r) {
        const std::vector<CCall> drawn = surface.TextsIn(LAYOUT.valueRect[r][PANEL_DAY]);
        ASSERT_EQ(drawn.size(), 1u) << "row " << r;
        EXPECT_EQ(drawn[0].text, texts[r]);
        EXPECT_EQ(drawn[0].color, colors[r]) << "row " << r;
        EXPECT_EQ(drawn[0].format & (TEXT_RIGHT | TEXT_VCENTER | TEXT_SINGLE_LINE),
                  TEXT_RIGHT | TEXT_VCENTER | TEXT_SINGLE_LINE);
        // The numbers share their column with the share bars, so they are drawn without a
        // background that could blot out a bar.
        EXPECT_FALSE(drawn[0].background.has_value());
    }
    // The background is one fill across all five rows, 5 x 16 = 80 pixels from 464 to 544, not one
    // per row.
    EXPECT_EQ(surface.FillRects(COLOR_LIGHT_GREY), (std::vector<CRect>{{412, 464, 520, 544}}));
}

TEST(NutrientColumn, FoodColumnLeavesTheWeightRowToTheAmountLabel) {
    CRecordingSurface surface;
    DrawNutrientColumn(surface, LAYOUT, PANEL_FOOD, MILK, 30);
    // The weight row of the Food column belongs to DrawAmountLabel. A weight number here would
    // land on the same spot as the amount text, so only four texts are expected.
    EXPECT_TRUE(surface.TextsIn(LAYOUT.valueRect[NUTRIENT_WEIGHT][PANEL_FOOD]).empty());
    EXPECT_EQ(surface.TextIn(LAYOUT.valueRect[NUTRIENT_ENERGY][PANEL_FOOD]), "149");
    EXPECT_EQ(surface.CallsOf(CRecordingSurface::CALL_TEXT).size(), 4u);
}

TEST(FoodColumn, ClearFillsTheFiveRowsAndDrawsNothingElse) {
    CRecordingSurface surface;
    ClearFoodColumn(surface, LAYOUT);
    // Exactly one call is allowed, so clearing leaves no ticks, bars or text behind.
    ASSERT_EQ(surface.Calls().size(), 1u);
    EXPECT_EQ(surface.FillRects(COLOR_LIGHT_GREY), (std::vector<CRect>{{148, 464, 256, 544}}));
}

TEST(FoodColumn, AmountLabelAtTheTopRightOfTheWeightRow) {
    CRecordingSurface surface;
    DrawAmountLabel(surface, LAYOUT, "1.5 units");
    const CRect weightRow{148, 464, 256, 480};
    // Only the weight row is refilled, so the amount can be redrawn without wiping the nutrient
    // numbers in the rows below.
    EXPECT_EQ(surface.FillRects(COLOR_LIGHT_GREY), std::vector<CRect>{weightRow});
    const std::vector<CCall> texts = surface.TextsIn(weightRow);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "1.5 units");
    // The vertical centring flag must be absent: the label sits at the top of its row, unlike the
    // numbers.
    EXPECT_EQ(texts[0].format & (TEXT_RIGHT | TEXT_VCENTER), unsigned{TEXT_RIGHT});
}

// An energy total and reference with the range that picks the bar's colour. pszText is the
// expected percentage text, and color is compared only when nBarLength is above 0.
struct CIntakeCase {
    const char* pszWhat;
    int32_t nDay, nReference, nLow, nHigh;
    const char* pszText;
    int nBarLength; // 0: no bar
    CColor color;
};

class IntakeBar : public testing::TestWithParam<CIntakeCase> {};

TEST_P(IntakeBar, PercentBarAndColour) {
    const CIntakeCase& c = GetParam();
    // Only the energy entries are set, so each case is judged by the energy row alone.
    CNutrients day, reference, from, to;
    day[NUTRIENT_ENERGY] = c.nDay;
    reference[NUTRIENT_ENERGY] = c.nReference;
    from[NUTRIENT_ENERGY] = c.nLow;
    to[NUTRIENT_ENERGY] = c.nHigh;
    CRecordingSurface surface;
    DrawIntakeBars(surface, LAYOUT, day, reference, from, to);

    const CRect rect{544, 480, 652, 494};
    // The text rectangle is the bar's own moved up a pixel at top and bottom, with its right edge
    // two pixels further in: 652 becomes 650 and 480 to 494 becomes 479 to 493.
    EXPECT_EQ(surface.TextIn({544, 479, 650, 493}), c.pszText);
    const std::vector<CRect> backgrounds = surface.FillRects(COLOR_LIGHT_GREY);
    ASSERT_FALSE(backgrounds.empty());
    // Energy is the first row drawn, so its background is the first grey fill. It covers the full
    // width whatever the bar's length.
    EXPECT_EQ(backgrounds[0], rect);
    std::vector<CRect> bars = surface.FrameRects(COLOR_DARK_GREY);
    // Keeps the frames that start at the top of the energy row, in case another row has drawn one.
    std::erase_if(bars, [](const CRect& bar) { return bar.top != 480; });
    const std::vector<CCall> white = surface.CallsOf(CRecordingSurface::CALL_LINE, COLOR_WHITE);
    std::vector<CCall> rowWhite;
    // Both white edges of a bar start on its bottom pixel row, 494 - 1 = 493, so the start point
    // alone picks out the energy row's lines.
    std::copy_if(white.begin(), white.end(), std::back_inserter(rowWhite),
                 [](const CCall& line) { return line.from.y == 493; });
    // Without a bar there must be no frame and no white edge either. The return skips the colour
    // check, so the colour given in such a case has no effect.
    if (c.nBarLength == 0) {
        EXPECT_TRUE(bars.empty());
        EXPECT_TRUE(rowWhite.empty());
        return;
    }
    // At 150 percent the length is 54, so the bar ends at 598 and its white right edge stands on
    // its last pixel, 597.
    const int barRight = 544 + c.nBarLength;
    const CRect bar{544, 480, barRight, 494};
    EXPECT_EQ(bars, std::vector<CRect>{bar});
    EXPECT_EQ(surface.FillRects(c.color), std::vector<CRect>{bar});
    ASSERT_EQ(rowWhite.size(), 2u);
    EXPECT_EQ(rowWhite[0].from, (CPoint{544, 493}));
    EXPECT_EQ(rowWhite[0].to, (CPoint{barRight - 1, 493}));
    EXPECT_EQ(rowWhite[1].to, (CPoint{barRight - 1, 480}));
}

constexpr int32_t INT32_MAXIMUM = std::numeric_limits<int32_t>::max();
constexpr int32_t INT32_MINIMUM = std::numeric_limits<int32_t>::min();

// A hundred percent is a third of the 108 pixels, 36, and the bar stops at 72. Colours for a range
// of 100 to 200: yellow below 100, green from 100, magenta from 200, red from 200 + (200 - 100) /
// 2 = 250. The day's total is compared with the range, not the percentage: the most negative total
// is green at its own low end although its percentage saturates at the maximum.
INSTANTIATE_TEST_SUITE_P(
    AnalysisPanel, IntakeBar,
    testing::Values(
        CIntakeCase{"at 150 percent", 150, 100, 100, 200, "150%", 54, COLOR_GREEN},
        CIntakeCase{"stops at 200 percent", 450, 100, 100, 200, "450%", 72, COLOR_RED},
        CIntakeCase{"truncating division", 1, 3, 0, 9999, "33%", 11, COLOR_GREEN},
        CIntakeCase{"below the range", 99, 100, 100, 200, "99%", 35, COLOR_YELLOW},
        CIntakeCase{"at the low end", 100, 100, 100, 200, "100%", 36, COLOR_GREEN},
        CIntakeCase{"at the high end", 200, 100, 100, 200, "200%", 72, COLOR_MAGENTA},
        CIntakeCase{"just short of red", 249, 100, 100, 200, "249%", 72, COLOR_MAGENTA},
        CIntakeCase{"red from half the range above", 250, 100, 100, 200, "250%", 72, COLOR_RED},
        CIntakeCase{"no reference", 500, 0, 100, 200, "0%", 0, COLOR_RED},
        CIntakeCase{"negative total", -50, 100, 100, 200, "NA %", 0, COLOR_YELLOW},
        CIntakeCase{"negative reference", 50, -100, 0, 9999, "NA %", 0, COLOR_GREEN},
        // Day x 100 does not fit 32 bits; the percentage saturates.
        CIntakeCase{"huge total", INT32_MAXIMUM, 1, 0, 9999, "2147483647%", 72, COLOR_RED},
        CIntakeCase{"most negative over minus one", INT32_MINIMUM, -1, INT32_MINIMUM, INT32_MAXIMUM,
                    "2147483647%", 72, COLOR_GREEN},
        // Hi + (Hi - Lo) / 2 does not fit 32 bits either.
        CIntakeCase{"extreme range", INT32_MAXIMUM, 100, INT32_MINIMUM, INT32_MAXIMUM - 1,
                    "2147483647%", 72, COLOR_MAGENTA}),
    TestName<CIntakeCase>);

TEST(IntakeBars, EachRowFromItsOwnValuesWithoutAWeightBar) {
    // Weight is 999 against a reference of 1, so a weight bar drawn by mistake would be a long
    // one. The other rows each end in a different colour, which lets a search by colour find
    // exactly one bar.
    const CNutrients day = Totals(999, 100, 50, 300, 10);
    const CNutrients reference = Totals(1, 200, 100, 100, 100);
    const CNutrients from = Totals(0, 150, 0, 0, 0);
    const CNutrients to = Totals(0, 200, 100, 250, 5);
    CRecordingSurface surface;
    DrawIntakeBars(surface, LAYOUT, day, reference, from, to);

    const char* texts[PANEL_ROW_COUNT] = {"", "50%", "50%", "300%", "10%"};
    const CColor textColors[PANEL_ROW_COUNT] = {
        {}, COLOR_BLUE, COLOR_BLACK, COLOR_BLUE, COLOR_BLACK};
    // Energy 100 is below 150: yellow. Protein 50 lies within 0 to 100: green. Carbohydrate 300 is
    // past 250 but short of 250 + 125 = 375: magenta. Fat 10 is past 5 + 5 / 2 = 7: red.
    const CColor barColors[PANEL_ROW_COUNT] = {
        {}, COLOR_YELLOW, COLOR_GREEN, COLOR_MAGENTA, COLOR_RED};
    // Starts at 1 because row 0 is weight, which has no bar; its array entries are only
    // placeholders.
    for (int r = 1; r < PANEL_ROW_COUNT; ++r) {
        const CRect& rect = LAYOUT.intakeBarRect[r];
        const std::vector<CCall> drawn =
            surface.TextsIn({rect.left, rect.top - 1, rect.right - 2, rect.bottom - 1});
        ASSERT_EQ(drawn.size(), 1u) << "row " << r;
        EXPECT_EQ(drawn[0].text, texts[r]);
        EXPECT_EQ(drawn[0].color, textColors[r]) << "row " << r;
        const std::vector<CRect> bars = surface.FillRects(barColors[r]);
        ASSERT_EQ(bars.size(), 1u) << "row " << r;
        EXPECT_EQ(bars[0].top, rect.top);
    }
    // Nothing reaches up into the weight row.
    const int energyTop = LAYOUT.intakeBarRect[NUTRIENT_ENERGY].top;
    for (const CCall& call : surface.Calls()) {
        const bool isLine = call.kind == CRecordingSurface::CALL_LINE;
        // A line may run upwards, so the smaller of its two ends counts. The one pixel allowed
        // above the row is for the percentage text, whose rectangle starts there.
        EXPECT_GE(isLine ? std::min(call.from.y, call.to.y) : call.rect.top, energyTop - 1);
    }
}

// A client width, the label column width it should lead to and the names expected at that width.
struct CLabelCase {
    const char* pszWhat;
    int nClientWidth;
    int nLabelWidth;
    const char* labels[PANEL_ROW_COUNT];
};

class NutrientLabels : public testing::TestWithParam<CLabelCase> {};

// Seven pixels a character: "Carbohydrate" needs 84, "Carbohy" 49, "Car" 21.
TEST_P(NutrientLabels, LongestNameThatFits) {
    const CLabelCase& c = GetParam();
    const CPanelLayout layout = ComputePanelLayout({0, 0, c.nClientWidth, 560}, 16);
    // Confirms the width the case was built on. If the layout arithmetic changes, the test stops
    // here instead of reporting puzzling label differences.
    ASSERT_EQ(layout.labelRect[0].Width(), c.nLabelWidth);
    CRecordingSurface surface;
    DrawNutrientLabels(surface, layout);
    for (int r = 0; r < PANEL_ROW_COUNT; ++r)
        EXPECT_EQ(surface.TextIn(layout.labelRect[r]), c.labels[r]) << "row " << r;
}

// Each row picks its name on its own: at 83 pixels "Carbohydrate" is a pixel too wide and is
// shortened, while "Total Fat" with 63 stays whole. At 40, "Weight" needs 42 and gives way to
// "Wght" with 28. At 14 even three letters, 21 pixels, do not fit, and the shortest name is used
// all the same.
INSTANTIATE_TEST_SUITE_P(
    AnalysisPanel, NutrientLabels,
    testing::Values(
        CLabelCase{"wide", 800, 114, {"Weight", "Energy", "Protein", "Carbohydrate", "Total Fat"}},
        CLabelCase{
            "exact fit", 620, 84, {"Weight", "Energy", "Protein", "Carbohydrate", "Total Fat"}},
        CLabelCase{
            "one pixel short", 614, 83, {"Weight", "Energy", "Protein", "Carbohy", "Total Fat"}},
        CLabelCase{"narrow", 356, 40, {"Wght", "Enrgy", "Protn", "Car", "Fat"}},
        CLabelCase{"nothing fits", 200, 14, {"Wgt", "Cal", "Pro", "Car", "Fat"}}),
    TestName<CLabelCase>);

TEST(NutrientLabels, UnitsAndAlternatingColours) {
    CRecordingSurface surface;
    DrawNutrientLabels(surface, LAYOUT);
    const char* units[PANEL_ROW_COUNT] = {"gram", "Calories", "gram", "gram", "gram"};
    for (int r = 0; r < PANEL_ROW_COUNT; ++r) {
        // Even rows are black and odd rows blue. A row's label and unit share the colour, so the
        // eye can follow the row across the panel.
        const CColor color = r % 2 == 0 ? COLOR_BLACK : COLOR_BLUE;
        for (const CRect& rect : {LAYOUT.labelRect[r], LAYOUT.unitRect[r]}) {
            const std::vector<CCall> drawn = surface.TextsIn(rect);
            ASSERT_EQ(drawn.size(), 1u) << "row " << r;
            EXPECT_EQ(drawn[0].color, color) << "row " << r;
            // TEXT_RIGHT is in the mask but not in the expected value, so the check also proves
            // that labels and units are left-aligned.
            EXPECT_EQ(drawn[0].format & (TEXT_VCENTER | TEXT_SINGLE_LINE | TEXT_RIGHT),
                      TEXT_VCENTER | TEXT_SINGLE_LINE);
        }
        EXPECT_EQ(surface.TextIn(LAYOUT.unitRect[r]), units[r]);
    }
}

} // namespace
