// SPDX-License-Identifier: MIT
#pragma once

// The one sanitizer of text that leaves the program lives in the core: PrintableText.
#include "core/PrintableText.h"

#include <cstddef>
#include <string>
#include <string_view>

// Length of the valid UTF-8 sequence starting at text[i], or 0 when it is not one.
size_t Utf8SequenceLength(std::string_view text, size_t i);
bool IsValidUtf8(std::string_view text);
