// SPDX-License-Identifier: MIT
#pragma once

// Every command keeps its fixed number: menus, keys, tool bar buttons, prompts (the string of the
// same number) and routing all use these. What each shows is described in Commands.cpp.
enum CommandId : int {
    ID_NONE = 0,

    ID_DESIRABLE_WEIGHT = 32768,
    ID_CALORIC_NEED = 32769,
    ID_SEARCH_FOOD = 32772,
    ID_SHOW_GROUPS = 32773,
    ID_PERSONAL_FOODS = 32777,
    ID_PRINTER_FONT = 32778,
    ID_FAT_WARNING = 32782,
    ID_SCREEN_COLOR = 32793,
    ID_INTAKE_PREFERENCE = 32794,
    ID_FIND_LOWEST = 32936,
    ID_FIND_HIGHEST = 32937,
    ID_REVERSE_GROUPS = 32941,
    ID_FOOD_PYRAMID = 32942,
    ID_MOUSE_OPTION = 32947,
    ID_PREPARE_MENU = 32950,
    ID_MEALWISE_OPTIONS = 32952,
    // The caloric expenditure dialog: the favourite exercise and the body weight of the caloric
    // equivalence message.
    ID_CALORIC_EXPENDITURE = 32960,
    ID_EDIT_REDO = 33200,

    // The diary of days by date.
    ID_DIARY_TODAY = 33300,
    ID_DIARY_PREVIOUS_DAY = 33301,
    ID_DIARY_NEXT_DAY = 33302,
    ID_DIARY_GO_TO_DATE = 33303,
    ID_START_WITH_TODAY = 33304,
    ID_TRENDS = 33305,
    ID_SAVE_DIARY_DAYS_AUTOMATICALLY = 34600,

    // Status messages that go straight to the main frame, never through the routing chain.
    ID_CALORIC_EQUIVALENCE_MESSAGE = 32939,
    ID_MENU_GENERATION_MESSAGE = 32951,

    // Popup menus of the day view hand their choice straight to the view; these ranges overlap
    // ordinary commands (the find menu's 32939-32942 among them).
    ID_SORT_FIRST = 32836, // 32835 + nutrient 1..4
    ID_SORT_LAST = 32839,
    ID_FIND_NUTRIENT_FIRST = 32939, // 32938 + nutrient 1..4
    ID_FIND_NUTRIENT_LAST = 32942,
    ID_POPUP_INERT = 65535,

    // What a keyboard reaches the day view's sorting, finding and search field with, and the
    // option that draws text in readable shades.
    ID_HIGH_CONTRAST_TEXT = 33700,
    ID_FOCUS_SEARCH = 33701,
    // The Options menu's submenus; the numbers only name them, no item sends them.
    ID_SORT_FOODS_MENU = 33710,
    ID_SORT_ASCENDING_MENU = 33711,
    ID_SORT_DESCENDING_MENU = 33712,
    ID_FIND_FOOD_MENU = 33713,
    ID_FIND_LOWEST_MENU = 33714,
    ID_FIND_HIGHEST_MENU = 33715,
    // Their items, each the first of four: energy, protein, carbohydrate, total fat.
    ID_SORT_ASCENDING_FIRST = 33721,
    ID_SORT_DESCENDING_FIRST = 33731,
    ID_FIND_LOWEST_FIRST = 33741,
    ID_FIND_HIGHEST_FIRST = 33751,
    NUTRIENT_COMMAND_COUNT = 4,

    // Editing the personal food list, and a meal kept in it as a recipe.
    ID_EDIT_PERSONAL_FOODS = 33900,
    ID_SAVE_MEAL_AS_RECIPE = 33901,

    // Find Food: every food source by words of a name.
    ID_FIND_ANY_FOOD = 34500,

    ID_FILE_NEW = 57600,
    ID_FILE_OPEN = 57601,
    ID_FILE_CLOSE = 57602,
    ID_FILE_SAVE = 57603,
    ID_FILE_SAVE_AS = 57604,
    ID_FILE_PRINT_SETUP = 57606,
    ID_FILE_PRINT = 57607,
    ID_FILE_MRU_FIRST = 57616, // to 57619
    ID_FILE_MRU_LAST = 57619,
    ID_EDIT_CLEAR = 57633,
    ID_EDIT_COPY = 57634,
    ID_EDIT_CUT = 57635,
    ID_EDIT_PASTE = 57637,
    ID_EDIT_UNDO = 57643,
    ID_WINDOW_ARRANGE = 57649,
    ID_WINDOW_CASCADE = 57650,
    ID_WINDOW_TILE = 57651,
    ID_APP_ABOUT = 57664,
    ID_APP_EXIT = 57665,
    ID_HELP_INDEX = 57666,
    ID_HELP_USING = 57667,
    ID_CONTEXT_HELP = 57668,
    ID_HELP = 57669,
    ID_DEFAULT_HELP = 57670,
    ID_NEXT_PANE = 57680,
    ID_PREV_PANE = 57681,

    // The Nutrient Details window; its menu text is string 26650.
    ID_NUTRIENT_DETAILS = 33600,

    // The body log window and the unit body weights are shown in.
    ID_BODY_LOG = 34700,
    ID_WEIGHTS_IN_KILOGRAMS = 34701,
};

// Strings of the shell.
constexpr int IDS_MAIN_TITLE = 2;         // "Mealwise Calorie Counter"
constexpr int IDS_DOCUMENT_TYPE = 4;      // the day document's fields, separated by line feeds
constexpr int IDS_IDLE_MESSAGE = 57345;   // "For Help, press F1"
constexpr int IDS_INDICATOR_CAPS = 59137; // "CAP", then "NUM" and "SCRL"
