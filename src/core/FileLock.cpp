// SPDX-License-Identifier: MIT
#include "core/FileLock.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

constexpr std::chrono::milliseconds DEFAULT_WAIT{10000};
constexpr const char* WAIT_VARIABLE = "MEALWISE_LOCK_WAIT_MS";
// An hour: a longer wait is a typing mistake rather than a wish.
constexpr long MAX_WAIT_MS = 3600000;
constexpr std::chrono::milliseconds LOCK_POLL{2};
constexpr mode_t LOCK_FILE_MODE = S_IRUSR | S_IWUSR;

// ".NAME.lock" beside NAME.
std::string LockFileOf(const std::string& target) {
    const std::filesystem::path path(target);
    return (path.parent_path() / ("." + path.filename().string() + ".lock")).string();
}

bool SameFile(const struct stat& one, const struct stat& other) {
    return one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}

bool SetWriteLock(int fd) {
    struct flock range {};
    range.l_type = F_WRLCK;
    range.l_whence = SEEK_SET;
    return fcntl(fd, F_OFD_SETLK, &range) == 0;
}

// 0 once locked, EWOULDBLOCK when the wait ran out, else the errno of the failure. The kernel's
// blocking form cannot be given a deadline without a signal, so the lock is tried in short steps.
int LockWithin(int fd, std::chrono::steady_clock::time_point deadline) {
    while (!SetWriteLock(fd)) {
        if (errno != EAGAIN && errno != EACCES && errno != EINTR)
            return errno;
        if (std::chrono::steady_clock::now() >= deadline)
            return EWOULDBLOCK;
        std::this_thread::sleep_for(LOCK_POLL);
    }
    return 0;
}

// What a round of Acquire opened to lock.
struct COpenedLock {
    int nFd = -1;
    std::string strLockFile;  // set when the lock file stands for a missing target
    CWriteResult refusal;     // why nothing can be locked
    bool bRetry = false;      // the path changed under us: resolve it again
    bool bWithoutLock = false; // a new file that is written without the lock
};

COpenedLock Refused(EWriteError error, int err = 0) {
    COpenedLock opened;
    opened.refusal = CWriteResult::Failed(error, err);
    return opened;
}

// A missing target's lock file: made by this user, 0600, never through a link. A folder that
// takes no new file, or a lock file that another user made, leaves the new file without a lock.
COpenedLock OpenLockFile(const std::string& target) {
    COpenedLock opened;
    opened.strLockFile = LockFileOf(target);
    opened.nFd = open(opened.strLockFile.c_str(),
                      O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY,
                      LOCK_FILE_MODE);
    if (opened.nFd < 0) {
        const int err = errno;
        if (err == EACCES || err == EPERM || err == EROFS || err == ENAMETOOLONG || err == ELOOP)
            opened.bWithoutLock = true;
        else
            opened = Refused(EWriteError::System, err);
        return opened;
    }
    struct stat st {};
    if (fstat(opened.nFd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != geteuid()) {
        close(opened.nFd);
        opened.nFd = -1;
        opened.bWithoutLock = true;
    }
    return opened;
}

// The file itself is opened for writing, which is what makes the lock a writer's: O_NOFOLLOW
// because the path was resolved already, O_NONBLOCK so that a pipe does not wait for a peer.
COpenedLock OpenForLock(const std::string& target) {
    COpenedLock opened;
    opened.nFd = open(target.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (opened.nFd < 0) {
        const int err = errno;
        if (err == ENOENT)
            return OpenLockFile(target);
        if (err == ELOOP) {
            opened.bRetry = true;
            return opened;
        }
        if (err == EACCES || err == EPERM)
            return Refused(EWriteError::ReadOnly);
        // A pipe without a reader or a device without its driver.
        if (err == ENXIO || err == ENODEV)
            return Refused(EWriteError::NotRegular);
        return Refused(EWriteError::System, err);
    }
    struct stat st {};
    if (fstat(opened.nFd, &st) != 0 || !S_ISREG(st.st_mode)) {
        const int err = S_ISREG(st.st_mode) ? errno : 0;
        close(opened.nFd);
        return err != 0 ? Refused(EWriteError::System, err) : Refused(EWriteError::NotRegular);
    }
    return opened;
}

// True when the path still names what was locked: the same file, or for a lock file, still no
// file and still this lock file.
bool StillNames(const std::string& target, const COpenedLock& opened) {
    struct stat locked {};
    if (fstat(opened.nFd, &locked) != 0)
        return false;
    struct stat now {};
    if (opened.strLockFile.empty())
        return lstat(target.c_str(), &now) == 0 && SameFile(now, locked);
    if (lstat(target.c_str(), &now) == 0 || errno != ENOENT)
        return false;
    return lstat(opened.strLockFile.c_str(), &now) == 0 && SameFile(now, locked);
}

// Removes the lock file that `fd` holds locked, unless another writer's has taken its name.
void RemoveLockFile(int fd, const std::string& lockFile) {
    struct stat locked {};
    struct stat named {};
    if (fstat(fd, &locked) == 0 && lstat(lockFile.c_str(), &named) == 0 &&
        SameFile(locked, named))
        unlink(lockFile.c_str());
}

} // namespace

std::chrono::milliseconds FileLockWait() {
    const char* text = std::getenv(WAIT_VARIABLE);
    if (!text || *text == '\0')
        return DEFAULT_WAIT;
    char* end = nullptr;
    errno = 0;
    const long ms = std::strtol(text, &end, 10);
    if (errno != 0 || *end != '\0' || ms < 0 || ms > MAX_WAIT_MS)
        return DEFAULT_WAIT;
    return std::chrono::milliseconds(ms);
}

CFileLock::CFileLock(CFileLock&& other) noexcept
    : m_nFd(other.m_nFd), m_strLockFile(std::move(other.m_strLockFile)) {
    other.m_nFd = -1;
    other.m_strLockFile.clear();
}

CFileLock& CFileLock::operator=(CFileLock&& other) noexcept {
    if (this != &other) {
        Release();
        m_nFd = other.m_nFd;
        m_strLockFile = std::move(other.m_strLockFile);
        other.m_nFd = -1;
        other.m_strLockFile.clear();
    }
    return *this;
}

CFileLock::~CFileLock() {
    Release();
}

// A lock file is removed while it is still locked: a waiter that opened it finds it gone once
// it has the lock and starts again, so two writers never hold two lock files of one name.
void CFileLock::Release() {
    if (m_nFd >= 0 && !m_strLockFile.empty())
        RemoveLockFile(m_nFd, m_strLockFile);
    // Closing the only descriptor of the open file drops its lock.
    if (m_nFd >= 0)
        close(m_nFd);
    m_nFd = -1;
    m_strLockFile.clear();
}

CWriteResult CFileLock::Acquire(const std::string& path, std::chrono::milliseconds wait) {
    Release();
    const auto deadline = std::chrono::steady_clock::now() + wait;
    for (;;) {
        const CWriteTarget target = ResolveWriteTarget(path);
        if (!target.refusal.Ok())
            return target.refusal;
        // A socket cannot be opened at all, so the type is checked before the open too.
        if (struct stat named {};
            stat(target.strPath.c_str(), &named) == 0 && !S_ISREG(named.st_mode))
            return CWriteResult::Failed(EWriteError::NotRegular);
        COpenedLock opened = OpenForLock(target.strPath);
        if (opened.bWithoutLock)
            return {};
        if (!opened.refusal.Ok())
            return opened.refusal;
        if (!opened.bRetry) {
            if (const int err = LockWithin(opened.nFd, deadline); err != 0) {
                close(opened.nFd);
                return err == EWOULDBLOCK ? CWriteResult::Failed(EWriteError::Busy)
                                          : CWriteResult::Failed(EWriteError::System, err);
            }
            if (StillNames(target.strPath, opened)) {
                m_nFd = opened.nFd;
                m_strLockFile = std::move(opened.strLockFile);
                return {};
            }
            if (!opened.strLockFile.empty())
                RemoveLockFile(opened.nFd, opened.strLockFile);
            close(opened.nFd);
        }
        if (std::chrono::steady_clock::now() >= deadline)
            return CWriteResult::Failed(EWriteError::Busy);
    }
}
