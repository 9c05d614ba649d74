/*
 * Converts a colour to and from two 16-bit halves in the profile, packing the bytes in the same
 * order in which reading takes them apart.
 */
#include "ui/view/ViewBackground.h"

#include "settings/ProfileStore.h"

#include <cstdint>
#include <string_view>

namespace {

constexpr std::string_view SECTION_COLOR = "Color";
constexpr std::string_view KEY_LOW_WORD = "View LW";
constexpr std::string_view KEY_HIGH_WORD = "View HW";

} // namespace

CColor ReadViewBackground(const CProfileStore& store) {
    // With both defaults the value is 0x0000FFFF: red 255, green 255, blue 0.
    const auto low = static_cast<uint16_t>(store.GetProfileInt(SECTION_COLOR, KEY_LOW_WORD, 65535));
    const auto high = static_cast<uint16_t>(store.GetProfileInt(SECTION_COLOR, KEY_HIGH_WORD, 0));
    const uint32_t value = uint32_t{high} << 16 | low;
    return {static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 8),
            static_cast<uint8_t>(value >> 16)};
}

bool WriteViewBackground(CProfileStore& store, CColor color) {
    const uint32_t value = uint32_t{color.r} | uint32_t{color.g} << 8 | uint32_t{color.b} << 16;
    // Both halves are written before the results are combined, so a failed first write does not
    // skip the second.
    const bool high =
        store.WriteProfileInt(SECTION_COLOR, KEY_HIGH_WORD, static_cast<int>(value >> 16));
    const bool low =
        store.WriteProfileInt(SECTION_COLOR, KEY_LOW_WORD, static_cast<int>(value & 0xFFFF));
    return high && low;
}
