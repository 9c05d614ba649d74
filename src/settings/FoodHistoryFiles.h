// SPDX-License-Identifier: MIT
#pragma once

#include "core/FoodFinder.h"

#include <string>
#include <vector>

// Where the search's favourites and recent foods come from: favourites.txt beside the program's
// personal food list, and the days of the diary.

std::string FavouritesFilePath();
// The foods eaten most recently across the diary, newest first; days that cannot be read are
// passed over.
std::vector<CFoodRef> LoadRecentFoods();
// The finder with the program's personal foods, favourites and recent foods; `message` says why
// the favourites could not be read, when they could not.
void PrepareFoodFinder(CFoodFinder& finder, std::string& message);
