// SPDX-License-Identifier: MIT
#include "core/PersonalFoodWrite.h"

#include "core/DayFile.h"
#include "core/FileLock.h"
#include "core/PersonalFoodFile.h"
#include "core/PersonalFoodStrings.h"
#include "core/SafetyStrings.h"
#include "core/Strings.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <vector>

namespace {

// The list's folder is made on the first write, as a fresh profile has none.
int MakeParentFolder(const std::string& path) {
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    return parent.empty() ? 0 : MakePrivateFolders(parent.string());
}

} // namespace

// For failed reads only. One that is not a regular file has nErrno 0, so it must be passed on as
// NotRegular to get a message.
std::string PersonalFoodReadMessage(const CPersonalFoodRead& read, const std::string& path) {
    CPersonalFoodWriteResult failed;
    if (read.bNotRegular)
        failed.write = CWriteResult::Failed(EWriteError::NotRegular);
    else
        failed.nReadErrno = read.nErrno;
    return PersonalFoodWriteMessage(failed, path);
}

// The lock is held from reading the list to renaming the new one over it, so that writers take
// turns on the list as it is when their turn comes instead of refusing each other's changes.
CPersonalFoodWriteResult WritePersonalFoodChange(const std::string& path,
                                                 const CPersonalFoodChange& change,
                                                 const std::optional<CFileStamp>& expected) {
    CPersonalFoodWriteResult result;
    if (const int err = MakeParentFolder(path); err != 0) {
        result.write = CWriteResult::Failed(EWriteError::System, err);
        return result;
    }
    CFileLock lock;
    if (result.write = lock.Acquire(path); !result.write.Ok())
        return result;
    const CPersonalFoodRead read = ReadPersonalFoodBytes(path);
    if (read.bNotRegular) {
        result.write = CWriteResult::Failed(EWriteError::NotRegular);
        return result;
    }
    if (!read.bOk) {
        result.nReadErrno = read.nErrno;
        return result;
    }
    if (expected && !(read.stamp == *expected)) {
        result.write = CWriteResult::Failed(EWriteError::Changed);
        return result;
    }
    CPersonalFoodText text(read.strBytes);
    result.eError = ApplyPersonalFoodChange(text, change, result.nEntry);
    if (result.eError != EPersonalFoodError::None)
        return result;
    const std::string bytes = text.GetBytes();
    const auto* data = reinterpret_cast<const uint8_t*>(bytes.data());
    CWriteOptions options;
    options.bPrivate = true;
    result.write = WriteWholeFile(path, {data, bytes.size()}, options);
    return result;
}

std::string PersonalFoodErrorMessage(EPersonalFoodError error) {
    // The personal list's block of refusals is full; later refusals have numbers of their own.
    if (error == EPersonalFoodError::DetailDuplicate)
        return std::string(GetString(IDS_DETAIL_KEY_TWICE));
    return std::string(
        GetString(static_cast<uint16_t>(IDS_PERSONAL_ERROR_FIRST + static_cast<int>(error) - 1)));
}

std::string PersonalFoodWriteMessage(const CPersonalFoodWriteResult& result,
                                     const std::string& path) {
    if (result.nReadErrno != 0)
        return FormatString(IDS_PERSONAL_READ_FAILED, {path, std::strerror(result.nReadErrno)});
    if (result.eError != EPersonalFoodError::None)
        return PersonalFoodErrorMessage(result.eError);
    if (result.write.eError == EWriteError::Changed)
        return FormatString(IDS_PERSONAL_ASK_CHANGED, {path});
    return WriteFailureMessage(result.write, path);
}

void ReloadPersonalFoods() {
    // A copy: opening clears the path the list holds.
    const std::string path = PersonalFoods().GetPath();
    PersonalFoods().Open(path);
}
