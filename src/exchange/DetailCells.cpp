// SPDX-License-Identifier: MIT
#include "exchange/DetailCells.h"

// Writes the detail columns of a CSV table; header and cells walk the same index order, so an
// unknown value still takes an empty cell.
void WriteDetailCsvHeader(CCsvWriter& csv) {
    for (int d = 0; d < DETAIL_COUNT; ++d)
        csv.Field(GetDetailInfo(d).pszKey);
}

void WriteDetailCsvCells(CCsvWriter& csv, const CNutrientDetails& details) {
    for (int d = 0; d < DETAIL_COUNT; ++d) {
        if (!details.IsKnown(d)) {
            csv.Field("");
            continue;
        }
        csv.Number(FormatDetailNumber(details.Get(d)));
    }
}
