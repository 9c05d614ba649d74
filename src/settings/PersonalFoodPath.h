// SPDX-License-Identifier: MIT
#pragma once

#include <string>

// $MEALWISE_FOODS, else $XDG_DATA_HOME/mealwise/userfood.txt, else
// ~/.local/share/mealwise/userfood.txt, else userfood.txt in the current folder when there is no
// home folder either.
std::string DefaultPersonalFoodPath();

// The personal food list a run reads.
struct CPersonalFoodPlace {
    std::string strPath;
    // The list was found in the current folder, where it was kept before it had its own place;
    // the user is told once where it belongs now.
    bool bFromCurrentFolder = false;
};

// DefaultPersonalFoodPath(), unless nothing is there, MEALWISE_FOODS is not set and the current
// folder holds a userfood.txt: then that one, as an absolute path.
CPersonalFoodPlace FindPersonalFoodList();

// What the user is told once when the list came from the current folder: where it was read from
// and where it belongs.
std::string PersonalFoodMovedMessage(const CPersonalFoodPlace& place);
// The line that follows "You don't have a personal food database!": where the program looks.
std::string PersonalFoodPlaceLine();
