// SPDX-License-Identifier: MIT
#include "core/Random.h"

// Yields repeatable pseudo-random numbers; the state is unsigned, so its overflow wraps modulo
// 2^32.
int CRandom::Next() {
    m_nState = m_nState * 214013u + 2531011u;
    return static_cast<int>((m_nState >> 16) & 0x7FFF);
}

uint32_t StartupSeed(uint32_t millisecondsSinceStart, int64_t calendarSeconds) {
    const uint32_t ms = millisecondsSinceStart & 0xFFFF;
    const uint32_t seconds = static_cast<uint32_t>(calendarSeconds) & 0xFFFF;
    return (ms + seconds) & 0xFFFF;
}

CRandom& ProgramRandom() {
    // Until Seed is called, the numbers are those of seed 1.
    static CRandom random;
    return random;
}
