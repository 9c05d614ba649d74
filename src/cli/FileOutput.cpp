// SPDX-License-Identifier: MIT
#include "cli/FileOutput.h"

#include "cli/CommandLine.h"
#include "core/DayFile.h"

#include <cstring>
#include <sys/stat.h>

namespace {

std::string Refusal(const CWriteResult& result, const std::string& path) {
    if (result.eError == EWriteError::NeedsInPlace)
        return "the folder of " + path +
               " does not allow a safe save; --in-place writes over the file directly";
    return WriteFailureMessage(result, path);
}

} // namespace

CFileLock LockDay(const std::string& path) {
    CFileLock lock;
    if (const CWriteResult locked = lock.Acquire(path); !locked.Ok())
        throw CInputError(Refusal(locked, path));
    return lock;
}

void SaveDay(const std::string& path, const CPlnDoc& doc, bool inPlace, bool isPrivate) {
    CWriteOptions options;
    options.bInPlaceAllowed = inPlace;
    options.bPrivate = isPrivate;
    const CDayFileResult saved = SaveDayFile(path, doc, options);
    if (saved.eWrite == EWriteError::NeedsInPlace)
        throw CInputError(Refusal(CWriteResult::Failed(saved.eWrite), path));
    if (!saved.bOk)
        throw CInputError(saved.strMessage);
}

void WriteOutputFile(const std::string& path, std::span<const uint8_t> bytes) {
    const CWriteResult written = ReplaceFileChecked(path, bytes, std::nullopt);
    if (written.eError == EWriteError::System)
        throw CInputError("cannot write " + path + ": " + std::strerror(written.nErrno));
    if (!written.Ok())
        throw CInputError(Refusal(written, path));
}

void RefuseOutputOverInputs(const std::string& output, const std::vector<std::string>& inputs) {
    struct stat out {};
    // An output that cannot be found is no existing input, so there is nothing to compare.
    if (stat(output.c_str(), &out) != 0)
        return;
    for (const std::string& input : inputs) {
        struct stat in {};
        // Device and inode together identify a file, so "day.pln", "./day.pln" and a link to it
        // all match where comparing the paths would not. An input that cannot be examined is
        // passed over here.
        if (stat(input.c_str(), &in) == 0 && in.st_dev == out.st_dev && in.st_ino == out.st_ino)
            throw CUsageError("the output " + output + " is the input day " + input);
    }
}
