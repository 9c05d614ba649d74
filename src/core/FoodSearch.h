// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A search by name: the pattern occurs in the candidate as a contiguous substring, ignoring
// case; a leading "!" asks for the candidates in which it does not occur.
class CSearchPattern {
public:
    // Nothing to search for an empty text or a lone "!".
    static std::optional<CSearchPattern> Parse(std::string_view text);
    bool Matches(std::string_view candidate) const;

private:
    CSearchPattern(std::string lowered, bool negative)
        : m_strLowered(std::move(lowered)), m_bNegative(negative) {}
    std::string m_strLowered;
    bool m_bNegative;
};

// What a global search compares for built-in food n: "[" and the name string with the number and
// its semicolon blanked, so that a pattern starting with a space finds a word start, the first
// word included.
std::string GlobalSearchCandidate(std::string_view nameString);
// What a local search compares for a line of the food list: the number and semicolon blanked.
std::string LocalSearchCandidate(std::string_view line);

// Every built-in food whose candidate matches, in number order, then every matching personal
// entry (compared by its name alone), as list lines "number;name".
std::vector<std::string> SearchAllFoods(const CSearchPattern& pattern);
