#pragma once

#include <cstdint>
#include <ostream>
#include <string_view>

// Comma-separated values as RFC 4180 quotes them: a field holding a comma or quote is put in
// quotes with its quotes doubled. Control characters, line breaks among them, show as U+FFFD.
// Rows end in a line feed, as the platform's tools expect.
class CCsvWriter {
public:
    explicit CCsvWriter(std::ostream& out) : m_out(out) {}

    CCsvWriter& Field(std::string_view text);
    CCsvWriter& Field(int64_t number);
    void EndRow();
    // A line of its own that starts with "# ", for what a table cannot say in its cells; readers
    // that know comments skip it.
    void Comment(std::string_view text);

private:
    void Separate();

    std::ostream& m_out;
    bool m_bRowStarted = false;
};
