// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

// Texts of the personal food window and its dialogs.
constexpr uint16_t IDS_PERSONAL_WINDOW_TITLE = 26922;
constexpr uint16_t IDS_PERSONAL_ADD = 26923;
constexpr uint16_t IDS_PERSONAL_EDIT = 26924;
constexpr uint16_t IDS_PERSONAL_REMOVE = 26925;
constexpr uint16_t IDS_PERSONAL_RECIPE = 26926;
constexpr uint16_t IDS_PERSONAL_CLOSE = 26927;
// Column headers: number, name, the five values in nutrient order, group, details.
constexpr uint16_t IDS_PERSONAL_COLUMN_FIRST = 26928;
constexpr uint16_t IDS_PERSONAL_ADD_TITLE = 26937;
constexpr uint16_t IDS_PERSONAL_EDIT_TITLE = 26938;
constexpr uint16_t IDS_PERSONAL_NAME_LABEL = 26939;
// Labels of the five values, in nutrient order.
constexpr uint16_t IDS_PERSONAL_VALUE_LABEL_FIRST = 26940;
constexpr uint16_t IDS_PERSONAL_GROUP_LABEL = 26945;
constexpr uint16_t IDS_PERSONAL_DETAILS_LABEL = 26946;
constexpr uint16_t IDS_PERSONAL_NO_GROUP = 26947;
constexpr uint16_t IDS_RECIPE_TITLE = 26948;
constexpr uint16_t IDS_RECIPE_SERVINGS_LABEL = 26949;
constexpr uint16_t IDS_PERSONAL_ASK_REMOVE = 26950; // %1 the food's name
constexpr uint16_t IDS_RECIPE_SAVED = 26951;        // %1 the name, %2 the food number
constexpr uint16_t IDS_PERSONAL_DETAILS_HINT = 26952;
