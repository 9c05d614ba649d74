// SPDX-License-Identifier: MIT
#pragma once

#include "core/PersonalFoodEdit.h"
#include "core/SafeWrite.h"

#include <optional>
#include <string>

// The list file as read whole; a missing file reads as an empty list.
using CPersonalFoodRead = CUserFileRead;

inline CPersonalFoodRead ReadPersonalFoodBytes(const std::string& path) {
    return ReadUserFile(path);
}
// Why the read of the list at `path` failed.
std::string PersonalFoodReadMessage(const CPersonalFoodRead& read, const std::string& path);

struct CPersonalFoodWriteResult {
    EPersonalFoodError eError = EPersonalFoodError::None; // the change itself was refused
    int nReadErrno = 0;                                     // the list could not be read
    CWriteResult write;                                     // the list could not be written
    uint16_t nEntry = 0;                                    // the line written

    bool Ok() const {
        return eError == EPersonalFoodError::None && nReadErrno == 0 && write.Ok();
    }
};

// Reads the list as it is now, applies the change and writes it through the safe write path,
// creating the list and its folder when there is none. With `expected` the write is refused
// (write.eError Changed) when the file is no longer the one the caller read.
CPersonalFoodWriteResult WritePersonalFoodChange(const std::string& path,
                                                 const CPersonalFoodChange& change,
                                                 const std::optional<CFileStamp>& expected);

// The message for a refused change or a failed read or write of the list at `path`.
std::string PersonalFoodWriteMessage(const CPersonalFoodWriteResult& result,
                                     const std::string& path);
std::string PersonalFoodErrorMessage(EPersonalFoodError error);

// Makes the program's list read the file again after the program changed it, counting every
// line now in it.
void ReloadPersonalFoods();
