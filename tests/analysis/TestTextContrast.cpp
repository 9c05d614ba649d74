// SPDX-License-Identifier: MIT
#include "analysis/ReadableTextSurface.h"
#include "analysis/TextContrast.h"

#include "RecordingSurface.h"

#include <gtest/gtest.h>

namespace {

// Pins the contrast arithmetic to known ratios, then the choice of a readable shade, then the
// surface wrapper that applies that choice to text. The ratios come first because the shade cases
// use ContrastRatio to judge their own results. The wrapper draws on a recording surface, so the
// colours that arrive there can be read back call by call.
constexpr CColor PANEL_HEADING{216, 35, 112};

TEST(TextContrast, RatiosOfKnownPairs) {
    EXPECT_NEAR(ContrastRatio(COLOR_BLACK, COLOR_WHITE), 21.0, 1e-9);
    // Swapping the colours must not change the ratio, as the lighter one is the dividend either
    // way: (1 + 0.05) / (0 + 0.05) = 21.
    EXPECT_NEAR(ContrastRatio(COLOR_WHITE, COLOR_BLACK), 21.0, 1e-9);
    EXPECT_NEAR(ContrastRatio(COLOR_RED, COLOR_RED), 1.0, 1e-9);
    // The pairs the day view draws, as the guidelines' own calculators give them.
    EXPECT_NEAR(ContrastRatio(COLOR_RED, COLOR_LIGHT_GREY), 2.20, 0.005);
    EXPECT_NEAR(ContrastRatio(PANEL_HEADING, COLOR_LIGHT_GREY), 2.63, 0.005);
    EXPECT_NEAR(ContrastRatio(COLOR_BLUE, COLOR_LIGHT_GREY), 4.72, 0.005);
    EXPECT_NEAR(ContrastRatio(COLOR_RED, COLOR_WHITE), 4.00, 0.005);
    EXPECT_NEAR(ContrastRatio(COLOR_BLUE, COLOR_WHITE), 8.59, 0.005);
}

struct CShadeCase {
    CColor text;
    CColor background;
    CColor shade;
};

class ReadableShadeTest : public testing::TestWithParam<CShadeCase> {};

TEST_P(ReadableShadeTest, ReachesTheContrastWithTheSmallestStepOfTheSameHue) {
    const CShadeCase& c = GetParam();
    const CColor shade = ReadableShade(c.text, c.background);
    // The exact colour pins the smallest step. Red on white, at 4.00, has to change while blue on
    // light grey, at 4.72, has to stay, so the limit lies between the two.
    EXPECT_EQ(shade, c.shade);
    EXPECT_GE(ContrastRatio(shade, c.background), READABLE_CONTRAST);
}

// Readable colours stay; red and the heading darken on grey; blue lightens on a dark grey; a
// mid grey on a mid grey needs all but black.
INSTANTIATE_TEST_SUITE_P(Pairs, ReadableShadeTest,
                         testing::Values(CShadeCase{COLOR_BLUE, COLOR_LIGHT_GREY, COLOR_BLUE},
                                         CShadeCase{COLOR_BLACK, COLOR_LIGHT_GREY, COLOR_BLACK},
                                         CShadeCase{COLOR_BLUE, COLOR_WHITE, COLOR_BLUE},
                                         CShadeCase{COLOR_RED, COLOR_LIGHT_GREY, {163, 0, 0}},
                                         CShadeCase{PANEL_HEADING, COLOR_LIGHT_GREY, {150, 25, 78}},
                                         CShadeCase{COLOR_RED, COLOR_WHITE, {238, 0, 0}},
                                         CShadeCase{COLOR_BLUE, {40, 40, 40}, {128, 128, 255}},
                                         CShadeCase{{120, 120, 120}, {118, 118, 118}, {4, 4, 4}}));

TEST(ReadableShade, FallsBackToBlackOrWhiteWhenNoShadeReaches) {
    // Black gives about 4.62 on this grey and white about 4.54: neither reaches 7, and the better
    // one is taken.
    EXPECT_EQ(ReadableShade(COLOR_RED, {118, 118, 118}, 7.0), COLOR_BLACK);
    // No pair exceeds 21, so asking for 30 forces the fallback on any background.
    EXPECT_EQ(ReadableShade(COLOR_RED, {20, 20, 20}, 30.0), COLOR_WHITE);
}

TEST(ReadableTextSurface, ChangesTextColoursOnly) {
    CRecordingSurface recording;
    CReadableTextSurface readable(recording, COLOR_LIGHT_GREY);
    readable.FillRect({0, 0, 10, 10}, COLOR_RED);
    readable.SetTextColor(COLOR_RED);
    readable.DrawText("1850", {0, 0, 40, 14}, TEXT_RIGHT);
    readable.SetTextColor(COLOR_BLUE);
    readable.DrawText("42%", {0, 0, 40, 14}, TEXT_RIGHT);
    // Setting a colour is not recorded as a call, so the three are the fill and the two texts.
    ASSERT_EQ(recording.Calls().size(), 3u);
    EXPECT_EQ(recording.Calls()[0].color, COLOR_RED);
    EXPECT_EQ(recording.Calls()[1].color, (CColor{163, 0, 0}));
    EXPECT_EQ(recording.Calls()[2].color, COLOR_BLUE);
}

} // namespace
