#pragma once

#include "cli/JsonWriter.h"
#include "core/NutrientDetails.h"

#include <ostream>
#include <string>

// "details": {key: amount or null} of one food or entry.
void WriteDetailsJson(CJsonWriter& json, const CNutrientDetails& details);
// "details" of a total, null where no entry knew the value, and "details_unknown": the keys
// that some entry lacked, so the total is only a lower bound.
void WriteDetailTotalsJson(CJsonWriter& json, const CDetailTotals& totals);

// "Water 88.3 g, Fibre unknown, ..." of one food or entry.
std::string DetailText(const CNutrientDetails& details);
// The same of a total, with "at least" where some entries lacked the value.
std::string DetailTotalsText(const CDetailTotals& totals);

// The CSV header of the values (their keys) and a row's cells, empty where unknown.
std::string DetailCsvHeader();
std::string DetailCsvCells(const CNutrientDetails& details);
