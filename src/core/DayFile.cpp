#include "core/DayFile.h"

#include "core/DayArchive.h"
#include "core/FrameworkStrings.h"
#include "core/Strings.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <span>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr mode_t NEW_FILE_MODE = 0666;
constexpr mode_t PERMISSION_BITS = 07777;
constexpr mode_t ANY_WRITE_BIT = S_IWUSR | S_IWGRP | S_IWOTH;
constexpr size_t READ_CHUNK = 65536;

CDayFileResult Failure(uint16_t id, const std::string& path) {
    return {false, FormatString(id, {path})};
}

uint16_t ReadErrorMessage(int err) {
    switch (err) {
    case ENOENT:
    case ENOTDIR:
        return IDS_FILE_NOT_FOUND;
    case EACCES:
    case EPERM:
        return IDS_ACCESS_DENIED;
    default:
        return IDS_READ_FAILED;
    }
}

uint16_t WriteErrorMessage(int err) {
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

// Appends up to `limit` bytes from the file's current position; 0 or the errno of the failure.
int ReadUpTo(int fd, size_t limit, std::vector<uint8_t>& out) {
    std::vector<uint8_t> chunk(READ_CHUNK);
    while (out.size() < limit) {
        const ssize_t got = read(fd, chunk.data(), std::min(chunk.size(), limit - out.size()));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return errno;
        if (got == 0)
            break;
        out.insert(out.end(), chunk.begin(), chunk.begin() + got);
    }
    return 0;
}

// Short writes are continued; 0 or the errno of the failure.
int WriteAll(int fd, std::span<const uint8_t> bytes, const CDayFileOps& ops) {
    while (!bytes.empty()) {
        const ssize_t put = ops.Write(fd, bytes.data(), bytes.size());
        if (put < 0 && errno == EINTR)
            continue;
        if (put < 0)
            return errno;
        // A write that makes no progress would otherwise repeat for ever.
        if (put == 0)
            return EIO;
        bytes = bytes.subspan(static_cast<size_t>(put));
    }
    return 0;
}

// POSIX reads the umask only by setting it; the program has one thread, so nothing sees the
// moment it is 0.
mode_t NewFileMode() {
    const mode_t mask = umask(0);
    umask(mask);
    return NEW_FILE_MODE & ~mask;
}

// Saving through a symbolic link must replace the file it points to, not the link.
std::string ResolveLinks(const std::string& path) {
    std::error_code error;
    const std::filesystem::path real = std::filesystem::canonical(path, error);
    return error ? path : real.string();
}

// Root passes every access() test, so a file without any write bit counts as read-only too.
bool IsReadOnly(const std::string& path, mode_t mode, const CDayFileOps& ops) {
    return (mode & ANY_WRITE_BIT) == 0 || ops.Access(path.c_str(), W_OK) != 0;
}

bool FolderRefusesNewFiles(int err) {
    return err == EACCES || err == EPERM || err == EROFS;
}

// A short name of its own in the day's folder, so that a day named near the length limit still
// gets its temporary file.
std::string TempPattern(const std::string& target) {
    return (std::filesystem::path(target).parent_path() / ".mealwise-XXXXXX").string();
}

// The rename is durable only once the folder is synced; the new day is in place whatever this
// reports, so a failure changes nothing for the caller.
void SyncFolder(const std::string& path) {
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    const std::filesystem::path folder = parent.empty() ? std::filesystem::path(".") : parent;
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        fsync(fd);
        close(fd);
    }
}

int ReplaceWithTemp(int fd, const std::string& temp, const std::string& target,
                    std::span<const uint8_t> bytes, mode_t mode, const CDayFileOps& ops) {
    int err = fchmod(fd, mode) != 0 ? errno : 0;
    if (err == 0)
        err = WriteAll(fd, bytes, ops);
    if (err == 0 && ops.Sync(fd) != 0)
        err = errno;
    if (close(fd) != 0 && err == 0)
        err = errno;
    if (err == 0 && ops.Rename(temp.c_str(), target.c_str()) != 0)
        err = errno;
    if (err != 0)
        unlink(temp.c_str());
    else
        SyncFolder(target);
    return err;
}

int ReplaceContents(int fd, std::span<const uint8_t> bytes, const CDayFileOps& ops) {
    if (lseek(fd, 0, SEEK_SET) < 0)
        return errno;
    int err = WriteAll(fd, bytes, ops);
    if (err == 0 && ftruncate(fd, static_cast<off_t>(bytes.size())) != 0)
        err = errno;
    if (err == 0 && ops.Sync(fd) != 0)
        err = errno;
    return err;
}

// Without a temporary file a failed write would leave a mix of old and new bytes, so the old
// bytes are read first and put back; that needs no new disk space, so it survives a full disk.
int OverwriteInPlace(const std::string& target, std::span<const uint8_t> bytes,
                     const CDayFileOps& ops) {
    const int fd = open(target.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0)
        return errno;
    std::vector<uint8_t> old;
    int err = ReadUpTo(fd, SIZE_MAX, old);
    if (err == 0) {
        err = ReplaceContents(fd, bytes, ops);
        if (err != 0)
            ReplaceContents(fd, old, ops);
    }
    if (close(fd) != 0 && err == 0)
        err = errno;
    return err;
}

} // namespace

CDayFileOps::CDayFileOps()
    : MakeTemp(::mkstemp), Write(::write), Sync(::fsync), Rename(::rename), Access(::access) {}

// Without O_NONBLOCK a named pipe given as a day would wait for a writer for ever.
CDayFileResult LoadDayFile(const std::string& path, CPlnDoc& doc) {
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return Failure(ReadErrorMessage(errno), path);
    const CDayFileResult result = ReadDayFile(fd, path, doc);
    close(fd);
    return result;
}

CDayFileResult ReadDayFile(int fd, const std::string& name, CPlnDoc& doc) {
    std::vector<uint8_t> bytes;
    const int err = ReadUpTo(fd, MAX_DAY_ARCHIVE_SIZE, bytes);
    if (err != 0)
        return Failure(ReadErrorMessage(err), name);

    std::optional<std::array<CMeal, MEAL_COUNT>> meals = ReadDayArchive(bytes);
    if (!meals)
        return Failure(IDS_UNEXPECTED_FILE_FORMAT, name);
    doc.GetMeals() = std::move(*meals);
    return {};
}

CDayFileResult SaveDayFile(const std::string& path, const CPlnDoc& doc, const CDayFileOps& ops) {
    const std::optional<std::vector<uint8_t>> bytes = WriteDayArchive(doc.GetMeals());
    if (!bytes)
        return Failure(IDS_DAY_TOO_LARGE, path);

    const std::string target = ResolveLinks(path);
    struct stat st {};
    const bool exists = stat(target.c_str(), &st) == 0;
    if (!exists && errno != ENOENT)
        return Failure(WriteErrorMessage(errno), path);
    if (exists && IsReadOnly(target, st.st_mode, ops))
        return Failure(IDS_WRITE_READ_ONLY, path);
    const mode_t mode = exists ? st.st_mode & PERMISSION_BITS : NewFileMode();

    std::string temp = TempPattern(target);
    const int fd = ops.MakeTemp(temp.data());
    int err = 0;
    if (fd >= 0)
        err = ReplaceWithTemp(fd, temp, target, *bytes, mode, ops);
    else if (exists && FolderRefusesNewFiles(errno))
        err = OverwriteInPlace(target, *bytes, ops);
    else
        err = errno;
    if (err != 0)
        return Failure(WriteErrorMessage(err), path);
    return {};
}
