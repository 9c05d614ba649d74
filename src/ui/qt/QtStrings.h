// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <cstdint>
#include <string_view>

// The string table and core texts as Qt strings: the core speaks UTF-8; bytes that are not UTF-8
// (a personal food list may hold any) show as replacement characters.
QString LoadString(uint16_t id);
QString FromUtf8(std::string_view text);
std::string ToUtf8(const QString& text);
