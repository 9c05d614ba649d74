// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// One record of a CSV file and its row number as a spreadsheet shows it (the header is row 1).
struct CCsvRecord {
    int nRow = 0;
    std::vector<std::string> cells;
};

struct CCsvTable {
    std::vector<CCsvRecord> records;
    int nOpenQuoteRow = 0; // the row whose quoted cell never closes, 0 when none
};

// RFC 4180 records: cells in quotes may hold commas, doubled quotes and line breaks; lines end
// in LF or CRLF; lines holding nothing are left out. Each cell has the writer's guard taken off
// (UnguardCell).
CCsvTable ReadCsv(std::string_view text);

// The CSV writer puts an apostrophe before a cell that begins with = + - @, a tab or a carriage
// return, so that a spreadsheet shows it as text instead of running it; this takes it off again.
std::string UnguardCell(std::string cell);
