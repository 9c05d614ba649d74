// SPDX-License-Identifier: MIT
#include "exchange/DataFiles.h"

#include "settings/DiaryFolder.h"

#include <algorithm>
#include <filesystem>

namespace fs = std::filesystem;

std::vector<CDiaryDate> DiaryDates() {
    std::vector<CDiaryDate> dates;
    std::error_code ec;
    // With the error code overload a folder that cannot be opened gives an empty range, so the
    // result is an empty list.
    for (const fs::directory_entry& entry : fs::directory_iterator(DefaultDiaryFolder(), ec)) {
        if (!entry.is_regular_file(ec) || entry.path().extension() != ".mw4")
            continue;
        // Files whose stem is not an ISO date are passed over.
        if (const auto date = ParseIsoDate(entry.path().stem().string()))
            dates.push_back(*date);
    }
    std::sort(dates.begin(), dates.end());
    return dates;
}
