#pragma once

#include <cstdint>
#include <ostream>
#include <string_view>

// Comma-separated values as RFC 4180 quotes them: a field holding a comma, quote or line break
// is put in quotes with its quotes doubled. Rows end in a line feed, as the platform's tools
// expect.
class CCsvWriter {
public:
    explicit CCsvWriter(std::ostream& out) : m_out(out) {}

    CCsvWriter& Field(std::string_view text);
    CCsvWriter& Field(int64_t number);
    void EndRow();

private:
    void Separate();

    std::ostream& m_out;
    bool m_bRowStarted = false;
};
