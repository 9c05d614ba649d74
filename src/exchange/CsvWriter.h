// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <ostream>
#include <string_view>

// The program's one writer of comma-separated values, for the command line and the windows
// alike. A cell holding a comma, quote, tab or line break is quoted as RFC 4180 says, its quotes
// doubled, its text otherwise unaltered. A text cell that begins with =, +, -, @, tab or
// carriage return gets an apostrophe in front, so that a spreadsheet shows it rather than runs
// it as a formula; numbers the program writes itself (Field of a number, Number) are left as
// they are. Other control characters, bidirectional overrides and invalid UTF-8 show as U+FFFD.
// Rows end in a line feed, as the platform's tools expect.
class CCsvWriter {
public:
    explicit CCsvWriter(std::ostream& out) : m_out(out) {}

    CCsvWriter& Field(std::string_view text);
    CCsvWriter& Field(int64_t number);
    // A number the program formatted itself, such as "-1.5": written as it is.
    CCsvWriter& Number(std::string_view formatted);
    void EndRow();
    // A line of its own that starts with "# ", for what a table cannot say in its cells; readers
    // that know comments skip it.
    void Comment(std::string_view text);

private:
    void Separate();
    void Quoted(std::string_view text);

    std::ostream& m_out;
    bool m_bRowStarted = false;
};
