#include "core/SafeWrite.h"

#include "core/FileLock.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr mode_t NEW_FILE_MODE = 0666;
constexpr mode_t PERMISSION_BITS = 07777;
constexpr mode_t ANY_WRITE_BIT = S_IWUSR | S_IWGRP | S_IWOTH;
constexpr size_t READ_CHUNK = 65536;
constexpr int MAX_LINK_DEPTH = 40;
constexpr std::string_view TEMP_PREFIX = ".mealwise-";
// mkstemp's six letters and the dash before them.
constexpr size_t TEMP_SUFFIX_LENGTH = 7;
constexpr auto STALE_AGE = std::chrono::hours(24);

CWriteResult SystemError(int err) {
    return CWriteResult::Failed(EWriteError::System, err);
}

std::string FolderOf(const std::string& path) {
    const fs::path parent = fs::path(path).parent_path();
    return parent.empty() ? std::string(".") : parent.string();
}

CFileStamp StampOf(const struct stat& st) {
    return {true, st.st_dev, st.st_ino, st.st_size, st.st_mtim};
}

std::string HostName() {
    char name[HOST_NAME_MAX + 1] = {};
    if (gethostname(name, sizeof name - 1) != 0 || name[0] == '\0')
        return "localhost";
    std::string host(name);
    std::replace(host.begin(), host.end(), '/', '_');
    return host;
}

// ".mealwise-HOST-PID-XXXXXX": the host and process tell a later save whether the writer still
// runs; the name does not grow with the day's, so a day named near the length limit gets one.
std::string TempPattern(const std::string& target) {
    return (fs::path(FolderOf(target)) /
            (std::string(TEMP_PREFIX) + HostName() + "-" + std::to_string(getpid()) + "-XXXXXX"))
        .string();
}

// The process that made a temporary file, when it was made on this host.
std::optional<pid_t> TempOwner(std::string_view name) {
    if (!name.starts_with(TEMP_PREFIX) || name.size() < TEMP_PREFIX.size() + TEMP_SUFFIX_LENGTH)
        return std::nullopt;
    const std::string_view middle =
        name.substr(TEMP_PREFIX.size(), name.size() - TEMP_PREFIX.size() - TEMP_SUFFIX_LENGTH);
    const size_t dash = middle.rfind('-');
    if (dash == std::string_view::npos || middle.substr(0, dash) != HostName())
        return std::nullopt;
    const std::string digits(middle.substr(dash + 1));
    char* end = nullptr;
    const long pid = std::strtol(digits.c_str(), &end, 10);
    if (digits.empty() || *end != '\0' || pid <= 0 || pid > INT_MAX)
        return std::nullopt;
    return static_cast<pid_t>(pid);
}

bool IsStale(std::string_view name, const struct stat& st) {
    const auto age = std::chrono::system_clock::now() -
                     std::chrono::system_clock::from_time_t(st.st_mtim.tv_sec);
    if (age > STALE_AGE)
        return true;
    const std::optional<pid_t> owner = TempOwner(name);
    return owner && kill(*owner, 0) != 0 && errno == ESRCH;
}

// Short writes are continued; 0 or the errno of the failure.
int WriteAll(int fd, std::span<const uint8_t> bytes, const CWriteOps& ops) {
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

// POSIX reads the umask only by setting it; the program writes from one thread, so nothing sees
// the moment it is 0.
mode_t NewFileMode() {
    const mode_t mask = umask(0);
    umask(mask);
    return NEW_FILE_MODE & ~mask;
}

// Root passes every access() test, so a file without any write bit counts as read-only too.
bool IsReadOnly(const std::string& path, mode_t mode, const CWriteOps& ops) {
    return (mode & ANY_WRITE_BIT) == 0 || ops.Access(path.c_str(), W_OK) != 0;
}

bool FolderRefusesNewFiles(int err) {
    return err == EACCES || err == EPERM || err == EROFS;
}

// The rename is durable only once the folder is synced; the new file is in place whatever this
// reports, so a failure changes nothing for the caller.
void SyncFolder(const std::string& path) {
    const int fd = open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        fsync(fd);
        close(fd);
    }
}

// Only root may give a file to another user; anyone may keep the group when they belong to it.
// Where neither is allowed the file becomes the writer's, as any new file would: false then.
bool KeepOwner(int fd, const struct stat& old) {
    return fchown(fd, old.st_uid, old.st_gid) == 0 ||
           fchown(fd, static_cast<uid_t>(-1), old.st_gid) == 0;
}

int ReplaceWithTemp(int fd, const std::string& temp, const std::string& target,
                    std::span<const uint8_t> bytes, const std::optional<struct stat>& old,
                    const CWriteOps& ops) {
    if (old)
        KeepOwner(fd, *old);
    // After the owner: a change of owner clears the set-id bits.
    const mode_t mode = old ? old->st_mode & PERMISSION_BITS : NewFileMode();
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

int ReplaceContents(int fd, std::span<const uint8_t> bytes, const CWriteOps& ops) {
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
// A file larger than the limit could not be put back and is refused before anything is read.
int OverwriteInPlace(const std::string& target, std::span<const uint8_t> bytes,
                     const CWriteOptions& options) {
    const int fd = open(target.c_str(), O_RDWR | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0)
        return errno;
    struct stat st {};
    int err = fstat(fd, &st) != 0 ? errno : 0;
    if (err == 0 && !S_ISREG(st.st_mode))
        err = EINVAL;
    if (err == 0 && static_cast<uint64_t>(st.st_size) > options.nInPlaceLimit)
        err = EFBIG;
    std::vector<uint8_t> old;
    if (err == 0)
        err = ReadUpTo(fd, options.nInPlaceLimit, old);
    if (err == 0) {
        err = ReplaceContents(fd, bytes, options.ops);
        if (err != 0)
            ReplaceContents(fd, old, options.ops);
    }
    if (close(fd) != 0 && err == 0)
        err = errno;
    return err;
}

CWriteResult Finished(int err, const std::string& target) {
    if (err != 0)
        return SystemError(err);
    CWriteResult result;
    result.stamp = ReadFileStamp(target);
    return result;
}

} // namespace

namespace {

// Reads straight into the container's tail, so no byte is copied twice: into the room it has
// reserved first, then a chunk at a time.
template <typename Bytes> int ReadInto(int fd, size_t limit, Bytes& out) {
    while (out.size() < limit) {
        const size_t had = out.size();
        const size_t room = out.capacity() > had ? out.capacity() - had : READ_CHUNK;
        const size_t want = std::min(room, limit - had);
        out.resize(had + want);
        const ssize_t got = read(fd, out.data() + had, want);
        out.resize(had + static_cast<size_t>(std::max<ssize_t>(got, 0)));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return errno;
        if (got == 0)
            break;
    }
    return 0;
}

} // namespace

int ReadUpTo(int fd, size_t limit, std::vector<uint8_t>& out) {
    return ReadInto(fd, limit, out);
}

int ReadUpTo(int fd, size_t limit, std::string& out) {
    return ReadInto(fd, limit, out);
}

bool CFileStamp::operator==(const CFileStamp& other) const {
    if (!bExists || !other.bExists)
        return bExists == other.bExists;
    return nDevice == other.nDevice && nInode == other.nInode && nSize == other.nSize &&
           mtime.tv_sec == other.mtime.tv_sec && mtime.tv_nsec == other.mtime.tv_nsec;
}

CWriteOps::CWriteOps()
    : MakeTemp(::mkstemp), Write(::write), Sync(::fsync), Rename(::rename), Access(::access) {}

std::string ResolveWriteTarget(const std::string& path) {
    fs::path current = path;
    for (int depth = 0; depth < MAX_LINK_DEPTH; ++depth) {
        std::error_code error;
        if (!fs::is_symlink(fs::symlink_status(current, error)))
            return current.string();
        const fs::path next = fs::read_symlink(current, error);
        if (error)
            return current.string();
        current = next.is_absolute() ? next : current.parent_path() / next;
    }
    // A loop of links: the write fails on the path itself with ELOOP.
    return path;
}

CFileStamp ReadFileStamp(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0 ? StampOf(st) : CFileStamp();
}

void RemoveStaleTemps(const std::string& folder) {
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        struct stat st {};
        if (!name.starts_with(TEMP_PREFIX) || lstat(it->path().c_str(), &st) != 0 ||
            !S_ISREG(st.st_mode))
            continue;
        if (IsStale(name, st))
            unlink(it->path().c_str());
    }
}

CWriteResult WriteWholeFile(const std::string& path, std::span<const uint8_t> bytes,
                            const CWriteOptions& options) {
    const std::string target = ResolveWriteTarget(path);
    struct stat st {};
    std::optional<struct stat> old;
    if (stat(target.c_str(), &st) == 0)
        old = st;
    else if (errno != ENOENT)
        return SystemError(errno);
    if (old && !S_ISREG(old->st_mode))
        return CWriteResult::Failed(EWriteError::NotRegular);
    if (old && IsReadOnly(target, old->st_mode, options.ops))
        return CWriteResult::Failed(EWriteError::ReadOnly);

    RemoveStaleTemps(FolderOf(target));
    std::string temp = TempPattern(target);
    const int fd = options.ops.MakeTemp(temp.data());
    if (fd >= 0)
        return Finished(ReplaceWithTemp(fd, temp, target, bytes, old, options.ops), target);
    if (!old || !FolderRefusesNewFiles(errno))
        return SystemError(errno);
    if (!options.bInPlaceAllowed)
        return CWriteResult::Failed(EWriteError::NeedsInPlace);
    return Finished(OverwriteInPlace(target, bytes, options), target);
}

CWriteResult ReplaceFileChecked(const std::string& path, std::span<const uint8_t> bytes,
                                const std::optional<CFileStamp>& expected,
                                const CWriteOptions& options) {
    CFileLock lock;
    if (const CWriteResult locked = lock.Acquire(path); !locked.Ok())
        return locked;
    if (expected && !(ReadFileStamp(path) == *expected))
        return CWriteResult::Failed(EWriteError::Changed);
    return WriteWholeFile(path, bytes, options);
}
