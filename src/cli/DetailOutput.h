// SPDX-License-Identifier: MIT
#pragma once

#include "core/NutrientDetails.h"
#include "exchange/CsvWriter.h"
#include "exchange/DetailCells.h"
#include "exchange/JsonWriter.h"

#include <ostream>
#include <string>

// An amount to the digits the text shows, in shortest form: 0.23 rather than 0.22999999999999998.
void WriteDetailValue(CJsonWriter& json, double amount);
// "details": {key: amount or null} of one food or entry.
void WriteDetailsJson(CJsonWriter& json, const CNutrientDetails& details);
// "details" of a total, null where no entry knew the value, and "details_unknown": the keys
// that some entry lacked, so the total is only a lower bound.
void WriteDetailTotalsJson(CJsonWriter& json, const CDetailTotals& totals);

// "Water 88.3 g, Fibre unknown, ..." of one food or entry.
std::string DetailText(const CNutrientDetails& details);
// The same of a total, with "at least" where some entries lacked the value.
std::string DetailTotalsText(const CDetailTotals& totals);

// A total's cells: its sums, empty where no entry knew the value, then the keys that some entries
// lacked, separated by spaces.
void WriteDetailTotalsCsvCells(CCsvWriter& csv, const CDetailTotals& totals);
// "water_g=729 fiber_g=>=20.5 sugars_g=unknown ...": a total's values as key=value words.
std::string DetailTotalsKeyText(const CDetailTotals& totals);
