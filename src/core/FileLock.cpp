#include "core/FileLock.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

constexpr std::chrono::milliseconds LOCK_POLL{5};

std::string FolderOf(const std::string& path) {
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    return parent.empty() ? std::string(".") : parent.string();
}

// The lock goes on the file itself or, while there is none, on its folder. A file the user may
// only write is opened for writing; O_NONBLOCK keeps a pipe from waiting for a peer.
int OpenForLock(const std::string& target, bool& onFolder) {
    onFolder = false;
    int fd = open(target.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0 && errno == EACCES)
        fd = open(target.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0 && errno == ENOENT) {
        onFolder = true;
        fd = open(FolderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    }
    return fd;
}

bool LockWithin(int fd, std::chrono::steady_clock::time_point deadline) {
    while (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK && errno != EINTR)
            return false;
        if (std::chrono::steady_clock::now() >= deadline) {
            errno = EWOULDBLOCK;
            return false;
        }
        std::this_thread::sleep_for(LOCK_POLL);
    }
    return true;
}

// True when the path still names what was locked: the same file, or still nothing.
bool StillNames(const std::string& target, int fd, bool onFolder) {
    struct stat now {};
    if (stat(target.c_str(), &now) != 0)
        return onFolder && errno == ENOENT;
    struct stat locked {};
    return !onFolder && fstat(fd, &locked) == 0 && now.st_dev == locked.st_dev &&
           now.st_ino == locked.st_ino;
}

} // namespace

CFileLock::CFileLock(CFileLock&& other) noexcept : m_nFd(other.m_nFd) {
    other.m_nFd = -1;
}

CFileLock& CFileLock::operator=(CFileLock&& other) noexcept {
    if (this != &other) {
        Release();
        m_nFd = other.m_nFd;
        other.m_nFd = -1;
    }
    return *this;
}

CFileLock::~CFileLock() {
    Release();
}

void CFileLock::Release() {
    // Closing the only descriptor of the open file drops its flock.
    if (m_nFd >= 0)
        close(m_nFd);
    m_nFd = -1;
}

CWriteResult CFileLock::Acquire(const std::string& path, std::chrono::milliseconds wait) {
    Release();
    const auto deadline = std::chrono::steady_clock::now() + wait;
    for (;;) {
        const std::string target = ResolveWriteTarget(path);
        // A socket cannot be opened at all, so the type is checked before the open too.
        if (struct stat named {}; stat(target.c_str(), &named) == 0 && !S_ISREG(named.st_mode))
            return CWriteResult::Failed(EWriteError::NotRegular);
        bool onFolder = false;
        const int fd = OpenForLock(target, onFolder);
        // A folder the user may write but not read cannot be locked: its new file is written
        // without the lock, still whole through a temporary file.
        if (fd < 0 && onFolder && errno == EACCES)
            return {};
        if (fd < 0)
            return CWriteResult::Failed(EWriteError::System, errno);
        struct stat st {};
        if (fstat(fd, &st) != 0) {
            const int err = errno;
            close(fd);
            return CWriteResult::Failed(EWriteError::System, err);
        }
        if (!onFolder && !S_ISREG(st.st_mode)) {
            close(fd);
            return CWriteResult::Failed(EWriteError::NotRegular);
        }
        if (!LockWithin(fd, deadline)) {
            const int err = errno;
            close(fd);
            return err == EWOULDBLOCK ? CWriteResult::Failed(EWriteError::Busy)
                                      : CWriteResult::Failed(EWriteError::System, err);
        }
        if (StillNames(target, fd, onFolder)) {
            m_nFd = fd;
            return {};
        }
        close(fd);
    }
}
