// SPDX-License-Identifier: MIT
#pragma once

#include "core/Meal.h"
#include "core/PlnDoc.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

// The archive numbers every class description and object it stores from 1 and refuses to count
// past 32766, so the highest number is 32765; the CFood description takes number 1.
constexpr int LAST_ARCHIVE_NUMBER = 32765;
constexpr int MAX_DAY_ENTRIES = LAST_ARCHIVE_NUMBER - 1;
// No readable day is longer: the six counts take 12 bytes, and an entry with a class description
// of its own (15 bytes for two numbers) is the longest record for the numbers it uses.
constexpr size_t MAX_DAY_ARCHIVE_SIZE = 2 * MEAL_COUNT + LAST_ARCHIVE_NUMBER * 15 / 2;

// The six meals in archive bytes; nothing when the day holds more than MAX_DAY_ENTRIES entries.
std::optional<std::vector<uint8_t>> WriteDayArchive(const std::array<CMeal, MEAL_COUNT>& meals);
// The six meals stored at the start of `bytes`, later bytes ignored; nothing when the bytes end
// early or break the archive's rules.
std::optional<std::array<CMeal, MEAL_COUNT>> ReadDayArchive(std::span<const uint8_t> bytes);
