// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>

struct CStringEntry {
    uint16_t nId;
    const char* pszText;
};

// Sorted by number; compiled from the tables in resources/strings/.
extern const CStringEntry g_stringTable[];
extern const std::size_t g_stringTableSize;
