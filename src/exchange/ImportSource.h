// SPDX-License-Identifier: MIT
#pragma once

#include "core/Nutrients.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The four values a row may give for a food the program does not know: energy, protein,
// carbohydrate and fat, in that order.
constexpr int IMPORT_VALUE_COUNT = 4;

// A row of an import as its file gives it, before it is matched to a food: each cell as text.
struct CImportRow {
    int nRow = 0;
    std::string strDate;
    std::string strMeal;
    std::string strFood;
    std::string strName;
    std::optional<std::string> grams;
    std::optional<std::string> amount;
    std::array<std::optional<std::string>, IMPORT_VALUE_COUNT> values;
    bool bEnergyKilojoules = false; // the energy cell came from an energy_kj column
    bool bShort = false;            // fewer cells than the header names
};

// What a file to import holds: the rows of entries, and for the program's own JSON export the
// dates of all its days (empty ones too), its personal list's lines and its body log's lines.
struct CImportSource {
    std::string strError; // the whole file is refused: the message
    bool bExport = false; // the program's own JSON: food numbers are those of `personal`
    std::vector<CImportRow> rows;
    std::vector<std::string> dayDates;
    std::vector<std::string> personal;
    std::vector<std::string> body;
};

// Reads a JSON diary export or a CSV with a header line naming its columns (any order and case:
// date, meal, food or name, grams or amount, and optionally energy or energy_kj, protein,
// carbohydrate and fat). The bytes must be UTF-8; a byte-order mark is skipped.
CImportSource ReadImportSource(std::string_view bytes);
