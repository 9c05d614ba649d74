// SPDX-License-Identifier: MIT
#pragma once

#include "ui/command/Commands.h"

#include <array>

constexpr int TOOLBAR_ENTRY_COUNT = 35;

// One place on the tool bar: a command button showing image `nImage` of the tool bar images, or a
// separator (command 0, no image).
struct CToolBarEntry {
    int nCommand = 0;
    int nImage = NO_IMAGE;

    bool IsSeparator() const { return nCommand == 0; }
    bool operator==(const CToolBarEntry&) const = default;
};

struct CToolBarLayout {
    std::array<CToolBarEntry, TOOLBAR_ENTRY_COUNT> entries;
    int nButtonWidth = 0;
    int nButtonHeight = 0;
    int nImageWidth = 0;
    int nImageHeight = 0;
};

// The screen's height picks the order of the last buttons (from 600 pixels up the fat warning
// button moves in front of the mouse option, and About in front of context help) and, above 600
// pixels, bigger buttons around the same 16 by 15 images.
CToolBarLayout ChooseToolBarLayout(int screenHeight);
