// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>
#include <vector>

// How a food name is cut into words for the search, the same at build time (the index of the
// compiled tables) and at run time (personal foods and typed text).

// Lower case without accents ("Crème Brûlée" -> "creme brulee"). Bytes that are no valid UTF-8
// read as Latin-1, as older personal lists may hold it.
std::string FoldText(std::string_view text);
// The folded words of a text: runs of letters and digits; an apostrophe inside a word is dropped
// ("McDonald's" -> "mcdonalds"), everything else separates.
std::vector<std::string> SearchWords(std::string_view text);
// A name without the portion in brackets at its end: "Cheese, cheddar [1 oz]" -> "Cheese, cheddar".
std::string_view NameWithoutPortion(std::string_view name);

// How a typed word matches the start of a word of a name.
enum class EWordMatch { None, Exact, Typo };
// Exact when `word` starts with `typed`; Typo when `typed` has four letters or more and is one
// Damerau-Levenshtein edit (a letter added, dropped or changed, or two neighbours swapped) from
// some start of `word`.
EWordMatch MatchWordStart(std::string_view typed, std::string_view word);
// Typed words shorter than this only match exactly.
constexpr size_t TYPO_MIN_LENGTH = 4;
