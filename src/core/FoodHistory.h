// SPDX-License-Identifier: MIT
#pragma once

#include "core/FoodFinder.h"
#include "core/PlnDoc.h"
#include "core/SafeWrite.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What the search ranks first: the user's favourite foods and the foods eaten lately.

constexpr size_t RECENT_FOOD_COUNT = 30;

// The distinct listed foods of the days, given newest first: in each day the later meal first
// and in a meal the later entry first, at most `count`.
std::vector<CFoodRef> RecentFoods(const std::function<const CPlnDoc*(size_t)>& day,
                                  size_t count = RECENT_FOOD_COUNT);

// favourites.txt, in the folder of the personal food list.
std::string FavouritesPath(const std::string& personalListPath);
// One "builtin:N", "personal:N" or "usda:NNNNN" a line; other lines are kept but mean nothing.
std::vector<CFoodRef> ParseFavourites(std::string_view bytes);

struct CFavouritesRead {
    bool bOk = false;
    std::string strMessage; // why the file could not be read
    std::vector<CFoodRef> foods;
};
// A missing file is no favourites.
CFavouritesRead ReadFavourites(const std::string& path);

struct CFavouriteToggle {
    bool bFavourite = false; // the food is a favourite now
    std::string strMessage;  // why the file could not be read or written; empty when it was
};
// Adds the food at the end of the file, or removes its lines, and writes the file through the
// safe write path; every other line stays byte for byte.
CFavouriteToggle ToggleFavourite(const std::string& path, const CFoodRef& food);
