#pragma once

#include "core/SafeWrite.h"

#include <chrono>
#include <string>

// How long a writer waits for another writer of the same file before it gives up.
constexpr std::chrono::milliseconds FILE_LOCK_WAIT{10000};

// An advisory lock (flock) on the file a path names, held from reading a file to replacing it so
// that two writers never work on the same old bytes. While the file does not exist its folder is
// locked instead. Every writer of the program takes it; other programs are not held back.
class CFileLock {
public:
    CFileLock() = default;
    CFileLock(CFileLock&& other) noexcept;
    CFileLock& operator=(CFileLock&& other) noexcept;
    CFileLock(const CFileLock&) = delete;
    CFileLock& operator=(const CFileLock&) = delete;
    ~CFileLock();

    // Waits up to `wait` for the lock. A writer that renamed a new file over the path while we
    // waited leaves us holding the old one, so the path is checked again once the lock is held.
    // Refuses a path that names something other than a regular file. A new file in a folder
    // that cannot be opened is written without the lock.
    CWriteResult Acquire(const std::string& path,
                         std::chrono::milliseconds wait = FILE_LOCK_WAIT);
    void Release();
    bool IsHeld() const { return m_nFd >= 0; }

private:
    int m_nFd = -1;
};
