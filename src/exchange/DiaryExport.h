// SPDX-License-Identifier: MIT
#pragma once

#include "core/DiaryDate.h"
#include "core/Energy.h"

#include <functional>
#include <string>
#include <vector>

// Entries: one CSV row per eaten entry. Days: one CSV row per day with its totals. Json: the
// days' entries with the personal list and the body log, which import reads back whole.
enum class EExportFormat { Entries, Days, Json };

struct CExportResult {
    std::string strText;
    int nDays = 0;                     // days written
    std::vector<std::string> problems; // days left out because their files cannot be read
    bool bCancelled = false;
};

// The days of `dates` that have a file in the diary folder, in the format. Energies of the CSVs
// are kJ with that unit (their header names energy_kj); JSON keeps Calories. `progress` is
// called after each day with the count done and the count in all; false cancels.
CExportResult ExportDiary(const std::vector<CDiaryDate>& dates, EExportFormat format,
                          EEnergyUnit unit, const std::string& listPath,
                          const std::function<bool(int, int)>& progress = {});
