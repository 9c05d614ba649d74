// SPDX-License-Identifier: MIT
#include "analysis/PanelLayout.h"

#include <cstdint>

// Halves and quarters of signed values truncate toward zero; h itself is the line height halved
// as an unsigned 16-bit number.
CPanelLayout ComputePanelLayout(const CRect& client, int lineHeight) {
    CPanelLayout layout;
    const int H = static_cast<uint16_t>(lineHeight);
    const int h = static_cast<uint16_t>(H) >> 1;
    // The panel is built up from the client's bottom. With H 16, h 8 and a bottom of 400, top0 is
    // 280, the rows run from 304 to 384 and the boxes end at 392.
    const int top0 = client.bottom - 7 * H - h;
    // Six columns with seven gaps of h around them: a width of 656 leaves (656 - 56) / 6 = 100 for
    // a column.
    const int colw = (client.right - client.left - 7 * h) / 6;
    layout.nLineHeight = H;
    layout.nHalfLine = h;
    layout.nTop = top0;
    layout.nColumnWidth = colw;
    layout.panel = {client.left, top0 - h / 2, client.right, client.bottom};

    std::array<int, PANEL_COLUMN_COUNT> x{};
    x[0] = client.left + h;
    for (int k = 1; k < PANEL_COLUMN_COUNT; ++k)
        x[k] = x[k - 1] + colw + h;
    for (int k = 0; k < PANEL_COLUMN_COUNT; ++k) {
        layout.columnBox[k] = {x[k], top0, x[k] + colw, client.bottom - h};
        layout.columnBody[k] = {x[k], top0 + H + h / 2, x[k] + colw, client.bottom - h};
    }
    for (int r = 0; r < PANEL_ROW_COUNT; ++r) {
        const int y = top0 + H + h + r * H;
        layout.labelRect[r] = {x[0] + h, y, x[0] + colw - h / 4, y + H};
        // Shifted by one, as column 0 holds the labels.
        for (int c = 0; c < PANEL_VALUE_COLUMN_COUNT; ++c)
            layout.valueRect[r][c] = {x[c + 1] + h, y, x[c + 1] + colw - h, y + H};
        // Two pixels short of the row, so the bars of neighbouring rows stay apart.
        layout.intakeBarRect[r] = {x[4] + h, y, x[4] + colw - h, y + H - 2};
        layout.unitRect[r] = {x[5] + h, y, x[5] + colw - h, y + H};
    }
    return layout;
}
