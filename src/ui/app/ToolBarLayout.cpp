/*
 * Fills a fixed array of tool bar entries from a shared list and one of two endings picked by
 * screen height, then sets the button and image sizes.
 */
#include "ui/app/ToolBarLayout.h"

#include "ui/app/CommandIds.h"

namespace {

// This limit is inclusive and the next one exclusive: a screen exactly 600 high gets the
// large-screen tail with the small 24 by 22 buttons, while 601 gets that tail with 27 by 26
// buttons.
constexpr int LAYOUT_1_MIN_HEIGHT = 600;
constexpr int BIG_BUTTONS_ABOVE_HEIGHT = 600;
constexpr int IMAGE_WIDTH = 16;
constexpr int IMAGE_HEIGHT = 15;

constexpr CToolBarEntry SEPARATOR{};

// Entries 0 to 24 are the same in both layouts.
constexpr std::array<CToolBarEntry, 25> COMMON_ENTRIES{{
    {ID_FILE_NEW, 0},
    {ID_FILE_OPEN, 1},
    {ID_FILE_SAVE, 2},
    SEPARATOR,
    {ID_FILE_PRINT, 3},
    SEPARATOR,
    {ID_FIND_LOWEST, 5},
    {ID_FIND_HIGHEST, 6},
    SEPARATOR,
    {ID_EDIT_CUT, 7},
    {ID_EDIT_COPY, 8},
    {ID_EDIT_PASTE, 9},
    {ID_EDIT_CLEAR, 10},
    SEPARATOR,
    {ID_CALORIC_NEED, 11},
    {ID_INTAKE_PREFERENCE, 14},
    SEPARATOR,
    {ID_FOOD_PYRAMID, 30},
    {ID_PREPARE_MENU, 32},
    SEPARATOR,
    {ID_SCREEN_COLOR, 18},
    SEPARATOR,
    {ID_SEARCH_FOOD, 19},
    {ID_SHOW_GROUPS, 20},
    {ID_PERSONAL_FOODS, 21},
}};

constexpr CToolBarEntry MOUSE_OPTION{ID_MOUSE_OPTION, 25};
constexpr CToolBarEntry FAT_WARNING{ID_FAT_WARNING, 24};
constexpr CToolBarEntry CONTEXT_HELP{ID_CONTEXT_HELP, 26};
constexpr CToolBarEntry ABOUT{ID_APP_ABOUT, 4};

// Entries 25 to 30; the rest are separators.
constexpr std::array<CToolBarEntry, 6> SMALL_SCREEN_TAIL{
    {MOUSE_OPTION, SEPARATOR, FAT_WARNING, CONTEXT_HELP, ABOUT, SEPARATOR}};
constexpr std::array<CToolBarEntry, 6> LARGE_SCREEN_TAIL{
    {SEPARATOR, FAT_WARNING, MOUSE_OPTION, SEPARATOR, ABOUT, CONTEXT_HELP}};

} // namespace

CToolBarLayout ChooseToolBarLayout(int screenHeight) {
    // The loops write 25 + 6 = 31 of the 35 places; places 31 to 34 keep command 0 and so remain
    // separators. The two tables together must not exceed TOOLBAR_ENTRY_COUNT.
    CToolBarLayout layout;
    auto next = layout.entries.begin();
    for (const CToolBarEntry& entry : COMMON_ENTRIES)
        *next++ = entry;
    const auto& tail = screenHeight >= LAYOUT_1_MIN_HEIGHT ? LARGE_SCREEN_TAIL : SMALL_SCREEN_TAIL;
    for (const CToolBarEntry& entry : tail)
        *next++ = entry;

    const bool big = screenHeight > BIG_BUTTONS_ABOVE_HEIGHT;
    layout.nButtonWidth = big ? 27 : 24;
    layout.nButtonHeight = big ? 26 : 22;
    layout.nImageWidth = IMAGE_WIDTH;
    layout.nImageHeight = IMAGE_HEIGHT;
    return layout;
}
