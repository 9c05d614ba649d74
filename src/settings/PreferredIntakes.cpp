// SPDX-License-Identifier: MIT
#include "settings/PreferredIntakes.h"

#include "settings/ProfileStore.h"

#include <algorithm>
#include <cctype>
#include <limits>
#include <string>

namespace {

// Leading blanks, an optional sign and the digits up to the first other character.
int32_t ParseDecimal(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i])))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    // The limit is 2147483648, the size of the lowest 32-bit value. Holding the number there at
    // each digit keeps the 64-bit product from overflowing however long the text is.
    constexpr int64_t limit = int64_t{std::numeric_limits<int32_t>::max()} + 1;
    int64_t value = 0;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i)
        value = std::min(value * 10 + (text[i] - '0'), limit);
    // A positive number may reach one less than the limit: "99999999999" gives 2147483647 and
    // "-99999999999" gives -2147483648. Text without digits gives 0.
    return static_cast<int32_t>(negative ? -value : std::min(value, limit - 1));
}

// The stored bound, or its default when the ranges were never set.
int32_t ReadBound(const CProfileStore& store, EProfileString key, bool stored) {
    return ParseDecimal(stored ? store.Get(key) : std::string(ProfileKey(key).strDefault));
}

} // namespace

bool ArePreferredIntakesStored(const CProfileStore& store) {
    // Find is needed here: Get would answer a missing "F1" with its default "1", which looks like
    // a stored range.
    return !store.Find(IntakeFromKey(0)).value_or("").empty();
}

CPreferredIntakes ReadPreferredIntakes(const CProfileStore& store) {
    CPreferredIntakes intakes;
    intakes.bStored = ArePreferredIntakesStored(store);
    for (int n = NUTRIENT_ENERGY; n <= NUTRIENT_FAT; ++n) {
        // Nutrient values start at energy and key indices at 0, so energy pairs with "F1" and
        // "T1". When the ranges are not stored, the other keys are ignored even if they hold
        // something.
        intakes.from[n] = ReadBound(store, IntakeFromKey(n - NUTRIENT_ENERGY), intakes.bStored);
        intakes.to[n] = ReadBound(store, IntakeToKey(n - NUTRIENT_ENERGY), intakes.bStored);
    }
    return intakes;
}
