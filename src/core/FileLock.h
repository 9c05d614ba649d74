// SPDX-License-Identifier: MIT
#pragma once

#include "core/SafeWrite.h"

#include <chrono>
#include <string>

// How long a writer waits for another writer of the same file before it gives up: 10 s, or
// $MEALWISE_LOCK_WAIT_MS when that holds a whole number of milliseconds (tests shorten it).
std::chrono::milliseconds FileLockWait();

// A write lock held from reading a file to replacing it, so that two writers never work on the
// same old bytes. It is an open-file-description lock (F_OFD_SETLK) on the file opened for
// writing, so only a user who may write the file can take it: a reader cannot block a writer.
// While the file does not exist, a lock file ".NAME.lock" (0600) beside it stands for it and is
// removed when the lock is released. Every writer of the program takes it; other programs are
// not held back.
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
    // Refuses a path that names something other than a regular file, a file the user may not
    // write and a link that another user planted in a shared folder. A new file in a folder
    // that takes no lock file (one the user may not write, or a lock file of another user) is
    // written without the lock, still whole through a temporary file.
    CWriteResult Acquire(const std::string& path, std::chrono::milliseconds wait = FileLockWait());
    void Release();
    bool IsHeld() const { return m_nFd >= 0; }

private:
    int m_nFd = -1;
    std::string m_strLockFile; // the lock file this lock made and removes, when on one
};
