// SPDX-License-Identifier: MIT
#include "ui/view/ButtonFaces.h"

// Picks bitmap numbers by screen class: the sort faces depend on large or not, the order faces on
// small or not, so a class that is neither gets 140/145 with 155/156.
CButtonFaces SelectButtonFaces(ScreenClass screen) {
    const bool large = screen == SCREEN_LARGE || screen == SCREEN_VERY_LARGE;
    const bool small = screen == SCREEN_SMALL;
    CButtonFaces faces;
    faces.sortUp = large ? CFacePair{142, 146} : CFacePair{140, 145};
    faces.sortDown = large ? CFacePair{143, 147} : CFacePair{141, 144};
    faces.normal = small ? CFacePair{160, 159} : CFacePair{155, 156};
    faces.reverse = small ? CFacePair{157, 158} : CFacePair{153, 154};
    faces.nGlobal = 162;
    faces.nLocal = 163;
    return faces;
}
