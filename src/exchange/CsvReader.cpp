// SPDX-License-Identifier: MIT
#include "exchange/CsvReader.h"

// Splits CSV text into records in one pass over its characters, with a flag for being inside
// quotes. Each finished cell passes through UnguardCell, which removes the apostrophe only where a
// guarded character follows: '=1 becomes =1, while 'tis keeps its apostrophe.
std::string UnguardCell(std::string cell) {
    static constexpr std::string_view GUARDED = "=+-@\t\r";
    if (cell.size() >= 2 && cell[0] == '\'' && GUARDED.find(cell[1]) != std::string_view::npos)
        cell.erase(0, 1);
    return cell;
}

CCsvTable ReadCsv(std::string_view text) {
    CCsvTable table;
    CCsvRecord record;
    std::string cell;
    int row = 1;
    bool quoted = false;
    bool lineHasText = false;
    const auto endCell = [&] {
        record.cells.push_back(UnguardCell(std::move(cell)));
        cell.clear();
    };
    const auto endRecord = [&] {
        endCell();
        if (lineHasText) {
            record.nRow = row;
            table.records.push_back(std::move(record));
        }
        record = CCsvRecord();
        lineHasText = false;
        ++row;
    };
    int quoteRow = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            if (c != '"')
                cell += c;
            else if (i + 1 < text.size() && text[i + 1] == '"')
                cell += text[++i];
            else
                quoted = false;
            continue;
        }
        if (c == '"') {
            quoted = true;
            quoteRow = row;
            lineHasText = true;
        } else if (c == ',') {
            endCell();
            lineHasText = true;
        } else if (c == '\n' || (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) {
            i += c == '\r' ? 1 : 0;
            endRecord();
        } else {
            cell += c;
            lineHasText = true;
        }
    }
    // The unfinished record is dropped; the caller learns the row where the quote opened.
    if (quoted) {
        table.nOpenQuoteRow = quoteRow;
        return table;
    }
    if (lineHasText)
        endRecord();
    return table;
}
