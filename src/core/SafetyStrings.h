// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

// Messages about other users of the machine and about paths that cannot be followed.
constexpr uint16_t IDS_FOREIGN_LINK = 27900; // %1 is the link
constexpr uint16_t IDS_LINK_LOOP = 27901;    // %1 is the path
constexpr uint16_t IDS_FOREIGN_DANGLING_LINK = 27902; // %1 is the link
constexpr uint16_t IDS_DETAIL_KEY_TWICE = 27903;
