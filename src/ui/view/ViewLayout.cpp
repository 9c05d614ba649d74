// SPDX-License-Identifier: MIT
#include "ui/view/ViewLayout.h"

#include <string_view>

namespace {

// A button column is as wide as "Amt. OK" and two more characters.
constexpr int BUTTON_COLUMN_CHARS = static_cast<int>(std::string_view("Amt. OK").size()) + 2;

} // namespace

ScreenClass ClassifyScreen(int screenHeight) {
    if (screenHeight < 480)
        return SCREEN_SMALL;
    if (screenHeight < 600)
        return SCREEN_MEDIUM;
    return screenHeight == 600 ? SCREEN_LARGE : SCREEN_VERY_LARGE;
}

// Halves and thirds are integer divisions. The tops of the selectors and the search field are g
// from 0, not from T; a client rectangle always starts at 0, so the two agree.
CViewLayout ComputeViewLayout(const CRect& client, int lineHeight, int averageCharWidth, CSize icon,
                              ScreenClass screen) {
    const int L = client.left;
    const int T = client.top;
    const int R = client.right;
    const int B = client.bottom;
    const int h = lineHeight;
    const int g = h / 2;
    const int b = BUTTON_COLUMN_CHARS * averageCharWidth;
    const int e = 3 * h / 2;
    const int m = R / 2;
    const int w = m - 3 * g - b;
    const int t = 2 * g + e;
    const int u = B - T - 2 * g - g / 2 - 7 * h;
    const int x1 = L + 2 * g + w;
    const int x2 = m + 2 * g + w;
    const int v = screen == SCREEN_SMALL ? u + g / 3 : u;

    CViewLayout layout;
    layout.mealSelector = {L + g, g, L + g + w, T + 9 * h};
    layout.groupSelector = {m + g, g, m + g + w, T + 32 * h};
    layout.searchEdit = {m + g, g, m + g + w, g + e};
    layout.mealList = {L + g, t, L + g + w, u};
    layout.foodList = {m + g, t, m + g + w, u};
    layout.deleteButton = {x1, t, x1 + b, t + 2 * h};
    layout.amountEdit = {x1, u - 2 * h - g - e, x1 + b, u - 2 * h - g};
    layout.amountOkButton = {x1, u - 2 * h, x1 + b, u};
    layout.eatButton = {x2, t, x2 + b, t + 2 * h};
    layout.normalButton = {x2, g};
    layout.reverseButton = {x2 + icon.cx, g};
    layout.sortUpButton = {x2, v - icon.cy};
    layout.sortDownButton = {x2 + icon.cx, v - icon.cy};
    layout.panel = ComputePanelLayout(client, lineHeight);
    layout.client = client;
    return layout;
}
