// SPDX-License-Identifier: MIT
#include "core/FoodSearch.h"

#include "core/Foods.h"
#include "core/PersonalFoodEdit.h"
#include "core/PersonalFoodScope.h"

#include <algorithm>

namespace {

// Lower-casing of the program's single-byte character set: ASCII letters only, so UTF-8
// sequences pass through unchanged.
std::string Lowered(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return out;
}

// Overwrites with spaces instead of erasing, so the name keeps its position: "12;Milk" becomes
// three spaces and "Milk". Text without a semicolon comes back unchanged.
std::string BlankNumber(std::string_view line) {
    std::string out(line);
    const size_t semicolon = out.find(';');
    if (semicolon != std::string::npos)
        std::fill(out.begin(), out.begin() + static_cast<std::ptrdiff_t>(semicolon) + 1, ' ');
    return out;
}

} // namespace

std::optional<CSearchPattern> CSearchPattern::Parse(std::string_view text) {
    // Only the first "!" negates; "!!a" looks for names without "!a".
    const bool negative = !text.empty() && text.front() == '!';
    if (negative)
        text.remove_prefix(1);
    if (text.empty())
        return std::nullopt;
    return CSearchPattern(Lowered(text), negative);
}

bool CSearchPattern::Matches(std::string_view candidate) const {
    const bool found = Lowered(candidate).find(m_strLowered) != std::string::npos;
    // With a negative pattern the result flips: found gives false, not found gives true.
    return found != m_bNegative;
}

std::string GlobalSearchCandidate(std::string_view nameString) {
    return "[" + BlankNumber(nameString);
}

std::string LocalSearchCandidate(std::string_view line) {
    return BlankNumber(line);
}

std::vector<std::string> SearchAllFoods(const CSearchPattern& pattern) {
    const CPersonalFoodScope scope;
    std::vector<std::string> lines;
    for (uint16_t food = 0; food < BUILTIN_FOOD_COUNT; ++food) {
        std::string name = GetFoodName(food);
        // The candidate is a separate string, so the name itself can still be moved into the
        // result with its number intact.
        if (pattern.Matches(GlobalSearchCandidate(name)))
            lines.push_back(std::move(name));
    }
    CPersonalFoodFile& list = PersonalFoods();
    for (uint16_t entry = 0; entry < list.GetCount(); ++entry) {
        const std::string name = list.GetEntryName(entry);
        // No blank stands before a personal name here, so a pattern with a leading space misses
        // its first word. The food number is put in front only after the match: entry 2 is listed
        // as "645;" and its name.
        if (!IsRemovedPersonalFoodName(name) && pattern.Matches(name))
            lines.push_back(std::to_string(BUILTIN_FOOD_COUNT + entry) + ";" + name);
    }
    return lines;
}
