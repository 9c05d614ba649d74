// SPDX-License-Identifier: MIT
#pragma once

#include "core/DayFile.h"
#include "core/DiaryDate.h"
#include "core/FileLock.h"
#include "core/PlnDoc.h"

#include <optional>
#include <string>
#include <vector>

// A day argument that stands for standard input (or, for an output, standard output).
constexpr const char* STANDARD_STREAM = "-";

// A day a command names: a day file, which for a day of the diary comes with its date.
struct CDayArgument {
    std::string strPath;
    std::optional<CDiaryDate> date;
};

// "-" is standard input. An existing path wins, so that a file named "today" stays a file.
// Otherwise "YYYY-MM-DD", "today" or "yesterday" is that day of the diary, and any other word
// without a '.' or a '/' is refused as a bad date; the rest are paths.
CDayArgument ResolveDayArgument(const std::string& argument);

// What a missing day file means to a command: to those that write the day an empty day to fill,
// to those that read it an error. A diary day without a file is empty to every command.
enum class CMissingDay { Refused, Empty };

// The day's meals, read from standard input for "-". An unreadable file is an input error.
CPlnDoc LoadDayArgument(const CDayArgument& day, CMissingDay missing = CMissingDay::Refused);
// The same for a command that goes on past an unreadable day: the result says what failed.
CDayFileResult LoadDayArgument(const CDayArgument& day, CPlnDoc& doc);
// Takes the day's lock for a read, change and save, making the diary folder first for a diary
// day so that the lock has a folder to be taken in. An input error when it fails.
CFileLock LockDayArgument(const CDayArgument& day);
// Saves the day while the caller holds its lock; `inPlace` as SaveDay takes it.
void SaveDayArgument(const CDayArgument& day, const CPlnDoc& doc, bool inPlace);

// The name a report row or a printout gives the day: the ISO date for a diary day, else the
// file's name.
std::string DayArgumentName(const CDayArgument& day);

// Every date of the range from `from` to `to`, or of the `last` days ending today, in order.
// Empty when neither form is given; a usage error when both are or one end is missing, an input
// error for a bad date or count.
std::vector<CDiaryDate> ResolveDayRange(const std::optional<std::string>& from,
                                        const std::optional<std::string>& to,
                                        const std::optional<std::string>& last);
