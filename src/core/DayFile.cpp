// SPDX-License-Identifier: MIT
#include "core/DayFile.h"

#include "core/DayArchive.h"
#include "core/FrameworkStrings.h"
#include "core/SafetyStrings.h"
#include "core/Strings.h"
#include "core/WriteStrings.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// Leaves eWrite at None and the stamp at its default, so only the message tells what went wrong.
CDayFileResult Failure(uint16_t id, const std::string& path) {
    CDayFileResult result;
    result.bOk = false;
    result.strMessage = FormatString(id, {path});
    return result;
}

uint16_t ReadErrorMessage(int err) {
    switch (err) {
    case ENOENT:
    // ENOTDIR means that a part of the path before the last is no folder, so the file cannot exist
    // there.
    case ENOTDIR:
        return IDS_FILE_NOT_FOUND;
    case EACCES:
    case EPERM:
        return IDS_ACCESS_DENIED;
    case ELOOP:
        return IDS_LINK_LOOP;
    default:
        return IDS_READ_FAILED;
    }
}

uint16_t SystemErrorMessage(int err) {
    switch (err) {
    case ENOSPC:
    // A used-up quota is reported like a full disk.
    case EDQUOT:
        return IDS_DISK_FULL;
    case EACCES:
    case EPERM:
        return IDS_ACCESS_DENIED;
    case EROFS:
        return IDS_WRITE_READ_ONLY;
    case ELOOP:
        return IDS_LINK_LOOP;
    default:
        return IDS_WRITE_FAILED;
    }
}

uint16_t WriteErrorMessage(const CWriteResult& result) {
    // There is no default, so a compiler that checks switches over enums can point out a new
    // EWriteError left without a text. None and System leave the switch and are told by errno.
    switch (result.eError) {
    case EWriteError::NotRegular:
        return IDS_NOT_REGULAR_FILE;
    case EWriteError::ReadOnly:
        return IDS_WRITE_READ_ONLY;
    case EWriteError::NeedsInPlace:
        return IDS_ASK_WRITE_IN_PLACE;
    case EWriteError::Changed:
        return IDS_ASK_OVERWRITE_CHANGED;
    case EWriteError::Busy:
        return IDS_FILE_BUSY;
    case EWriteError::ForeignLink:
        return IDS_FOREIGN_LINK;
    case EWriteError::ForeignDanglingLink:
        return IDS_FOREIGN_DANGLING_LINK;
    case EWriteError::None:
    case EWriteError::System:
        break;
    }
    return SystemErrorMessage(result.nErrno);
}

// Bytes after the sixth meal are ignored, but only so many: a file larger than the largest day
// plus this is refused before it is read, whatever its first bytes say.
constexpr size_t TRAILING_BYTES_ALLOWED = size_t{64} << 10;
// With the header's figures this is 12 + 245737 = 245749 bytes for the largest day, plus 65536, so
// 311285.
constexpr size_t MAX_DAY_FILE_SIZE = MAX_DAY_ARCHIVE_SIZE + TRAILING_BYTES_ALLOWED;

// Reads at most one byte more than the largest day file, so a huge stream is refused, not held.
int ReadDayBytes(int fd, std::vector<uint8_t>& out) {
    return ReadUpTo(fd, MAX_DAY_FILE_SIZE + 1, out);
}

// A failure carries the write's error kind on to the caller next to the text; a success carries
// the stamp of the file as written.
CDayFileResult Saved(const CWriteResult& written, const std::string& path) {
    CDayFileResult result;
    if (!written.Ok()) {
        result.bOk = false;
        result.strMessage = WriteFailureMessage(written, path);
        result.eWrite = written.eError;
        return result;
    }
    result.stamp = written.stamp;
    return result;
}

} // namespace

std::string WriteFailureMessage(const CWriteResult& result, const std::string& path) {
    // When the write result names a path of its own, the message shows that one instead of the
    // path the caller asked for.
    const bool namesLink = !result.strPath.empty();
    return FormatString(WriteErrorMessage(result), {namesLink ? result.strPath : path});
}

// Without O_NONBLOCK a named pipe given as a day would wait for a writer for ever; a device or
// pipe is refused before a byte of it is read.
CDayFileResult LoadDayFile(const std::string& path, CPlnDoc& doc) {
    // O_CLOEXEC keeps the descriptor from programs started meanwhile, and O_NOCTTY keeps a
    // terminal given as the path from becoming the controlling one.
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0)
        return Failure(ReadErrorMessage(errno), path);
    struct stat st {};
    // Opening a folder for reading succeeds, so it is caught here and reported as a failed read,
    // while a pipe, a device or an oversized file counts as an unexpected format.
    const bool unreadable = fstat(fd, &st) != 0 || S_ISDIR(st.st_mode);
    if (unreadable || !S_ISREG(st.st_mode) ||
        static_cast<uint64_t>(st.st_size) > MAX_DAY_FILE_SIZE) {
        close(fd);
        return Failure(unreadable ? IDS_READ_FAILED : IDS_UNEXPECTED_FILE_FORMAT, path);
    }
    CDayFileResult result = ReadDayFile(fd, path, doc);
    close(fd);
    // The stamp comes from the fstat made before reading, on the same descriptor. It therefore
    // describes the file that was opened, even if the path has since been given to another one.
    if (result.bOk)
        result.stamp = {true, st.st_dev, st.st_ino, st.st_size, st.st_mtim};
    return result;
}

CDayFileResult ReadDayFile(int fd, const std::string& name, CPlnDoc& doc) {
    std::vector<uint8_t> bytes;
    const int err = ReadDayBytes(fd, bytes);
    if (err != 0)
        return Failure(ReadErrorMessage(err), name);
    // Needed although LoadDayFile checks the size: standard input has had no such check, and a
    // file can grow after it. Holding 311286 bytes means the input is too long; exactly 311285 is
    // still accepted.
    if (bytes.size() > MAX_DAY_FILE_SIZE)
        return Failure(IDS_UNEXPECTED_FILE_FORMAT, name);

    std::optional<std::array<CMeal, MEAL_COUNT>> meals = ReadDayArchive(bytes);
    if (!meals)
        return Failure(IDS_UNEXPECTED_FILE_FORMAT, name);
    // The document is touched only here, once all six meals have been read, so every earlier
    // return leaves it as it was.
    doc.GetMeals() = std::move(*meals);
    // Success without a stamp; LoadDayFile fills it in for a file it opened itself.
    return {};
}

// The day's bytes go out through `write`, with in-place writing bounded by the largest day.
static CDayFileResult SaveDayBytes(
    const std::string& path, const CPlnDoc& doc, const CWriteOptions& options,
    const std::function<CWriteResult(std::span<const uint8_t>, const CWriteOptions&)>& write) {
    // A day of more than 32764 entries yields no bytes and is refused before `write` is called, so
    // the file on disk is not touched.
    const std::optional<std::vector<uint8_t>> bytes = WriteDayArchive(doc.GetMeals());
    if (!bytes)
        return Failure(IDS_DAY_TOO_LARGE, path);
    CWriteOptions dayOptions = options;
    // Set on a copy, and it replaces whatever limit the caller's options held.
    dayOptions.nInPlaceLimit = MAX_DAY_ARCHIVE_SIZE;
    return Saved(write(*bytes, dayOptions), path);
}

CDayFileResult SaveDayFile(const std::string& path, const CPlnDoc& doc,
                           const CWriteOptions& options) {
    // The lambda may capture by reference because SaveDayBytes calls it before returning and does
    // not keep it.
    return SaveDayBytes(path, doc, options,
                        [&](std::span<const uint8_t> bytes, const CWriteOptions& o) {
                            return WriteWholeFile(path, bytes, o);
                        });
}

CDayFileResult SaveDayFileChecked(const std::string& path, const CPlnDoc& doc,
                                  const std::optional<CFileStamp>& expected,
                                  const CWriteOptions& options) {
    return SaveDayBytes(path, doc, options,
                        [&](std::span<const uint8_t> bytes, const CWriteOptions& o) {
                            // `expected` goes to the write itself instead of being compared here
                            // beforehand. A refusal because the file changed comes back through
                            // Saved as eWrite, with the overwrite question as its text.
                            return ReplaceFileChecked(path, bytes, expected, o);
                        });
}
