// SPDX-License-Identifier: MIT
#pragma once

#include "core/FileLock.h"
#include "core/PlnDoc.h"

#include <span>
#include <string>
#include <vector>

// Holds the day's lock from reading it to renaming the new day over it, so that two commands
// changing one day take turns; waits FileLockWait(), then fails as bad input.
CFileLock LockDay(const std::string& path);

// Saves the day while the caller holds its lock. In a folder that takes no new file the day is
// written over in place only with `inPlace` (--in-place): a kill during that write damages it.
// A new diary day is `isPrivate`: readable by the user alone.
void SaveDay(const std::string& path, const CPlnDoc& doc, bool inPlace, bool isPrivate = false);

// Replaces the file at `path` with `bytes` through the program's one write path.
void WriteOutputFile(const std::string& path, std::span<const uint8_t> bytes);

// An output that is one of the input days would destroy it: a misuse, refused before any work.
void RefuseOutputOverInputs(const std::string& output, const std::vector<std::string>& inputs);
