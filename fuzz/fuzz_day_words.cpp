// SPDX-License-Identifier: MIT
// Any text as a date or a day word: a date read back from its own writing is the same date.
#include "core/DiaryDate.h"

#include <cstdlib>
#include <string_view>

namespace {

void Check(bool holds) {
    if (!holds)
        std::abort();
}

void CheckRoundTrip(const std::optional<CDiaryDate>& date) {
    if (!date)
        return;
    const std::optional<CDiaryDate> again = ParseIsoDate(FormatIsoDate(*date));
    Check(again && FormatIsoDate(*again) == FormatIsoDate(*date));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    CheckRoundTrip(ParseIsoDate(text));
    const std::optional<CDiaryDate> today = ParseIsoDate("2026-12-31");
    Check(today.has_value());
    CheckRoundTrip(ParseDayWord(text, *today));
    return 0;
}
