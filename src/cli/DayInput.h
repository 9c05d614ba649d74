#pragma once

#include "core/DayFile.h"

#include <string>

// A day argument: a file, or "-" for standard input.
constexpr const char* STANDARD_STREAM = "-";

CDayFileResult LoadDayArgument(const std::string& path, CPlnDoc& doc);
// The same, throwing CInputError with the message when the day cannot be read.
CPlnDoc LoadDayArgument(const std::string& path);
// The name a day goes by in a printed title or a report row: the file's name, or "-".
std::string DayArgumentName(const std::string& path);
