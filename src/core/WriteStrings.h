// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

// Messages and questions of saving: targets that are not files, unsafe folders, other writers.
constexpr uint16_t IDS_NOT_REGULAR_FILE = 26400;   // %1 is the path
constexpr uint16_t IDS_ASK_WRITE_IN_PLACE = 26401; // %1 is the path
constexpr uint16_t IDS_ASK_OVERWRITE_CHANGED = 26402;
constexpr uint16_t IDS_FILE_BUSY = 26403;
