// SPDX-License-Identifier: MIT
#include "exchange/FileChanges.h"

#include "core/DayFile.h"
#include "core/PersonalFoodFile.h"
#include "core/PersonalFoodWrite.h"
#include "core/SafeWrite.h"
#include "core/Strings.h"
#include "exchange/ExchangeStrings.h"

#include <cstring>
#include <filesystem>

namespace {

// A view without a copy: the string must outlive the span.
std::span<const uint8_t> BytesOf(const std::string& text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

} // namespace

// The path is set even when the read fails. On success, empty bytes in an existing file and no
// file at all stay distinct: the first holds an empty string, the second nullopt. UndoChanges
// writes back the one and removes the other.
bool ReadFileBefore(const std::string& path, CFileBefore& before) {
    const CPersonalFoodRead read = ReadPersonalFoodBytes(path);
    before.strPath = path;
    if (!read.bOk || read.bNotRegular)
        return false;
    before.bytes = read.stamp.bExists ? std::optional<std::string>(read.strBytes) : std::nullopt;
    return true;
}

std::string WriteRecorded(const std::string& path, const std::string& bytes, CUndoRecord& undo) {
    CFileBefore before;
    // The old bytes must be read before the write replaces them. A path that cannot be read is
    // refused here, because the change could not be undone.
    if (!ReadFileBefore(path, before))
        return WriteFailureMessage(CWriteResult::Failed(EWriteError::NotRegular), path);
    std::error_code ec;
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    if (!folder.empty() && !std::filesystem::exists(folder, ec)) {
        std::filesystem::create_directories(folder, ec);
        if (ec)
            return WriteFailureMessage(CWriteResult::Failed(EWriteError::System, ec.value()), path);
    }
    const CWriteResult result = WriteWholeFile(path, BytesOf(bytes));
    if (!result.Ok())
        return WriteFailureMessage(result, path);
    // Recorded only after the write succeeded, so the undo touches just the files this step
    // changed.
    undo.files.push_back(std::move(before));
    return {};
}

std::string UndoChanges(const CUndoRecord& undo) {
    std::string failure;
    bool list = false;
    // Newest first matters when one path was written twice: its oldest bytes are then put back
    // last. A failure does not stop the loop, and only the first one is reported.
    for (auto it = undo.files.rbegin(); it != undo.files.rend(); ++it) {
        if (it->bytes) {
            const CWriteResult result = WriteWholeFile(it->strPath, BytesOf(*it->bytes));
            if (!result.Ok() && failure.empty())
                failure = FormatString(IDS_UNDO_FAILED,
                                       {it->strPath, WriteFailureMessage(result, it->strPath)});
        } else if (std::remove(it->strPath.c_str()) != 0 && errno != ENOENT && failure.empty()) {
            failure = FormatString(IDS_UNDO_FAILED, {it->strPath, std::strerror(errno)});
        }
        // Noted whether or not the file went back, so the list in memory is read again from what
        // is on disk.
        list = list || it->strPath == PersonalFoods().GetPath();
    }
    // The program's list is read again, so that the foods it had show as before.
    if (list)
        ReloadPersonalFoods();
    return failure;
}
