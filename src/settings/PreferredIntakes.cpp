/*
 * Reads the preferred nutrient ranges from the profile as decimal text, going through strings so
 * that bounds are not cut to the 16 bits of GetProfileInt. "F1" decides for the whole set whether
 * stored bounds are looked at.
 */
#include "settings/PreferredIntakes.h"

#include "settings/ProfileStore.h"

#include <algorithm>
#include <cctype>
#include <limits>
#include <string>

namespace {

constexpr std::string_view SECTION_NIP = "NIP";
constexpr int32_t DEFAULT_FROM = 1;
constexpr int32_t DEFAULT_TO = 9999;

// Leading blanks, an optional sign and the digits up to the first other character.
int32_t ParseDecimal(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i])))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    // One past the largest int32, so that -2147483648 can be reached. Capping at each digit also
    // keeps value * 10 well within 64 bits.
    constexpr int64_t limit = int64_t{std::numeric_limits<int32_t>::max()} + 1;
    int64_t value = 0;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i)
        value = std::min(value * 10 + (text[i] - '0'), limit);
    // "99999999999" gives 2147483647 and "-99999999999" gives -2147483648; text without digits
    // gives 0.
    return static_cast<int32_t>(negative ? -value : std::min(value, limit - 1));
}

// The fallback serves a missing key; a key present with an empty value reads as 0.
int32_t ReadBound(const CProfileStore& store, char kind, int nutrient, int32_t fallback) {
    const std::string key = std::string(1, kind) + std::to_string(nutrient);
    return ParseDecimal(store.GetProfileString(SECTION_NIP, key, std::to_string(fallback)));
}

} // namespace

CPreferredIntakes ReadPreferredIntakes(const CProfileStore& store) {
    CPreferredIntakes intakes;
    intakes.bStored = !store.GetProfileString(SECTION_NIP, "F1", "").empty();
    for (int n = NUTRIENT_ENERGY; n <= NUTRIENT_FAT; ++n) {
        intakes.from[n] = intakes.bStored ? ReadBound(store, 'F', n, DEFAULT_FROM) : DEFAULT_FROM;
        intakes.to[n] = intakes.bStored ? ReadBound(store, 'T', n, DEFAULT_TO) : DEFAULT_TO;
    }
    return intakes;
}
