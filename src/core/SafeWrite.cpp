// SPDX-License-Identifier: MIT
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
constexpr mode_t PRIVATE_FILE_MODE = 0600;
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

bool IsTempLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// The host and process of a name of the exact form TempPattern makes, else none.
struct CTempName {
    std::string_view host;
    pid_t pid = 0;
};

std::optional<CTempName> ParseTempName(std::string_view name) {
    if (!name.starts_with(TEMP_PREFIX) || name.size() < TEMP_PREFIX.size() + TEMP_SUFFIX_LENGTH)
        return std::nullopt;
    const std::string_view suffix = name.substr(name.size() - TEMP_SUFFIX_LENGTH);
    if (suffix.front() != '-' || !std::all_of(suffix.begin() + 1, suffix.end(), IsTempLetter))
        return std::nullopt;
    const std::string_view middle =
        name.substr(TEMP_PREFIX.size(), name.size() - TEMP_PREFIX.size() - TEMP_SUFFIX_LENGTH);
    const size_t dash = middle.rfind('-');
    if (dash == std::string_view::npos || dash == 0)
        return std::nullopt;
    const std::string_view digits = middle.substr(dash + 1);
    if (digits.empty() || digits.size() > 10 || digits.front() == '0' ||
        !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    const long long pid = std::stoll(std::string(digits));
    if (pid > INT_MAX)
        return std::nullopt;
    return CTempName{middle.substr(0, dash), static_cast<pid_t>(pid)};
}

bool IsStale(std::string_view name, const struct stat& st) {
    const std::optional<CTempName> temp = ParseTempName(name);
    if (!temp)
        return false;
    const auto age = std::chrono::system_clock::now() -
                     std::chrono::system_clock::from_time_t(st.st_mtim.tv_sec);
    if (age > STALE_AGE)
        return true;
    return temp->host == HostName() && kill(temp->pid, 0) != 0 && errno == ESRCH;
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
mode_t NewFileMode(bool isPrivate) {
    const mode_t mask = umask(0);
    umask(mask);
    return (isPrivate ? PRIVATE_FILE_MODE : NEW_FILE_MODE) & ~mask;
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
                    const CWriteOptions& options) {
    const CWriteOps& ops = options.ops;
    if (old)
        KeepOwner(fd, *old);
    // After the owner: a change of owner clears the set-id bits.
    const mode_t mode = old ? old->st_mode & PERMISSION_BITS : NewFileMode(options.bPrivate);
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

// One link of a chain as seen through a descriptor of the link itself.
struct CLinkStep {
    std::optional<std::string> next; // what the link holds; none when the path is no link
    uid_t owner = 0;
    bool bFollowAllowed = true;
    bool bMissing = false; // nothing at all has the name
};

// The kernel's rule for links in sticky folders that everyone may write (protected_symlinks):
// such a link is followed only for its owner or when the folder's owner made it.
bool MayFollow(const struct stat& folder, const struct stat& link) {
    const bool shared = (folder.st_mode & S_ISVTX) != 0 && (folder.st_mode & S_IWOTH) != 0;
    return !shared || link.st_uid == geteuid() || link.st_uid == folder.st_uid;
}

CLinkStep ReadLinkStep(const std::string& path) {
    CLinkStep step;
    const std::string name = fs::path(path).filename().string();
    const int folder = open(FolderOf(path).c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        return step;
    const int link = name.empty() ? -1 : openat(folder, name.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
    step.bMissing = link < 0 && errno == ENOENT;
    struct stat linkStat {};
    struct stat folderStat {};
    if (link >= 0 && fstat(link, &linkStat) == 0 && S_ISLNK(linkStat.st_mode) &&
        fstat(folder, &folderStat) == 0) {
        std::vector<char> text(PATH_MAX + 1);
        const ssize_t length = readlinkat(link, "", text.data(), text.size());
        if (length > 0 && static_cast<size_t>(length) < text.size()) {
            step.next = std::string(text.data(), static_cast<size_t>(length));
            step.owner = linkStat.st_uid;
            step.bFollowAllowed = MayFollow(folderStat, linkStat);
        }
    }
    if (link >= 0)
        close(link);
    close(folder);
    return step;
}

CWriteResult ForeignLink(EWriteError error, const std::string& link) {
    CWriteResult result = CWriteResult::Failed(error);
    result.strPath = link;
    return result;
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

CWriteTarget ResolveWriteTarget(const std::string& path) {
    CWriteTarget target{path, {}};
    std::optional<CLinkStep> last;
    std::string lastLink;
    for (int depth = 0; depth <= MAX_LINK_DEPTH; ++depth) {
        const CLinkStep step = ReadLinkStep(target.strPath);
        if (step.bMissing && last && last->owner != geteuid())
            target.refusal = ForeignLink(EWriteError::ForeignDanglingLink, lastLink);
        if (!step.next)
            return target;
        if (!step.bFollowAllowed) {
            target.refusal = ForeignLink(EWriteError::ForeignLink, target.strPath);
            return target;
        }
        last = step;
        lastLink = target.strPath;
        const fs::path next(*step.next);
        target.strPath =
            (next.is_absolute() ? next : fs::path(target.strPath).parent_path() / next).string();
    }
    target.strPath = path;
    target.refusal = SystemError(ELOOP);
    return target;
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

int MakePrivateFolders(const std::string& folder) {
    std::error_code error;
    const fs::path absolute = fs::absolute(folder, error);
    if (error)
        return error.value();
    fs::path partial;
    for (const fs::path& part : absolute) {
        partial /= part;
        if (mkdir(partial.c_str(), S_IRWXU) != 0 && errno != EEXIST)
            return errno;
    }
    struct stat st {};
    if (stat(absolute.c_str(), &st) != 0)
        return errno;
    return S_ISDIR(st.st_mode) ? 0 : ENOTDIR;
}

CWriteResult WriteWholeFile(const std::string& path, std::span<const uint8_t> bytes,
                            const CWriteOptions& options) {
    const CWriteTarget resolved = ResolveWriteTarget(path);
    if (!resolved.refusal.Ok())
        return resolved.refusal;
    const std::string& target = resolved.strPath;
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
        return Finished(ReplaceWithTemp(fd, temp, target, bytes, old, options), target);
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
    if (CWriteResult locked = lock.Acquire(path); !locked.Ok())
        return locked;
    if (expected && !(ReadFileStamp(path) == *expected))
        return CWriteResult::Failed(EWriteError::Changed);
    return WriteWholeFile(path, bytes, options);
}

CUserFileRead ReadUserFile(const std::string& path) {
    CUserFileRead result;
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        result.bOk = errno == ENOENT;
        result.nErrno = result.bOk ? 0 : errno;
        return result;
    }
    struct stat st {};
    if (fstat(fd, &st) != 0) {
        result.nErrno = errno;
        close(fd);
        return result;
    }
    if (!S_ISREG(st.st_mode)) {
        close(fd);
        result.bNotRegular = true;
        return result;
    }
    // One byte more than the size, so that a file that has not grown is read in one allocation.
    result.strBytes.reserve(static_cast<size_t>(st.st_size) + 1);
    result.nErrno = ReadUpTo(fd, SIZE_MAX, result.strBytes);
    close(fd);
    result.bOk = result.nErrno == 0;
    result.stamp = {true, st.st_dev, st.st_ino, st.st_size, st.st_mtim};
    return result;
}
