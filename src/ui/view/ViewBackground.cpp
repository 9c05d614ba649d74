// SPDX-License-Identifier: MIT
#include "ui/view/ViewBackground.h"

#include "settings/ProfileSchema.h"
#include "settings/ProfileStore.h"

#include <cstdint>

// Packs a colour into two 16-bit profile values and unpacks it again, with red and green in the
// low half and blue in the high one.
CColor ReadViewBackground(const CProfileStore& store) {
    const auto low = static_cast<uint16_t>(store.Get(EProfileInt::ViewColourLow));
    const auto high = static_cast<uint16_t>(store.Get(EProfileInt::ViewColourHigh));
    const uint32_t value = uint32_t{high} << 16 | low;
    return {static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 8),
            static_cast<uint8_t>(value >> 16)};
}

bool WriteViewBackground(CProfileStore& store, CColor color) {
    const uint32_t value = uint32_t{color.r} | uint32_t{color.g} << 8 | uint32_t{color.b} << 16;
    // Both halves are stored before the results are combined, so a failed first write does not
    // skip the second. Red 255, green 128, blue 64 gives high 64 and low 33023.
    const bool high = store.Set(EProfileInt::ViewColourHigh, static_cast<int>(value >> 16));
    const bool low = store.Set(EProfileInt::ViewColourLow, static_cast<int>(value & 0xFFFF));
    return high && low;
}
