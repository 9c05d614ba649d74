#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Text for a terminal or a spreadsheet: control characters (C0, DEL and C1) become U+FFFD, so
// a name from the personal list cannot move the cursor, change colours or end a CSV field.
std::string PrintableText(std::string_view text);

// Length of the valid UTF-8 sequence starting at text[i], or 0 when it is not one.
size_t Utf8SequenceLength(std::string_view text, size_t i);
bool IsValidUtf8(std::string_view text);
