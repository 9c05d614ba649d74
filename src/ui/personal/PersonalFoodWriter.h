// SPDX-License-Identifier: MIT
#pragma once

#include "core/PersonalFoodWrite.h"

#include <optional>

class QWidget;

// Writes the change to the program's list. When the file is no longer the one read as
// `expected`, the user is asked, and on Yes the change is made to the file as it is now.
// Refusals and failures are shown over `owner`. On success the list is read again, the program
// is told (CProgramSignals::personalListChanged), `expected` becomes the new file's stamp and
// the line written is returned.
// `declined` is set when the user chose not to write over another program's change.
std::optional<uint16_t> WritePersonalFoodAsking(QWidget* owner, const CPersonalFoodChange& change,
                                                std::optional<CFileStamp>& expected,
                                                bool* declined = nullptr);
