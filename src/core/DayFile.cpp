/*
 * Loads a day's meals from a file and saves them to one, turning each failure into a message for
 * the user. Loading opens the path, checks what kind of file it is, reads a bounded number of
 * bytes and decodes them, and touches the document only after all of that has succeeded. Saving
 * encodes the meals before it hands the bytes to the file writer, so a day that cannot be encoded
 * never reaches the disk. Both directions return a CDayFileResult, whose stamp describes the file
 * on success.
 */
#include "core/DayFile.h"

#include "core/DayArchive.h"
#include "core/FrameworkStrings.h"
#include "core/Strings.h"
#include "core/WriteStrings.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr size_t READ_CHUNK = 65536;

// eWrite stays None here, so a caller must test bOk and not eWrite to learn whether a save failed.
CDayFileResult Failure(uint16_t id, const std::string& path) {
    CDayFileResult result;
    result.bOk = false;
    result.strMessage = FormatString(id, {path});
    return result;
}

uint16_t ReadErrorMessage(int err) {
    switch (err) {
    case ENOENT:
    // ENOTDIR means that a folder named in the path is really a file, so the day cannot exist
    // there either.
    case ENOTDIR:
        return IDS_FILE_NOT_FOUND;
    case EACCES:
    case EPERM:
        return IDS_ACCESS_DENIED;
    default:
        return IDS_READ_FAILED;
    }
}

uint16_t SystemErrorMessage(int err) {
    switch (err) {
    case ENOSPC:
    case EDQUOT:
        return IDS_DISK_FULL;
    case EACCES:
    case EPERM:
        return IDS_ACCESS_DENIED;
    case EROFS:
        return IDS_WRITE_READ_ONLY;
    default:
        return IDS_WRITE_FAILED;
    }
}

uint16_t WriteErrorMessage(const CWriteResult& result) {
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
    case EWriteError::None:
    // Errors from the system carry their reason in nErrno, which picks the message below.
    case EWriteError::System:
        break;
    }
    return SystemErrorMessage(result.nErrno);
}

// Reads at most one byte more than the largest day, so a huge file is refused, not held.
int ReadDayBytes(int fd, std::vector<uint8_t>& out) {
    std::vector<uint8_t> chunk(READ_CHUNK);
    // With six meals the limit is 245750 bytes. Full reads take three whole chunks and then 49142
    // bytes, as min() shortens the last request.
    const size_t limit = MAX_DAY_ARCHIVE_SIZE + 1;
    while (out.size() < limit) {
        const ssize_t got = read(fd, chunk.data(), std::min(chunk.size(), limit - out.size()));
        // A signal arrived before any data did, so the same read is tried again.
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return errno;
        if (got == 0)
            break;
        // A read may return less than was asked for; only the bytes that arrived are added.
        out.insert(out.end(), chunk.begin(), chunk.begin() + got);
    }
    return 0;
}

CDayFileResult Saved(const CWriteResult& written, const std::string& path) {
    CDayFileResult result;
    if (!written.Ok()) {
        result.bOk = false;
        result.strMessage = WriteFailureMessage(written, path);
        // Kept beside the text so that the caller can tell a question it may ask, such as
        // overwriting a changed file, from a plain failure.
        result.eWrite = written.eError;
        return result;
    }
    result.stamp = written.stamp;
    return result;
}

} // namespace

std::string WriteFailureMessage(const CWriteResult& result, const std::string& path) {
    return FormatString(WriteErrorMessage(result), {path});
}

// Without O_NONBLOCK a named pipe given as a day would wait for a writer for ever; a device or
// pipe is refused before a byte of it is read.
CDayFileResult LoadDayFile(const std::string& path, CPlnDoc& doc) {
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0)
        return Failure(ReadErrorMessage(errno), path);
    struct stat st {};
    // Opening a folder for reading succeeds, so it has to be caught here; it is reported as a
    // failed read, other special files as a wrong format.
    const bool unreadable = fstat(fd, &st) != 0 || S_ISDIR(st.st_mode);
    if (unreadable || !S_ISREG(st.st_mode)) {
        close(fd);
        return Failure(unreadable ? IDS_READ_FAILED : IDS_UNEXPECTED_FILE_FORMAT, path);
    }
    std::vector<uint8_t> bytes;
    const int err = ReadDayBytes(fd, bytes);
    close(fd);
    if (err != 0)
        return Failure(ReadErrorMessage(err), path);

    // Decoded into a separate array, so a file that breaks off in the fourth meal does not leave
    // three new meals in the document.
    std::optional<std::array<CMeal, MEAL_COUNT>> meals = ReadDayArchive(bytes);
    if (!meals)
        return Failure(IDS_UNEXPECTED_FILE_FORMAT, path);
    doc.GetMeals() = std::move(*meals);
    CDayFileResult result;
    // Taken from the open descriptor before the read, so it describes the file the bytes came from
    // even if the path has been given to another file since.
    result.stamp = {true, st.st_dev, st.st_ino, st.st_size, st.st_mtim};
    return result;
}

CDayFileResult SaveDayFile(const std::string& path, const CPlnDoc& doc,
                           const CWriteOptions& options) {
    const std::optional<std::vector<uint8_t>> bytes = WriteDayArchive(doc.GetMeals());
    if (!bytes)
        return Failure(IDS_DAY_TOO_LARGE, path);
    CWriteOptions dayOptions = options;
    // Replaces whatever limit the caller's options held; the caller's own copy is not changed.
    dayOptions.nInPlaceLimit = MAX_DAY_ARCHIVE_SIZE;
    return Saved(WriteWholeFile(path, *bytes, dayOptions), path);
}

CDayFileResult SaveDayFileChecked(const std::string& path, const CPlnDoc& doc,
                                  const std::optional<CFileStamp>& expected,
                                  const CWriteOptions& options) {
    const std::optional<std::vector<uint8_t>> bytes = WriteDayArchive(doc.GetMeals());
    if (!bytes)
        return Failure(IDS_DAY_TOO_LARGE, path);
    CWriteOptions dayOptions = options;
    dayOptions.nInPlaceLimit = MAX_DAY_ARCHIVE_SIZE;
    // A refusal because the file has changed comes back as EWriteError::Changed in eWrite.
    return Saved(ReplaceFileChecked(path, *bytes, expected, dayOptions), path);
}
