#include "exchange/DetailCells.h"

#include <cstdio>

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
        // Six significant digits: more than the data holds, without the noise of sums.
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "%.6g", details.Get(d));
        csv.Number(buffer);
    }
}
