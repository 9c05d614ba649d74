#include "exchange/CsvWriter.h"

#include "exchange/TextCells.h"

void CCsvWriter::Separate() {
    if (m_bRowStarted)
        m_out << ',';
    m_bRowStarted = true;
}

// Control characters (line breaks among them) are replaced first, so that no field can break a
// row or reach a terminal raw.
CCsvWriter& CCsvWriter::Field(std::string_view raw) {
    Separate();
    const std::string text = PrintableText(raw);
    if (text.find_first_of(",\"") == std::string::npos) {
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

void CCsvWriter::Comment(std::string_view text) {
    if (m_bRowStarted)
        EndRow();
    m_out << "# " << PrintableText(text) << '\n';
}
