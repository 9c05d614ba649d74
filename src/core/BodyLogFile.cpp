// SPDX-License-Identifier: MIT
#include "core/BodyLogFile.h"

#include "core/BodyStrings.h"
#include "core/DayFile.h"
#include "core/FileLock.h"
#include "core/Strings.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

// Edits the body log on disk as one locked read, change and write, undoes such a change, and turns
// the outcomes into text for the user. ChangeBodyLog stops at the first stage that fails, and each
// stage reports through its own member of the result: locking and writing share `write`, reading
// has `read`, and a refused change has `eError`. BodyLogMessage later picks the text from those
// same members. RestoreBodyLog takes the lock again for itself, so time may pass between a change
// and its undo.
CBodyLogWriteResult ChangeBodyLog(const std::string& path,
                                  const std::function<EBodyError(CBodyLog&)>& change,
                                  const CWriteOptions& options) {
    CBodyLogWriteResult result;
    CFileLock lock;
    if (result.write = lock.Acquire(path); !result.write.Ok())
        return result;
    result.read = ReadBodyLogFile(path);
    if (!result.read.bOk)
        return result;
    result.log = CBodyLog(result.read.strBytes);
    // The change works on the log in memory, so a refusal leaves the file untouched.
    if (result.eError = change(result.log); result.eError != EBodyError::None)
        return result;
    const std::string bytes = result.log.GetBytes();
    const auto* data = reinterpret_cast<const uint8_t*>(bytes.data());
    // The body log is health data: a new one is the user's alone.
    CWriteOptions privateOptions = options;
    privateOptions.bPrivate = true;
    result.write = WriteWholeFile(path, {data, bytes.size()}, privateOptions);
    return result;
}

CWriteResult RestoreBodyLog(const std::string& path, const CBodyLogRead& before,
                            const CFileStamp& expected) {
    CFileLock lock;
    if (const CWriteResult locked = lock.Acquire(path); !locked.Ok())
        return locked;
    // Compared only once the lock is held. If the file has changed since, the undo is refused,
    // because putting the old bytes back would wipe out the later change.
    if (!(ReadFileStamp(path) == expected))
        return CWriteResult::Failed(EWriteError::Changed);
    if (!before.stamp.bExists) {
        if (unlink(path.c_str()) != 0)
            return CWriteResult::Failed(EWriteError::System, errno);
        return {};
    }
    const auto* data = reinterpret_cast<const uint8_t*>(before.strBytes.data());
    return WriteWholeFile(path, {data, before.strBytes.size()});
}

// The error must not be None: Date (1) gives 27701 and NoEntry (8) gives 27708, but None would
// give 27700, the text for unreadable lines.
std::string BodyErrorMessage(EBodyError error) {
    return std::string(
        GetString(static_cast<uint16_t>(IDS_BODY_ERROR_FIRST + static_cast<int>(error) - 1)));
}

std::string BodyReadMessage(const CBodyLogRead& read, const std::string& path) {
    if (read.bNotRegular)
        return WriteFailureMessage(CWriteResult::Failed(EWriteError::NotRegular), path);
    return FormatString(IDS_BODY_READ_FAILED, {path, std::strerror(read.nErrno)});
}

std::string BodyLogMessage(const CBodyLogWriteResult& result, const std::string& path) {
    // `write` comes first because a failed lock is stored there, before anything has been read.
    if (!result.write.Ok())
        return WriteFailureMessage(result.write, path);
    if (!result.read.bOk)
        return BodyReadMessage(result.read, path);
    if (result.eError != EBodyError::None)
        return BodyErrorMessage(result.eError);
    return {};
}

std::string UnreadableLinesMessage(const CBodyLog& log, const std::string& path) {
    const std::vector<size_t> lines = log.GetUnreadableLines();
    if (lines.empty())
        return {};
    std::string numbers;
    for (const size_t line : lines)
        numbers += (numbers.empty() ? "" : ", ") + std::to_string(line);
    return FormatString(IDS_BODY_UNREADABLE_LINES, {path, numbers});
}
