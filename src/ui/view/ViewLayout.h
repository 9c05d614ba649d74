// SPDX-License-Identifier: MIT
#pragma once

#include "analysis/PanelLayout.h"
#include "analysis/Surface.h"

// Screens below 480 pixels high are small, from 600 large, above 600 very large; layouts and
// button faces are chosen by these classes.
enum ScreenClass { SCREEN_SMALL, SCREEN_MEDIUM, SCREEN_LARGE, SCREEN_VERY_LARGE };

ScreenClass ClassifyScreen(int screenHeight);

// Where the day view's controls go, computed once from the first day window and shared by all.
// Bitmap buttons are placed by their top left corner and take the size of their faces; the
// Global and Local buttons share the places of Normal and Reverse.
struct CViewLayout {
    CRect mealSelector;  // includes the dropped-down list
    CRect groupSelector; // likewise
    CRect searchEdit;
    CRect mealList;
    CRect foodList;
    CRect deleteButton;
    CRect amountEdit;
    CRect amountOkButton;
    CRect eatButton;
    CPoint normalButton;
    CPoint reverseButton;
    CPoint sortUpButton;
    CPoint sortDownButton;
    CPanelLayout panel;
    CRect client; // the client rectangle it was computed for
};

// `client` is the maximised day window's client rectangle, `lineHeight` the font's character
// height plus external leading, `icon` the size of the system's standard icon.
CViewLayout ComputeViewLayout(const CRect& client, int lineHeight, int averageCharWidth, CSize icon,
                              ScreenClass screen);
