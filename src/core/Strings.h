// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Every text the program shows has a number in the string table.
bool HasString(uint16_t id);
// The text of string `id`; empty when the table has no such string.
std::string_view GetString(uint16_t id);
// String `id` with %1, %2, ... replaced by the arguments in order.
std::string FormatString(uint16_t id, std::initializer_list<std::string_view> args);
