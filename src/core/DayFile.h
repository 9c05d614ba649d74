// SPDX-License-Identifier: MIT
#pragma once

#include "core/PlnDoc.h"
#include "core/SafeWrite.h"

#include <optional>
#include <string>

// The outcome of loading or saving a day: on failure the text for the message box.
struct CDayFileResult {
    bool bOk = true;
    std::string strMessage;
    // Why a save failed, so a caller can ask about writing in place or over a changed file.
    EWriteError eWrite = EWriteError::None;
    // The file as it was read or as the save left it.
    CFileStamp stamp;
};

// Replaces the document's six meals with the file's; on failure the document is left as it was.
// Path, title and modified mark are the caller's. Anything but a regular file is refused unread.
CDayFileResult LoadDayFile(const std::string& path, CPlnDoc& doc);
// The same from a descriptor open for reading, such as standard input, left open; `name` stands
// for it in the message.
CDayFileResult ReadDayFile(int fd, const std::string& name, CPlnDoc& doc);

// Writes a temporary file beside the day and renames it over the day, so that a failed save
// leaves the old file as it was. The caller holds the day's CFileLock when it read the day
// first; in a folder that takes no new file the day is written in place only when the options
// allow it.
CDayFileResult SaveDayFile(const std::string& path, const CPlnDoc& doc,
                           const CWriteOptions& options = CWriteOptions());

// Saves under the day's lock, refusing when the file is no longer the one `expected` describes.
CDayFileResult SaveDayFileChecked(const std::string& path, const CPlnDoc& doc,
                                  const std::optional<CFileStamp>& expected,
                                  const CWriteOptions& options = CWriteOptions());

// The message for a failed write of `path`.
std::string WriteFailureMessage(const CWriteResult& result, const std::string& path);
