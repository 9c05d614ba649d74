// SPDX-License-Identifier: MIT
#pragma once

#include "core/BodyLog.h"
#include "core/SafeWrite.h"

#include <functional>
#include <optional>
#include <string>

// The log file as read whole; a missing file reads as an empty log.
using CBodyLogRead = CUserFileRead;

inline CBodyLogRead ReadBodyLogFile(const std::string& path) {
    return ReadUserFile(path);
}

struct CBodyLogWriteResult {
    EBodyError eError = EBodyError::None; // the change itself was refused
    CBodyLogRead read;                    // the file as it was before the change
    CWriteResult write;                   // the file as the change left it
    CBodyLog log;                         // the log as written

    bool Ok() const { return eError == EBodyError::None && read.bOk && write.Ok(); }
};

// Holding the file's lock from the read to the write, so that a second writer waits instead of
// losing one of the two changes: reads the log, lets `change` edit it and writes it when the
// change is accepted (None). The log's folder must exist.
CBodyLogWriteResult ChangeBodyLog(const std::string& path,
                                  const std::function<EBodyError(CBodyLog&)>& change,
                                  const CWriteOptions& options = CWriteOptions());

// Undoes a change: puts back the bytes a read returned (`before`), or removes the file when
// there was none, while the file is still the one the change left (`expected`).
CWriteResult RestoreBodyLog(const std::string& path, const CBodyLogRead& before,
                            const CFileStamp& expected);

// Why a change, a read or a write of the log at `path` failed; empty when none did.
std::string BodyLogMessage(const CBodyLogWriteResult& result, const std::string& path);
std::string BodyErrorMessage(EBodyError error);
std::string BodyReadMessage(const CBodyLogRead& read, const std::string& path);
// The lines the log could not read, named for the user; empty when there are none.
std::string UnreadableLinesMessage(const CBodyLog& log, const std::string& path);
