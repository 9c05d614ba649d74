// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <vector>

// A file as it was before a change: its bytes, or none when there was no file.
struct CFileBefore {
    std::string strPath;
    std::optional<std::string> bytes;
};

// What one step (an import, a restore) changed, oldest first, so that it can be undone.
struct CUndoRecord {
    std::vector<CFileBefore> files;
    bool IsEmpty() const { return files.empty(); }
};

// The bytes of the file now, or none when there is none; false when it exists but cannot be read.
bool ReadFileBefore(const std::string& path, CFileBefore& before);

// Puts every file back as it was, newest change first: old bytes written back through the one
// write path, files the step created removed. An empty text when all went back, else the
// message for the first that did not.
std::string UndoChanges(const CUndoRecord& undo);

// Writes `bytes` to `path` through the one write path after noting in `undo` what was there,
// making the file's folder when it has none. An empty text on success, else the message.
std::string WriteRecorded(const std::string& path, const std::string& bytes, CUndoRecord& undo);
