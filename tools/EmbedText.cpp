// SPDX-License-Identifier: MIT
#include "EmbedText.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>

// Text helpers for the generators: input lines are trimmed and split into fields, and finished
// text is turned into C++ literals. Errors do not return to the caller; they print the place and
// reason and exit with status 1, so code after a failed check can rely on it.
[[noreturn]] void Fail(const std::string& file, int line, const std::string& why) {
    std::cerr << file << ":" << line << ": " << why << "\n";
    std::exit(1);
}

// getline leaves the carriage return of a CRLF ending in place; one is removed here.
std::string StripLineEnd(std::string line) {
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return line;
}

// RFC 4180 fields: a quoted field may hold commas and doubled quotes.
std::vector<std::string> SplitCsv(const std::string& line, const std::string& file, int lineNo) {
    std::vector<std::string> fields;
    std::string field;
    size_t i = 0;
    // Each pass reads one field. A comma at the end starts another pass, so "a,b," gives three
    // fields, the last one empty.
    while (true) {
        field.clear();
        // A quote is special only as the first character of a field.
        if (i < line.size() && line[i] == '"') {
            ++i;
            while (true) {
                if (i >= line.size())
                    Fail(file, lineNo, "unterminated quoted field");
                if (line[i] == '"') {
                    if (i + 1 < line.size() && line[i + 1] == '"') {
                        field += '"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                field += line[i++];
            }
            if (i < line.size() && line[i] != ',')
                Fail(file, lineNo, "text after a closing quote");
        } else {
            while (i < line.size() && line[i] != ',')
                field += line[i++];
        }
        fields.push_back(field);
        if (i >= line.size())
            break;
        ++i; // the comma
    }
    return fields;
}

std::string CppString(const std::string& text) {
    std::string out = "\"";
    // Unsigned, so that bytes from 0x80 up, as in UTF-8, are not taken for control characters
    // below.
    for (unsigned char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\t') {
            out += "\\t";
        } else if (c < 0x20) {
            char buf[8];
            // Always three octal digits, the most such an escape takes, so a digit that follows in
            // the text is not drawn into it.
            std::snprintf(buf, sizeof buf, "\\%03o", c);
            out += buf;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + "\"";
}

