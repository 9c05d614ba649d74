// SPDX-License-Identifier: MIT
#include "analysis/PanelLayout.h"

#include <gtest/gtest.h>

namespace {

// Six columns of 124 pixels and seven gaps of 8 fill the width: 744 + 56 = 800. Downwards, five
// 16-pixel rows from 464 end at 544, and 8 more pixels close the column box at 552.
TEST(PanelLayout, WindowOf800By560WithSixteenPixelLines) {
    const CPanelLayout layout = ComputePanelLayout({0, 0, 800, 560}, 16);
    EXPECT_EQ(layout.nTop, 440);
    EXPECT_EQ(layout.nColumnWidth, 124);
    EXPECT_EQ(layout.panel, (CRect{0, 436, 800, 560}));
    const int columnLeft[PANEL_COLUMN_COUNT] = {8, 140, 272, 404, 536, 668};
    for (int k = 0; k < PANEL_COLUMN_COUNT; ++k) {
        EXPECT_EQ(layout.columnBox[k], (CRect{columnLeft[k], 440, columnLeft[k] + 124, 552}));
        EXPECT_EQ(layout.columnBody[k].top, 460);
    }
    const int rowTop[PANEL_ROW_COUNT] = {464, 480, 496, 512, 528};
    // Values keep 8 pixels from both sides of their column, 140 + 8 to 264 - 8. Bars are 14 high
    // in rows of 16, so neighbouring bars do not touch.
    for (int r = 0; r < PANEL_ROW_COUNT; ++r) {
        EXPECT_EQ(layout.valueRect[r][PANEL_FOOD], (CRect{148, rowTop[r], 256, rowTop[r] + 16}));
        EXPECT_EQ(layout.intakeBarRect[r], (CRect{544, rowTop[r], 652, rowTop[r] + 14}));
        EXPECT_EQ(layout.labelRect[r], (CRect{16, rowTop[r], 130, rowTop[r] + 16}));
        EXPECT_EQ(layout.unitRect[r], (CRect{676, rowTop[r], 784, rowTop[r] + 16}));
    }
    EXPECT_EQ(layout.valueRect[4][PANEL_DAY], (CRect{412, 528, 520, 544}));
}

} // namespace
