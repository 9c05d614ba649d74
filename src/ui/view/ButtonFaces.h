// SPDX-License-Identifier: MIT
#pragma once

#include "ui/view/ViewLayout.h"

// Bitmap numbers of a button's faces: the active face marks the order or direction in force.
struct CFacePair {
    int nInactive = 0;
    int nActive = 0;
};

struct CButtonFaces {
    CFacePair sortUp;
    CFacePair sortDown;
    CFacePair normal;
    CFacePair reverse;
    int nGlobal = 0;
    int nLocal = 0;
};

// Screens below 600 pixels get the sort faces drawn in lines, and screens below 480 the
// Normal and Reverse faces two pixels lower.
CButtonFaces SelectButtonFaces(ScreenClass screen);
