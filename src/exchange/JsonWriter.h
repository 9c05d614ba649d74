// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

// Compact JSON for scripts: keys and values in the order they are written. Text that is not
// valid UTF-8 (a personal food list may hold any bytes) is written with U+FFFD in its place.
class CJsonWriter {
public:
    CJsonWriter() = default;
    // Writes into `out` as it goes, a block at a time, so that a long document is never held
    // whole; Finish() ends it.
    explicit CJsonWriter(std::ostream& out) : m_pOut(&out) {}

    CJsonWriter& BeginObject();
    CJsonWriter& EndObject();
    CJsonWriter& BeginArray();
    CJsonWriter& EndArray();
    CJsonWriter& Key(std::string_view key);
    CJsonWriter& Value(int64_t value);
    CJsonWriter& Value(bool value);
    CJsonWriter& Value(double value);
    // Numbers are the shortest decimal that reads back as the same value in its own precision,
    // so 2.1f is written 2.1 rather than as the double it widens to.
    CJsonWriter& Value(float value);
    CJsonWriter& Value(std::string_view value);
    CJsonWriter& Value(const char* value) { return Value(std::string_view(value)); }
    CJsonWriter& Null();
    // A number already in JSON's decimal form, such as "0.23", written as it is.
    CJsonWriter& Decimal(std::string_view digits);

    // The document with a closing line feed.
    std::string Text() const { return m_strOut + "\n"; }
    // The streamed document's rest and its closing line feed.
    void Finish();

private:
    void BeforeValue();
    void FlushFullBlock();
    void String(std::string_view text);
    template <typename T> void Number(T value);

    std::ostream* m_pOut = nullptr;
    std::string m_strOut;
    std::vector<bool> m_bFirstStack; // per open container: nothing written into it yet
    bool m_bAfterKey = false;
};
