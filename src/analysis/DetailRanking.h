// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

// What a ranked value is measured against.
enum class ERankBasis { Per100g, Per100kcal, PerPortion };

// "100g", "100kcal", "portion": the words the command line takes and writes.
std::string_view RankBasisName(ERankBasis basis);
std::optional<ERankBasis> FindRankBasis(std::string_view name);

struct CRankedFood {
    uint16_t nFood;
    double dValue;
};

// Built-in and personal foods ranked by one detail value, highest first and ties in food-number
// order, at most `top` of them. Foods whose value is unknown are left out, and per 100 kcal so
// are foods without energy.
std::vector<CRankedFood> RankFoods(int detail, ERankBasis basis, size_t top);
