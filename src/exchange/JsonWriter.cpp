// SPDX-License-Identifier: MIT
#include "exchange/JsonWriter.h"

#include "exchange/TextCells.h"

#include <charconv>
#include <cmath>

namespace {

// A streamed document is handed on in blocks of about this size.
constexpr size_t STREAM_BLOCK = 64 * 1024;

} // namespace

void CJsonWriter::FlushFullBlock() {
    // This runs before a value is appended, so the buffer may grow past the block size by the last
    // value and any closing brackets. Without a stream the whole text stays in m_strOut for
    // Text().
    if (m_pOut && m_strOut.size() >= STREAM_BLOCK) {
        *m_pOut << m_strOut;
        m_strOut.clear();
    }
}

// Needs the stream constructor, since m_pOut is null after the default one. Call it once the
// outermost container is closed.
void CJsonWriter::Finish() {
    *m_pOut << m_strOut << '\n';
    m_strOut.clear();
}

// Decides whether a comma is due. For {"a":1,"b":2}, key a finds the object's flag true and clears
// it, value 1 only uses up m_bAfterKey, and key b finds the flag false and writes the comma.
void CJsonWriter::BeforeValue() {
    FlushFullBlock();
    if (m_bAfterKey) {
        m_bAfterKey = false;
        return;
    }
    if (!m_bFirstStack.empty()) {
        if (!m_bFirstStack.back())
            m_strOut += ',';
        m_bFirstStack.back() = false;
    }
}

CJsonWriter& CJsonWriter::BeginObject() {
    BeforeValue();
    m_strOut += '{';
    m_bFirstStack.push_back(true);
    return *this;
}

CJsonWriter& CJsonWriter::EndObject() {
    m_strOut += '}';
    // Returns to the parent's flag, which was already cleared when this container began, so the
    // next sibling gets its comma.
    m_bFirstStack.pop_back();
    return *this;
}

CJsonWriter& CJsonWriter::BeginArray() {
    BeforeValue();
    m_strOut += '[';
    m_bFirstStack.push_back(true);
    return *this;
}

CJsonWriter& CJsonWriter::EndArray() {
    m_strOut += ']';
    m_bFirstStack.pop_back();
    return *this;
}

CJsonWriter& CJsonWriter::Key(std::string_view key) {
    BeforeValue();
    // Value() would run BeforeValue() a second time and write a stray comma.
    String(key);
    m_strOut += ':';
    m_bAfterKey = true;
    return *this;
}

CJsonWriter& CJsonWriter::Value(int64_t value) {
    BeforeValue();
    m_strOut += std::to_string(value);
    return *this;
}

CJsonWriter& CJsonWriter::Value(bool value) {
    BeforeValue();
    m_strOut += value ? "true" : "false";
    return *this;
}

// The shortest text that reads back as the same number.
template <typename T> void CJsonWriter::Number(T value) {
    BeforeValue();
    // JSON has no form for infinities or NaN.
    if (!std::isfinite(value)) {
        m_strOut += "null";
        return;
    }
    char buffer[32];
    // The shortest form of a double takes at most 24 characters, so the buffer cannot run out. No
    // terminator is written; result.ptr marks the end.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    m_strOut.append(buffer, result.ptr);
}

CJsonWriter& CJsonWriter::Value(double value) {
    Number(value);
    return *this;
}

// The digits go out unquoted and unchecked, so the caller must pass a complete JSON number.
CJsonWriter& CJsonWriter::Decimal(std::string_view digits) {
    BeforeValue();
    m_strOut += digits;
    return *this;
}

CJsonWriter& CJsonWriter::Null() {
    BeforeValue();
    m_strOut += "null";
    return *this;
}

CJsonWriter& CJsonWriter::Value(float value) {
    Number(value);
    return *this;
}

CJsonWriter& CJsonWriter::Value(std::string_view value) {
    BeforeValue();
    String(value);
    return *this;
}

void CJsonWriter::String(std::string_view text) {
    static const char HEX[] = "0123456789abcdef";
    m_strOut += '"';
    for (size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == '"' || c == '\\') {
            m_strOut += '\\';
            m_strOut += static_cast<char>(c);
        } else if (c < 0x20) {
            m_strOut += "\\u00";
            m_strOut += HEX[c >> 4];
            m_strOut += HEX[c & 0xF];
        } else if (c >= 0x80) {
            const size_t length = Utf8SequenceLength(text, i);
            if (length == 0) {
                // U+FFFD in UTF-8. Only one byte is skipped, so a cut-off E2 82 at the end gives
                // two of them.
                m_strOut += "\xEF\xBF\xBD";
                ++i;
            } else {
                m_strOut.append(text.substr(i, length));
                i += length;
            }
            continue;
        } else {
            m_strOut += static_cast<char>(c);
        }
        ++i;
    }
    m_strOut += '"';
}
