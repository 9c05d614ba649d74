// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// What the about box reports of the system; a size is absent when its query failed.
struct CSystemInfo {
    std::optional<uint64_t> nFreeMemoryBytes;
    bool bCoprocessor = false;
    std::optional<uint64_t> nFreeDiskBytes;
};

// Memory available to new programs (/proc/meminfo), whether this processor has a floating-point
// unit, and the space free to this user in the current folder.
CSystemInfo ReadSystemInfo();

// Bytes of the "MemAvailable:" line of /proc/meminfo text, which counts in kB of 1024 bytes.
std::optional<uint64_t> ParseMemAvailable(std::string_view meminfo);
// Free bytes that an unprivileged user may take on the file system holding `folder`.
std::optional<uint64_t> FreeDiskBytes(const char* folder);
