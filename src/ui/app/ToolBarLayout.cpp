// SPDX-License-Identifier: MIT
#include "ui/app/ToolBarLayout.h"

#include "ui/command/CommandIds.h"

namespace {

// Builds the tool bar's entries and sizes from the screen height alone. A shared run of commands
// comes first, then one of two tails, and each command is paired with its own image on the way
// into the layout's fixed array.
constexpr int LAYOUT_1_MIN_HEIGHT = 600;
constexpr int BIG_BUTTONS_ABOVE_HEIGHT = 600;
constexpr int IMAGE_WIDTH = 16;
constexpr int IMAGE_HEIGHT = 15;

// Places on the bar; the images are the commands' own.
constexpr int SEPARATOR = 0;

// Entries 0 to 24 are the same in both layouts.
constexpr std::array<int, 25> COMMON_ENTRIES{
    ID_FILE_NEW,       ID_FILE_OPEN,    ID_FILE_SAVE,    SEPARATOR,
    ID_FILE_PRINT,     SEPARATOR,       ID_FIND_LOWEST,  ID_FIND_HIGHEST,
    SEPARATOR,         ID_EDIT_CUT,     ID_EDIT_COPY,    ID_EDIT_PASTE,
    ID_EDIT_CLEAR,     SEPARATOR,       ID_CALORIC_NEED, ID_INTAKE_PREFERENCE,
    SEPARATOR,         ID_FOOD_PYRAMID, ID_PREPARE_MENU, SEPARATOR,
    ID_SCREEN_COLOR,   SEPARATOR,       ID_SEARCH_FOOD,  ID_SHOW_GROUPS,
    ID_PERSONAL_FOODS,
};

// Entries 25 to 30; the rest are separators.
constexpr std::array<int, 6> SMALL_SCREEN_TAIL{ID_MOUSE_OPTION, SEPARATOR,    ID_FAT_WARNING,
                                               ID_CONTEXT_HELP, ID_APP_ABOUT, SEPARATOR};
constexpr std::array<int, 6> LARGE_SCREEN_TAIL{SEPARATOR, ID_FAT_WARNING, ID_MOUSE_OPTION,
                                               SEPARATOR, ID_APP_ABOUT,   ID_CONTEXT_HELP};

CToolBarEntry EntryOf(int command) {
    return command == SEPARATOR ? CToolBarEntry{} : CToolBarEntry{command, ImageOf(command)};
}

} // namespace

// The tables fill 25 + 6 = 31 of the 35 places; the last four keep their default value, which is a
// separator. Both tables together must never outgrow TOOLBAR_ENTRY_COUNT, as nothing checks `next`
// against the end.
CToolBarLayout ChooseToolBarLayout(int screenHeight) {
    CToolBarLayout layout;
    auto next = layout.entries.begin();
    for (const int command : COMMON_ENTRIES)
        *next++ = EntryOf(command);
    const auto& tail = screenHeight >= LAYOUT_1_MIN_HEIGHT ? LARGE_SCREEN_TAIL : SMALL_SCREEN_TAIL;
    for (const int command : tail)
        *next++ = EntryOf(command);

    // Strictly above, unlike the test for the tail: a height of exactly 600 gets the large screen
    // order with 24 by 22 buttons, 601 gets 27 by 26.
    const bool big = screenHeight > BIG_BUTTONS_ABOVE_HEIGHT;
    layout.nButtonWidth = big ? 27 : 24;
    layout.nButtonHeight = big ? 26 : 22;
    layout.nImageWidth = IMAGE_WIDTH;
    layout.nImageHeight = IMAGE_HEIGHT;
    return layout;
}
