// SPDX-License-Identifier: MIT
#pragma once

#include "core/NutrientDetails.h"
#include "exchange/CsvWriter.h"

// The CSV header fields of the values (their keys) and a row's cells, empty where unknown.
void WriteDetailCsvHeader(CCsvWriter& csv);
void WriteDetailCsvCells(CCsvWriter& csv, const CNutrientDetails& details);
