// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <sys/types.h>
#include <vector>

// What a reader saw of a file, so that a later write can tell whether someone else changed it
// in between.
struct CFileStamp {
    bool bExists = false;
    dev_t nDevice = 0;
    ino_t nInode = 0;
    off_t nSize = 0;
    timespec mtime{};

    bool operator==(const CFileStamp& other) const;
};

// The system calls that put a file on disk, set to mkstemp, write, fsync, rename and access.
// Each behaves like the call it stands for (-1 and errno on failure), so tests can replace one to
// fail at a chosen point.
struct CWriteOps {
    CWriteOps();

    std::function<int(char* pattern)> MakeTemp;
    std::function<ssize_t(int fd, const void* data, size_t size)> Write;
    std::function<int(int fd)> Sync;
    std::function<int(const char* from, const char* to)> Rename;
    std::function<int(const char* path, int mode)> Access;
};

enum class EWriteError {
    None,
    NotRegular,   // a device, pipe, socket or folder has the name: nothing was written
    ReadOnly,     // the file has no write bit or the user may not write it
    NeedsInPlace, // the folder takes no new file and the caller did not allow writing in place
    Changed,      // the file is not the one the caller read
    Busy,         // another writer held the lock for the whole wait
    System,       // a system call failed; nErrno says why
    ForeignLink,  // a link of another user in a shared folder: strPath names the link
    ForeignDanglingLink, // a dangling link of another user, which would create a file
};

struct CWriteResult {
    EWriteError eError = EWriteError::None;
    int nErrno = 0;
    CFileStamp stamp; // the file as this write left it
    std::string strPath; // the link refused, for the foreign links

    bool Ok() const { return eError == EWriteError::None; }
    static CWriteResult Failed(EWriteError error, int err = 0) { return {error, err, {}, {}}; }
};

// Above this size an in-place write could not read the old bytes back into memory.
constexpr size_t DEFAULT_IN_PLACE_LIMIT = size_t{64} << 20;

struct CWriteOptions {
    // Without a temporary file a write that is stopped halfway (kill, power) leaves a damaged
    // file, so writing over the file in a folder that takes no new file needs the caller's word.
    bool bInPlaceAllowed = false;
    // The largest old file an in-place write reads back to restore it after a failed write.
    size_t nInPlaceLimit = DEFAULT_IN_PLACE_LIMIT;
    // A file this write creates is the user's alone (0600) instead of following the umask: the
    // profile, the personal list, the diary and the like. A replaced file keeps its mode.
    bool bPrivate = false;
    CWriteOps ops;
};

// The file a write to `path` replaces, or why the write is refused.
struct CWriteTarget {
    std::string strPath;
    CWriteResult refusal;
};

// Symbolic links are followed to their end, even when the last one is dangling, so that the
// links stay and the file they name is written. A link is followed as the kernel would: in a
// sticky folder that everyone may write, only a link of the user or of the folder's owner; a
// dangling link that would create a file only when it is the user's. Each link is checked and
// read through one descriptor of it, so it cannot be swapped in between. A loop of links is
// refused with ELOOP.
CWriteTarget ResolveWriteTarget(const std::string& path);

// The stamp of the file `path` names, following links; bExists false when there is none.
CFileStamp ReadFileStamp(const std::string& path);

// A file the user keeps (the personal list, the body log) as read whole, with the stamp a later
// write checks against. A missing file reads as empty; a folder, device or pipe in its place is
// left unread, without waiting for a pipe's writer.
struct CUserFileRead {
    bool bOk = false;
    bool bNotRegular = false;
    int nErrno = 0; // why the file could not be read
    std::string strBytes;
    CFileStamp stamp;
};

CUserFileRead ReadUserFile(const std::string& path);

// Replaces the file with `bytes`: written to a temporary file beside it, synced and renamed over
// it, with the old file's owner, group and mode. Takes no lock: the caller holds a CFileLock
// when the write finishes a read-modify-write.
CWriteResult WriteWholeFile(const std::string& path, std::span<const uint8_t> bytes,
                            const CWriteOptions& options = CWriteOptions());

// Locks the file, checks that it is still the file the caller read (`expected`; no check
// without one) and replaces it as WriteWholeFile does.
CWriteResult ReplaceFileChecked(const std::string& path, std::span<const uint8_t> bytes,
                                const std::optional<CFileStamp>& expected,
                                const CWriteOptions& options = CWriteOptions());

// Removes this program's temporary files in `folder` left by saves that were stopped: names of
// the exact form ".mealwise-HOST-PID-XXXXXX" of processes on this host that no longer run, and
// of any host when older than a day. Nothing else is touched, whatever its name.
void RemoveStaleTemps(const std::string& folder);

// Makes `folder` and every missing folder above it, each new one 0700, so that a new data home
// is private from the start; folders that exist are left as they are. 0, or the errno of the
// failure (ENOTDIR when something else has the name).
int MakePrivateFolders(const std::string& folder);

// Appends up to `limit` bytes from the file's current position to `out`, reading on through
// interrupted and short reads; 0, or the errno of the failure.
int ReadUpTo(int fd, size_t limit, std::vector<uint8_t>& out);
int ReadUpTo(int fd, size_t limit, std::string& out);
