// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

// The program's random numbers, 0 to 32767, from the linear congruential generator
// state = state * 214013 + 2531011 (mod 2^32), r = (state >> 16) & 0x7FFF, so that a seed
// gives the same numbers on every build.
class CRandom {
public:
    explicit CRandom(uint32_t seed = 1) : m_nState(seed) {}
    void Seed(uint32_t seed) { m_nState = seed; }
    int Next();

private:
    uint32_t m_nState;
};

constexpr int RANDOM_MAX = 32767;

// The seed of a run: milliseconds since system start plus calendar seconds, each cut to its low
// 16 bits, the sum kept modulo 65536.
uint32_t StartupSeed(uint32_t millisecondsSinceStart, int64_t calendarSeconds);

// The program's one source, seeded at start-up.
CRandom& ProgramRandom();
