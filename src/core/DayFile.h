#pragma once

#include "core/PlnDoc.h"

#include <cstddef>
#include <functional>
#include <string>
#include <sys/types.h>

// The outcome of loading or saving a day: on failure the text for the message box.
struct CDayFileResult {
    bool bOk = true;
    std::string strMessage;
};

// The system calls that put a saved day on disk, set to mkstemp, write, fsync, rename and access.
// Each behaves like the call it stands for (-1 and errno on failure), so tests can replace one to
// fail at a chosen point.
struct CDayFileOps {
    CDayFileOps();

    std::function<int(char* pattern)> MakeTemp;
    std::function<ssize_t(int fd, const void* data, size_t size)> Write;
    std::function<int(int fd)> Sync;
    std::function<int(const char* from, const char* to)> Rename;
    std::function<int(const char* path, int mode)> Access;
};

// Replaces the document's six meals with the file's; on failure the document is left as it was.
// Path, title and modified mark are the caller's.
CDayFileResult LoadDayFile(const std::string& path, CPlnDoc& doc);
// The same from a descriptor open for reading, such as standard input, left open; `name` stands
// for it in the message.
CDayFileResult ReadDayFile(int fd, const std::string& name, CPlnDoc& doc);

// Writes a temporary file beside the day and renames it over the day, so that a failed save
// leaves the old file as it was. A folder that takes no new file makes it write the day in place.
CDayFileResult SaveDayFile(const std::string& path, const CPlnDoc& doc,
                           const CDayFileOps& ops = CDayFileOps());
