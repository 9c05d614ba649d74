// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

// Messages of editing the personal food list; a refusal's text is IDS_PERSONAL_ERROR_FIRST
// plus its EPersonalFoodError less one.
constexpr uint16_t IDS_PERSONAL_ERROR_FIRST = 26900;
constexpr uint16_t IDS_PERSONAL_READ_FAILED = 26914;    // %1 the path, %2 the reason
constexpr uint16_t IDS_PERSONAL_ASK_CHANGED = 26915;    // %1 the path
