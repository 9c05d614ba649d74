// SPDX-License-Identifier: MIT
#include "RecordingSurface.h"

#include <gtest/gtest.h>

namespace {

// One measurement: the text, format and wrap width go in, and the expected size comes out. Width
// counts characters, not bytes, so "Crème brûlée" is 12 * 7 = 84; on a single line the newline
// counts too, giving "two\nlines" 9 * 7 = 63.
struct CMeasureCase {
    const char* pszText;
    unsigned nFormat;
    // Pixels, used by the TEXT_WORD_WRAP cases; the others pass 0. A word wider than this is not
    // split: at 20, "aaa" still measures 21.
    int nWrapWidth;
    CSize size;
};

class RecordingSurfaceMeasure : public testing::TestWithParam<CMeasureCase> {};

TEST_P(RecordingSurfaceMeasure, FixedMetrics) {
    const CMeasureCase& c = GetParam();
    CRecordingSurface surface;
    EXPECT_EQ(surface.MeasureText(c.pszText, c.nFormat, c.nWrapWidth), c.size);
}

// Seven pixels a character, sixteen a line.
INSTANTIATE_TEST_SUITE_P(
    RecordingSurface, RecordingSurfaceMeasure,
    testing::Values(CMeasureCase{"Carbohydrate", TEXT_SINGLE_LINE, 0, {84, 16}},
                    CMeasureCase{"Crème brûlée", TEXT_SINGLE_LINE, 0, {84, 16}},
                    CMeasureCase{"two\nlines", TEXT_SINGLE_LINE, 0, {63, 16}},
                    CMeasureCase{"two\nlines", 0, 0, {35, 32}}, CMeasureCase{"", 0, 0, {0, 16}},
                    // "aaa bb" is 42 pixels: it fits 42 and breaks at 41.
                    CMeasureCase{"aaa bb c", TEXT_WORD_WRAP, 42, {42, 32}},
                    CMeasureCase{"aaa bb c", TEXT_WORD_WRAP, 41, {28, 32}},
                    CMeasureCase{"aaa bb c", TEXT_WORD_WRAP, 20, {21, 48}},
                    CMeasureCase{"wide  words\nhere", TEXT_WORD_WRAP, 35, {35, 48}}));

TEST(RecordingSurface, MetricsFollowTheSelectedFont) {
    CRecordingSurface surface;
    // Three characters at 11 make the width 33, and 24 + 2 makes the line height 26.
    surface.SetFontMetrics(CFontVariant::Title, {24, 2, 11});
    surface.SelectFont(CFontVariant::Title);
    EXPECT_EQ(surface.MeasureText("abc", TEXT_SINGLE_LINE, 0), (CSize{33, 26}));
    // Metrics are kept per variant, so Bold still has its default width after Title was changed.
    surface.SelectFont(CFontVariant::Bold);
    EXPECT_EQ(surface.GetFontMetrics().nAverageCharWidth, 7);
}

TEST(RecordingSurface, TextsCarryTheStateInForce) {
    CRecordingSurface surface;
    surface.SelectFont(CFontVariant::Italic);
    surface.SetTextColor(COLOR_RED);
    surface.SetTextBackground(COLOR_WHITE);
    surface.DrawText("first", {0, 0, 10, 10}, TEXT_RIGHT);
    // Clearing the background between the draws shows that the first call keeps the value it was
    // recorded with.
    surface.SetTextBackground(std::nullopt);
    surface.DrawText("second", {0, 0, 10, 10}, TEXT_LEFT);
    const std::vector<CRecordingSurface::CCall> texts = surface.TextsIn({0, 0, 10, 10});
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].font, CFontVariant::Italic);
    EXPECT_EQ(texts[0].color, COLOR_RED);
    EXPECT_EQ(texts[0].background, COLOR_WHITE);
    EXPECT_EQ(texts[0].format, unsigned{TEXT_RIGHT});
    EXPECT_FALSE(texts[1].background.has_value());
    // Both texts share this rectangle, and the later one is returned.
    EXPECT_EQ(surface.TextIn({0, 0, 10, 10}), "second");
}

TEST(RecordingSurface, CallsInsideAnAreaGoByRectangleOrByStart) {
    CRecordingSurface surface;
    surface.FillRect({10, 10, 20, 20}, COLOR_RED);
    // One pixel past the area's right edge, so it is left out, while the rectangle equal to the
    // area counts.
    surface.FillRect({10, 10, 21, 20}, COLOR_RED);
    surface.DrawLine({19, 19}, {40, 40}, COLOR_BLUE);
    // The right and bottom edges are exclusive: a start at (20, 20) is outside, even though the
    // line ends inside.
    surface.DrawLine({20, 20}, {15, 15}, COLOR_BLUE);
    surface.DrawText("in", {12, 12, 18, 18}, TEXT_LEFT);
    const std::vector<CRecordingSurface::CCall> inside = surface.CallsInside({10, 10, 20, 20});
    ASSERT_EQ(inside.size(), 3u);
    EXPECT_EQ(inside[0].rect, (CRect{10, 10, 20, 20}));
    EXPECT_EQ(inside[1].from, (CPoint{19, 19}));
    EXPECT_EQ(inside[2].text, "in");
}

} // namespace
