// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

// Texts of finding any food and of adopting USDA foods (resources/strings/catalogue.tsv).
constexpr uint16_t IDS_USDA_NO_VALUES = 27500;    // %1 the long description
constexpr uint16_t IDS_USDA_NO_MEASURE = 27501;   // %1 the long description, %2 the measure
constexpr uint16_t IDS_USDA_NO_FOOD = 27502;      // %1 the number
constexpr uint16_t IDS_USDA_LIST_FAILED = 27503;  // %1 the long description, %2 why
