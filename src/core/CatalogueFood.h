// SPDX-License-Identifier: MIT
#pragma once

#include "core/FoodFinder.h"
#include "core/Nutrients.h"

#include <array>

#include <optional>
#include <string>
#include <vector>

// A food of any source as the search lists it: its name and its measures. A built-in or personal
// food has one measure, its portion; a USDA food every measure of the table.

struct CCatalogueMeasure {
    std::string strText; // "1 cup, diced"; a portion's text in brackets, or "1 portion"
    int32_t nMilligrams = 0;
    std::string strSeq; // a USDA measure's sequence ("3", "100g", "1oz")
};

struct CCatalogueFood {
    CFoodRef ref;
    std::string strName; // as lists show it: a built-in name with its portion, a long description
    std::vector<CCatalogueMeasure> measures;
};

// Nothing for a number that is no food of its source (or a removed personal line).
std::optional<CCatalogueFood> DescribeFood(const CFoodRef& ref);

// Energy, protein, carbohydrate and fat of one measure, rounded half up.
std::array<int32_t, 4> MeasureValues(const CCatalogueFood& food, const CCatalogueMeasure& measure);

// The personal foods the search looks through: every line of the program's list but the removed
// ones, with the USDA food a line was adopted from.
std::vector<CPersonalCandidate> PersonalCandidates();
