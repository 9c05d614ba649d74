// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

// Messages of the application framework: file errors, save prompts and dialog validation.
constexpr uint16_t IDS_UNEXPECTED_FILE_FORMAT = 61700;
constexpr uint16_t IDS_DISK_FULL = 61701;
constexpr uint16_t IDS_WRITE_READ_ONLY = 61702; // %1 is the path
constexpr uint16_t IDS_FILE_NOT_FOUND = 61703;
constexpr uint16_t IDS_ACCESS_DENIED = 61704;
constexpr uint16_t IDS_WRITE_FAILED = 61705;
constexpr uint16_t IDS_READ_FAILED = 61706;
constexpr uint16_t IDS_SAVE_CHANGES = 61707;
constexpr uint16_t IDS_OUT_OF_MEMORY = 61708;
constexpr uint16_t IDS_ENTER_INTEGER = 61709;
constexpr uint16_t IDS_ENTER_INTEGER_RANGE = 61710; // %1 and %2 are the limits
constexpr uint16_t IDS_DAY_TOO_LARGE = 61711;
