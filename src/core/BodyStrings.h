// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

// Messages of the body log; a refused entry's text is IDS_BODY_ERROR_FIRST plus its EBodyError
// less one.
constexpr uint16_t IDS_BODY_UNREADABLE_LINES = 27700; // %1 the path, %2 the line numbers
constexpr uint16_t IDS_BODY_ERROR_FIRST = 27701;
constexpr uint16_t IDS_BODY_READ_FAILED = 27710;  // %1 the path, %2 the reason
constexpr uint16_t IDS_BODY_UNDO_CHANGED = 27711; // %1 the path
