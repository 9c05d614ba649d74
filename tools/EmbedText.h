// SPDX-License-Identifier: MIT
#pragma once

// What the build-time generators share: reading their CSV resources and writing C++ text.
#include <string>
#include <vector>

// Stops the build with the file, line and reason.
[[noreturn]] void Fail(const std::string& file, int line, const std::string& why);
std::string StripLineEnd(std::string line);
// RFC 4180 fields: a quoted field may hold commas and doubled quotes.
std::vector<std::string> SplitCsv(const std::string& line, const std::string& file, int lineNo);
// A C++ string literal of the text.
std::string CppString(const std::string& text);
