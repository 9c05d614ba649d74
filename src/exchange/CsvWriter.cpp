// SPDX-License-Identifier: MIT
#include "exchange/CsvWriter.h"

#include "core/PrintableText.h"

#include <string>

namespace {

// What a spreadsheet takes as the start of a formula, and the controls it skips before one.
constexpr std::string_view FORMULA_STARTS = "=+-@\t\r";
// Controls a quoted cell keeps as they are.
constexpr std::string_view QUOTED_CONTROLS = "\t\r\n";
// A lone carriage return is listed too, since readers may take it for a line end.
constexpr std::string_view NEEDS_QUOTES = ",\"\t\r\n";

} // namespace

void CCsvWriter::Separate() {
    if (m_bRowStarted)
        m_out << ',';
    m_bRowStarted = true;
}

void CCsvWriter::Quoted(std::string_view text) {
    // Plain text goes out bare; else quotes are doubled, so a"b becomes "a""b".
    if (text.find_first_of(NEEDS_QUOTES) == std::string_view::npos) {
        m_out << text;
        return;
    }
    m_out << '"';
    for (const char c : text) {
        m_out << c;
        if (c == '"')
            m_out << '"';
    }
    m_out << '"';
}

CCsvWriter& CCsvWriter::Field(std::string_view raw) {
    Separate();
    // The text is made printable before its first character is tested, so the guard is decided on
    // what is really written: =A1 becomes '=A1.
    std::string text = PrintableText(raw, QUOTED_CONTROLS);
    if (!text.empty() && FORMULA_STARTS.find(text.front()) != std::string_view::npos)
        text.insert(text.begin(), '\'');
    Quoted(text);
    return *this;
}

CCsvWriter& CCsvWriter::Field(int64_t number) {
    Separate();
    m_out << number;
    return *this;
}

// Skips the apostrophe guard, so "-1.5" stays a number in a spreadsheet.
CCsvWriter& CCsvWriter::Number(std::string_view formatted) {
    Separate();
    Quoted(formatted);
    return *this;
}

void CCsvWriter::EndRow() {
    m_out << '\n';
    m_bRowStarted = false;
}

void CCsvWriter::Comment(std::string_view text) {
    // Ends a row still open, so that the comment does not land in its last cell.
    if (m_bRowStarted)
        EndRow();
    m_out << "# " << PrintableText(text) << '\n';
}
