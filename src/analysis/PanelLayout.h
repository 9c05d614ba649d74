// SPDX-License-Identifier: MIT
#pragma once

#include "analysis/Surface.h"

#include <array>

constexpr int PANEL_COLUMN_COUNT = 6; // Nutrient, Food, Meal, Day, % RDA, Unit
constexpr int PANEL_ROW_COUNT = 5;    // weight, energy, protein, carbohydrate, total fat
constexpr int PANEL_VALUE_COLUMN_COUNT = 3;

enum PanelValueColumn { PANEL_FOOD = 0, PANEL_MEAL = 1, PANEL_DAY = 2 };

// The analysis panel's rectangles, computed once from the first day window's client rectangle
// and the line height of its font, and shared by every day window.
struct CPanelLayout {
    int nLineHeight = 0; // H
    int nHalfLine = 0;   // h
    int nTop = 0;        // top0
    int nColumnWidth = 0;
    CRect panel;
    std::array<CRect, PANEL_COLUMN_COUNT> columnBox;
    std::array<CRect, PANEL_COLUMN_COUNT> columnBody;
    std::array<CRect, PANEL_ROW_COUNT> labelRect;
    std::array<std::array<CRect, PANEL_VALUE_COLUMN_COUNT>, PANEL_ROW_COUNT> valueRect;
    std::array<CRect, PANEL_ROW_COUNT> intakeBarRect;
    std::array<CRect, PANEL_ROW_COUNT> unitRect;
};

// `lineHeight` is the font's character height plus external leading.
CPanelLayout ComputePanelLayout(const CRect& client, int lineHeight);
