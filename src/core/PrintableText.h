// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

// Text as it may go to a terminal, a spreadsheet, a window title or a message: each control
// character (C0, DEL and C1), each bidirectional embedding, override and isolate (U+202A to
// U+202E, U+2066 to U+2069), and each invalid UTF-8 sequence becomes U+FFFD, so that no name
// of a file or food can move the cursor, recolour the terminal or turn the text around. The
// characters in `keep` (ASCII controls only) pass unchanged, for a writer that makes them safe
// itself, as CSV does by quoting a cell with a line break.
std::string PrintableText(std::string_view text, std::string_view keep = {});
