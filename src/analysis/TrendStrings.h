// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

// Texts of the trends chart, shared by its drawing and the words it is read in.
constexpr uint16_t IDS_TREND_AVERAGE = 26302;   // "Average of %1 of %2 days"
constexpr uint16_t IDS_TREND_WEEKS = 26303;     // "Weeks, Monday to Sunday"
constexpr uint16_t IDS_TREND_LINE = 26304;      // "%1: %2"
constexpr uint16_t IDS_TREND_NO_DAYS = 26305;   // "%1: no days"
constexpr uint16_t IDS_TREND_REFERENCE = 26306; // "Reference intake"
constexpr uint16_t IDS_TREND_PREFERRED = 26307; // "Preferred range"
constexpr uint16_t IDS_TREND_CALORIES = 26308;  // "%1 Cal"
constexpr uint16_t IDS_TREND_GRAMS = 26309;     // "%1 g"
constexpr uint16_t IDS_TREND_PERCENT = 26310;   // "%1%"
constexpr uint16_t IDS_TREND_MACROS = 26311;    // "%1 / %2 / %3"
constexpr uint16_t IDS_TREND_EMPTY = 26312;     // "No day of these has a file."
