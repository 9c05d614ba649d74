/*
 * Builds rows field by field on the caller's stream: a shared flag makes each field after a row's
 * first put a comma before itself, until EndRow clears it.
 */
#include "cli/CsvWriter.h"

void CCsvWriter::Separate() {
    if (m_bRowStarted)
        m_out << ',';
    m_bRowStarted = true;
}

CCsvWriter& CCsvWriter::Field(std::string_view text) {
    Separate();
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) {
        m_out << text;
        return *this;
    }
    m_out << '"';
    for (char c : text) {
        m_out << c;
        if (c == '"')
            m_out << '"';
    }
    m_out << '"';
    return *this;
}

CCsvWriter& CCsvWriter::Field(int64_t number) {
    Separate();
    m_out << number;
    return *this;
}

void CCsvWriter::EndRow() {
    m_out << '\n';
    m_bRowStarted = false;
}
