// SPDX-License-Identifier: MIT
#pragma once

#include "exchange/JsonWriter.h"
#include "core/PlnDoc.h"

// The object `show --json` writes for a day: every meal with its entries and totals, then the
// day's totals and calorie shares.
void WriteDayJson(CJsonWriter& json, const CPlnDoc& doc);
