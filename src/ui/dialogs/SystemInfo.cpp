// SPDX-License-Identifier: MIT
#include "ui/dialogs/SystemInfo.h"

#include <sys/statvfs.h>

#include <charconv>
#include <fstream>
#include <sstream>
#include <string>

namespace {

// Collects the system figures for the about box: memory from the text of /proc/meminfo, the
// coprocessor flag fixed at compile time, and disk space from statvfs. Each size is queried by
// itself, so a failure of one leaves the other intact.
constexpr std::string_view MEM_AVAILABLE = "MemAvailable:";

std::optional<uint64_t> FreeMemoryBytes() {
    std::ifstream file("/proc/meminfo");
    if (!file)
        return std::nullopt;
    std::ostringstream text;
    text << file.rdbuf();
    return ParseMemAvailable(text.str());
}

// The floating-point unit is part of x86-64 and AArch64; elsewhere a soft-float build says the
// processor has none.
constexpr bool HasCoprocessor() {
#if defined(__SOFTFP__)
    return false;
#else
    return true;
#endif
}

} // namespace

CSystemInfo ReadSystemInfo() {
    return {FreeMemoryBytes(), HasCoprocessor(), FreeDiskBytes(".")};
}

std::optional<uint64_t> ParseMemAvailable(std::string_view meminfo) {
    size_t at = meminfo.find(MEM_AVAILABLE);
    // A match counts only at the start of a line, so a longer label that ends in the same word is
    // passed over.
    while (at != std::string_view::npos && at != 0 && meminfo[at - 1] != '\n')
        at = meminfo.find(MEM_AVAILABLE, at + 1);
    if (at == std::string_view::npos)
        return std::nullopt;
    std::string_view rest = meminfo.substr(at + MEM_AVAILABLE.size());
    // With nothing but blanks left the search gives npos; the clamp empties the view instead, and
    // from_chars then reports an error.
    rest.remove_prefix(std::min(rest.find_first_not_of(' '), rest.size()));
    uint64_t kilobytes = 0;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), kilobytes);
    // The last test keeps the multiplication by 1024 from overflowing.
    if (error != std::errc() || end == rest.data() || kilobytes > UINT64_MAX / 1024)
        return std::nullopt;
    return kilobytes * 1024;
}

std::optional<uint64_t> FreeDiskBytes(const char* folder) {
    struct statvfs info {};
    if (statvfs(folder, &info) != 0)
        return std::nullopt;
    return static_cast<uint64_t>(info.f_bavail) * info.f_frsize;
}
