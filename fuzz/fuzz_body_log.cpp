// SPDX-License-Identifier: MIT
// Any body log reads back as it was, keeps its unreadable lines through a change, and a change
// reads back as made.
#include "core/BodyLog.h"

#include <cstdlib>

namespace {

void Check(bool holds) {
    if (!holds)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const CBodyLog before(bytes);
    Check(before.GetBytes() == bytes);

    const CBodyEntry weight = WeightEntry({2026, 3, 1}, {18040, EWeightUnit::Pounds});
    CBodyLog changed = before;
    changed.Put(weight);
    changed.Put(ExerciseEntry({2026, 3, 1}, 3, 30));
    const CBodyLog reread(changed.GetBytes());
    Check(reread.GetUnreadableLines().size() == before.GetUnreadableLines().size());
    const std::vector<CBodyEntry> day = reread.GetDay({2026, 3, 1});
    size_t weights = 0;
    for (const CBodyEntry& entry : day)
        weights += entry.eKind == EBodyKind::Weight && entry == weight;
    Check(weights == 1);
    Check(day.back() == ExerciseEntry({2026, 3, 1}, 3, 30));
    return 0;
}
