// SPDX-License-Identifier: MIT
#include "ui/app/Menus.h"

#include "ui/command/CommandIds.h"

namespace {

// Popup titles.
constexpr uint16_t IDS_MENU_FILE = 21500;
constexpr uint16_t IDS_MENU_EDIT = 21501;
constexpr uint16_t IDS_MENU_TOOLS = 21502;
constexpr uint16_t IDS_MENU_OPTIONS = 21503;
constexpr uint16_t IDS_MENU_WINDOW = 21504;
constexpr uint16_t IDS_MENU_HELP = 21505;

// Ties a number that stands in a popup's item list to the popup it opens. nItem shares one number
// space with the commands, so a command given the same number would be taken for a submenu.
struct CSubmenu {
    int nItem;
    CMenuPopup popup;
};

// Item k is first + k, so the nutrient commands of a block must be numbered without gaps, and two
// blocks must lie at least NUTRIENT_COMMAND_COUNT apart or their items would collide.
std::vector<int> NutrientItems(int first) {
    std::vector<int> items;
    for (int k = 0; k < NUTRIENT_COMMAND_COUNT; ++k)
        items.push_back(first + k);
    return items;
}

// The table is flat: nesting comes from a popup listing another entry's nItem, which is looked up
// in turn. Built on the first call and constant afterwards, so pointers into it stay valid.
const std::vector<CSubmenu>& Submenus() {
    static const std::vector<CSubmenu> submenus{
        {ID_SORT_FOODS_MENU, {26720, {ID_SORT_ASCENDING_MENU, ID_SORT_DESCENDING_MENU}}},
        {ID_SORT_ASCENDING_MENU, {26721, NutrientItems(ID_SORT_ASCENDING_FIRST)}},
        {ID_SORT_DESCENDING_MENU, {26722, NutrientItems(ID_SORT_DESCENDING_FIRST)}},
        {ID_FIND_FOOD_MENU, {26723, {ID_FIND_LOWEST_MENU, ID_FIND_HIGHEST_MENU}}},
        {ID_FIND_LOWEST_MENU, {26724, NutrientItems(ID_FIND_LOWEST_FIRST)}},
        {ID_FIND_HIGHEST_MENU, {26725, NutrientItems(ID_FIND_HIGHEST_FIRST)}},
    };
    return submenus;
}

constexpr int SEPARATOR = ID_NONE;

// Shared by both menu sets, which copy it when they are first built. It is filled during static
// initialisation, so neither set may be requested from another file's static initialiser.
const CMenuPopup TOOLS_MENU{IDS_MENU_TOOLS,
                            {ID_DESIRABLE_WEIGHT, ID_CALORIC_NEED, ID_CALORIC_EXPENDITURE,
                             SEPARATOR, ID_NUTRIENT_DETAILS, ID_TRENDS, ID_BODY_LOG, SEPARATOR,
                             ID_FIND_ANY_FOOD, ID_EDIT_PERSONAL_FOODS}};
const CMenuPopup HELP_MENU{IDS_MENU_HELP, {ID_HELP_INDEX, ID_HELP_USING, SEPARATOR, ID_APP_ABOUT}};

} // namespace

// Leaves out what needs an open day, such as Close, Save and Print, and has no item that opens a
// submenu.
const std::vector<CMenuPopup>& NoDayMenus() {
    static const std::vector<CMenuPopup> menus{
        {IDS_MENU_FILE,
         {ID_DIARY_TODAY, ID_DIARY_PREVIOUS_DAY, ID_DIARY_NEXT_DAY, ID_DIARY_GO_TO_DATE, SEPARATOR,
          ID_FILE_NEW, ID_FILE_OPEN, SEPARATOR, ID_FILE_PRINT_SETUP, SEPARATOR, ID_FILE_MRU_FIRST,
          SEPARATOR, ID_APP_EXIT}},
        TOOLS_MENU,
        HELP_MENU,
    };
    return menus;
}

// ID_SORT_FOODS_MENU and ID_FIND_FOOD_MENU under Options are the only ways into the submenu table.
const std::vector<CMenuPopup>& DayMenus() {
    static const std::vector<CMenuPopup> menus{
        {IDS_MENU_FILE,
         {ID_DIARY_TODAY, ID_DIARY_PREVIOUS_DAY, ID_DIARY_NEXT_DAY, ID_DIARY_GO_TO_DATE, SEPARATOR,
          ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_CLOSE, ID_FILE_SAVE, ID_FILE_SAVE_AS, SEPARATOR,
          ID_FILE_PRINT, ID_FILE_PRINT_SETUP, SEPARATOR, ID_FILE_MRU_FIRST, SEPARATOR,
          ID_APP_EXIT}},
        {IDS_MENU_EDIT,
         {ID_EDIT_UNDO, ID_EDIT_REDO, SEPARATOR, ID_EDIT_CUT, ID_EDIT_COPY, ID_EDIT_PASTE,
          ID_EDIT_CLEAR, SEPARATOR, ID_SAVE_MEAL_AS_RECIPE}},
        TOOLS_MENU,
        {IDS_MENU_OPTIONS, {ID_MEALWISE_OPTIONS, ID_PREPARE_MENU,   ID_FOOD_PYRAMID,
                            SEPARATOR,           ID_SEARCH_FOOD,    ID_SHOW_GROUPS,
                            ID_PERSONAL_FOODS,   SEPARATOR,         ID_REVERSE_GROUPS,
                            ID_SORT_FOODS_MENU,  ID_FIND_FOOD_MENU, SEPARATOR,
                            ID_PRINTER_FONT,     ID_SCREEN_COLOR,   ID_HIGH_CONTRAST_TEXT,
                            SEPARATOR,           ID_FAT_WARNING,    ID_INTAKE_PREFERENCE,
                            SEPARATOR,           ID_MOUSE_OPTION,   SEPARATOR,
                            ID_START_WITH_TODAY, ID_SAVE_DIARY_DAYS_AUTOMATICALLY,
                            ID_WEIGHTS_IN_KILOGRAMS}},
        {IDS_MENU_WINDOW, {ID_WINDOW_CASCADE, ID_WINDOW_TILE, ID_WINDOW_ARRANGE}},
        HELP_MENU,
    };
    return menus;
}

// ID_FIND_FOOD_MENU gives popup 26723, whose item ID_FIND_LOWEST_MENU gives 26724, whose items are
// commands and give null. The caller must not delete the result.
const CMenuPopup* SubmenuOf(int item) {
    for (const CSubmenu& submenu : Submenus()) {
        if (submenu.nItem == item)
            return &submenu.popup;
    }
    // A separator ends here too, so null alone does not prove a command.
    return nullptr;
}
