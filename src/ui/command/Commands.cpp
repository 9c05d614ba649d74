// SPDX-License-Identifier: MIT
#include "ui/command/Commands.h"

#include "core/Strings.h"
#include "ui/command/CommandIds.h"

#include <algorithm>
#include <array>

namespace {

// Menu texts carry the key their item shows after a tab ("&New\tCtrl+N").
constexpr auto COMMANDS = std::to_array<CCommand>({
    {.nId = ID_FILE_NEW,
     .nMenuText = 21510,
     .nImage = 0,
     .keys = {Qt::CTRL | Qt::Key_N},
     .helpPage = "day-files.html#new"},
    {.nId = ID_FILE_OPEN,
     .nMenuText = 21511,
     .nImage = 1,
     .keys = {Qt::CTRL | Qt::Key_O},
     .helpPage = "day-files.html#open"},
    {.nId = ID_FILE_CLOSE,
     .nMenuText = 21512,
     .keys = {QKeyCombination(Qt::Key_F4)},
     .helpPage = "day-files.html#close"},
    {.nId = ID_FILE_SAVE,
     .nMenuText = 21513,
     .nImage = 2,
     .keys = {Qt::CTRL | Qt::Key_S},
     .helpPage = "day-files.html#save"},
    {.nId = ID_FILE_SAVE_AS, .nMenuText = 21514, .helpPage = "day-files.html#save"},
    {.nId = ID_FILE_PRINT,
     .nMenuText = 21515,
     .nImage = 3,
     .keys = {Qt::CTRL | Qt::Key_P},
     .helpPage = "printing.html"},
    {.nId = ID_FILE_PRINT_SETUP, .nMenuText = 21516, .helpPage = "printing.html#setup"},
    {.nId = ID_FILE_MRU_FIRST, .nMenuText = 21517, .helpPage = "day-files.html#recent"},
    {.nId = ID_APP_EXIT, .nMenuText = 21518, .helpPage = "day-files.html#exit"},
    {.nId = ID_EDIT_UNDO,
     .nMenuText = 26200,
     .keys = {Qt::CTRL | Qt::Key_Z, Qt::ALT | Qt::Key_Backspace},
     .helpPage = "day-view.html#undo"},
    {.nId = ID_EDIT_REDO,
     .nMenuText = 26201,
     .keys = {Qt::CTRL | Qt::Key_Y, Qt::CTRL | Qt::SHIFT | Qt::Key_Z},
     .helpPage = "day-view.html#undo"},
    {.nId = ID_EDIT_CUT,
     .nMenuText = 21520,
     .nImage = 7,
     .keys = {Qt::CTRL | Qt::Key_X, Qt::SHIFT | Qt::Key_Delete},
     .helpPage = "day-view.html#clipboard"},
    {.nId = ID_EDIT_COPY,
     .nMenuText = 21521,
     .nImage = 8,
     .keys = {Qt::CTRL | Qt::Key_C, Qt::CTRL | Qt::Key_Insert},
     .helpPage = "day-view.html#clipboard"},
    {.nId = ID_EDIT_PASTE,
     .nMenuText = 21522,
     .nImage = 9,
     .keys = {Qt::CTRL | Qt::Key_V, Qt::SHIFT | Qt::Key_Insert},
     .helpPage = "day-view.html#clipboard"},
    {.nId = ID_EDIT_CLEAR, .nMenuText = 21523, .nImage = 10, .helpPage = "day-view.html#clipboard"},
    {.nId = ID_DESIRABLE_WEIGHT, .nMenuText = 21530, .helpPage = "desirable-weight.html"},
    {.nId = ID_CALORIC_NEED, .nMenuText = 21531, .nImage = 11, .helpPage = "caloric-need.html"},
    {.nId = ID_CALORIC_EXPENDITURE, .nMenuText = 22097, .helpPage = "caloric-expenditure.html"},
    {.nId = ID_MEALWISE_OPTIONS, .nMenuText = 21540, .helpPage = "menu-options.html"},
    {.nId = ID_PREPARE_MENU, .nMenuText = 21541, .nImage = 32, .helpPage = "menu-generator.html"},
    {.nId = ID_FOOD_PYRAMID, .nMenuText = 21542, .nImage = 30, .helpPage = "food-pyramid.html"},
    {.nId = ID_SEARCH_FOOD,
     .nMenuText = 21543,
     .nImage = 19,
     .helpPage = "finding-foods.html#search"},
    {.nId = ID_SHOW_GROUPS,
     .nMenuText = 21544,
     .nImage = 20,
     .helpPage = "finding-foods.html#groups"},
    {.nId = ID_PERSONAL_FOODS,
     .nMenuText = 21545,
     .nImage = 21,
     .helpPage = "finding-foods.html#personal"},
    {.nId = ID_REVERSE_GROUPS, .nMenuText = 21546, .helpPage = "finding-foods.html#order"},
    {.nId = ID_PRINTER_FONT, .nMenuText = 21547, .helpPage = "printing.html#font"},
    {.nId = ID_SCREEN_COLOR, .nMenuText = 21548, .nImage = 18, .helpPage = "day-view.html#colour"},
    {.nId = ID_FAT_WARNING, .nMenuText = 21549, .nImage = 24, .helpPage = "fat-warning.html"},
    {.nId = ID_INTAKE_PREFERENCE,
     .nMenuText = 21550,
     .nImage = 14,
     .helpPage = "intake-preference.html"},
    {.nId = ID_MOUSE_OPTION, .nMenuText = 21551, .nImage = 25, .helpPage = "mouse-option.html"},
    {.nId = ID_WINDOW_CASCADE, .nMenuText = 21560, .helpPage = "main-window.html#window-menu"},
    {.nId = ID_WINDOW_TILE, .nMenuText = 21561, .helpPage = "main-window.html#window-menu"},
    {.nId = ID_WINDOW_ARRANGE, .nMenuText = 21562, .helpPage = "main-window.html#window-menu"},
    {.nId = ID_HELP_INDEX, .nMenuText = 21570, .helpPage = "using-help.html#index"},
    {.nId = ID_HELP_USING, .nMenuText = 21571, .helpPage = "using-help.html"},
    {.nId = ID_APP_ABOUT, .nMenuText = 21572, .nImage = 4, .helpPage = "about.html"},
    {.nId = ID_HIGH_CONTRAST_TEXT, .nMenuText = 26726, .helpPage = "day-view.html#contrast"},
    {.nId = ID_DIARY_TODAY,
     .nMenuText = 26320,
     .keys = {Qt::CTRL | Qt::Key_T},
     .helpPage = "diary.html#today"},
    {.nId = ID_DIARY_PREVIOUS_DAY,
     .nMenuText = 26321,
     .keys = {Qt::ALT | Qt::Key_Left},
     .helpPage = "diary.html#previous-next"},
    {.nId = ID_DIARY_NEXT_DAY,
     .nMenuText = 26322,
     .keys = {Qt::ALT | Qt::Key_Right},
     .helpPage = "diary.html#previous-next"},
    {.nId = ID_DIARY_GO_TO_DATE,
     .nMenuText = 26323,
     .keys = {Qt::CTRL | Qt::Key_G},
     .helpPage = "diary.html#go-to-date"},
    {.nId = ID_START_WITH_TODAY, .nMenuText = 26324, .helpPage = "diary.html#start"},
    {.nId = ID_SAVE_DIARY_DAYS_AUTOMATICALLY, .nMenuText = 27610, .helpPage = "diary.html#saving"},
    {.nId = ID_TRENDS, .nMenuText = 26325, .helpPage = "trends.html"},
    {.nId = ID_BODY_LOG,
     .nMenuText = 27720,
     .keys = {Qt::CTRL | Qt::Key_B},
     .helpPage = "body-log.html"},
    {.nId = ID_WEIGHTS_IN_KILOGRAMS, .nMenuText = 27721, .helpPage = "body-log.html#units"},
    {.nId = ID_NUTRIENT_DETAILS,
     .nMenuText = 26650,
     .keys = {Qt::CTRL | Qt::Key_D},
     .helpPage = "nutrient-details.html"},
    {.nId = ID_FIND_ANY_FOOD,
     .nMenuText = 27504,
     .keys = {Qt::CTRL | Qt::Key_K},
     .helpPage = "finding-foods.html#any-food"},
    {.nId = ID_EDIT_PERSONAL_FOODS, .nMenuText = 26920, .helpPage = "personal-foods.html#editing"},
    {.nId = ID_SAVE_MEAL_AS_RECIPE, .nMenuText = 26921, .helpPage = "personal-foods.html#recipes"},
    {.nId = ID_NEXT_PANE,
     .keys = {QKeyCombination(Qt::Key_F6)},
     .helpPage = "main-window.html#keys"},
    {.nId = ID_PREV_PANE, .keys = {Qt::SHIFT | Qt::Key_F6}, .helpPage = "main-window.html#keys"},
    {.nId = ID_CONTEXT_HELP,
     .nImage = 26,
     .keys = {Qt::SHIFT | Qt::Key_F1},
     .helpPage = "using-help.html#context"},
    {.nId = ID_HELP, .keys = {QKeyCombination(Qt::Key_F1)}, .helpPage = "using-help.html#f1"},
    {.nId = ID_FOCUS_SEARCH, .keys = {Qt::CTRL | Qt::Key_F}, .helpPage = "day-view.html#keyboard"},
    {.nId = ID_FIND_LOWEST, .nImage = 5, .helpPage = "finding-foods.html#extremes"},
    {.nId = ID_FIND_HIGHEST, .nImage = 6, .helpPage = "finding-foods.html#extremes"},
    {.nId = ID_FILE_MRU_FIRST + 1, .helpPage = "day-files.html#recent"},
    {.nId = ID_FILE_MRU_FIRST + 2, .helpPage = "day-files.html#recent"},
    {.nId = ID_FILE_MRU_LAST, .helpPage = "day-files.html#recent"},
    {.nId = ID_SORT_ASCENDING_FIRST, .nMenuText = 26730, .helpPage = "finding-foods.html#sorting"},
    {.nId = ID_SORT_ASCENDING_FIRST + 1,
     .nMenuText = 26731,
     .helpPage = "finding-foods.html#sorting"},
    {.nId = ID_SORT_ASCENDING_FIRST + 2,
     .nMenuText = 26732,
     .helpPage = "finding-foods.html#sorting"},
    {.nId = ID_SORT_ASCENDING_FIRST + 3,
     .nMenuText = 26733,
     .helpPage = "finding-foods.html#sorting"},
    {.nId = ID_SORT_DESCENDING_FIRST, .nMenuText = 26730, .helpPage = "finding-foods.html#sorting"},
    {.nId = ID_SORT_DESCENDING_FIRST + 1,
     .nMenuText = 26731,
     .helpPage = "finding-foods.html#sorting"},
    {.nId = ID_SORT_DESCENDING_FIRST + 2,
     .nMenuText = 26732,
     .helpPage = "finding-foods.html#sorting"},
    {.nId = ID_SORT_DESCENDING_FIRST + 3,
     .nMenuText = 26733,
     .helpPage = "finding-foods.html#sorting"},
    {.nId = ID_FIND_LOWEST_FIRST, .nMenuText = 26730, .helpPage = "finding-foods.html#extremes"},
    {.nId = ID_FIND_LOWEST_FIRST + 1,
     .nMenuText = 26731,
     .helpPage = "finding-foods.html#extremes"},
    {.nId = ID_FIND_LOWEST_FIRST + 2,
     .nMenuText = 26732,
     .helpPage = "finding-foods.html#extremes"},
    {.nId = ID_FIND_LOWEST_FIRST + 3,
     .nMenuText = 26733,
     .helpPage = "finding-foods.html#extremes"},
    {.nId = ID_FIND_HIGHEST_FIRST, .nMenuText = 26730, .helpPage = "finding-foods.html#extremes"},
    {.nId = ID_FIND_HIGHEST_FIRST + 1,
     .nMenuText = 26731,
     .helpPage = "finding-foods.html#extremes"},
    {.nId = ID_FIND_HIGHEST_FIRST + 2,
     .nMenuText = 26732,
     .helpPage = "finding-foods.html#extremes"},
    {.nId = ID_FIND_HIGHEST_FIRST + 3,
     .nMenuText = 26733,
     .helpPage = "finding-foods.html#extremes"},
    {.nId = ID_DEFAULT_HELP, .helpPage = "using-help.html#index", .bAction = false},
});

} // namespace

// The span views the constant table itself, so nothing is copied and it stays valid for as long as
// the program runs. The table is private to this source file, and the functions below are the
// other ways to it. Callers get the entries in table order and unfiltered: some have no menu text,
// some no image, some no keys, and ID_DEFAULT_HELP has bAction false, so a caller that wants only
// one kind has to test for it.
std::span<const CCommand> Commands() {
    return COMMANDS;
}

// Scans the table from the top and returns the first entry with the number, so a number entered
// twice would hide its later entry. Not every CommandId has an entry: 32836 (ID_SORT_FIRST) gives
// null. The popup numbers that overlap ordinary commands find the ordinary one: 32942 is
// ID_FIND_NUTRIENT_LAST but also ID_FOOD_PYRAMID, and the entry returned is the Food Pyramid's. Do
// not look up a day view popup's choice here.
const CCommand* FindCommand(int id) {
    const auto it = std::find_if(COMMANDS.begin(), COMMANDS.end(),
                                 [id](const CCommand& command) { return command.nId == id; });
    // The end has to be tested before the iterator is dereferenced. The pointer leads into the
    // constant table, so the caller neither frees it nor has to worry about how long it lasts.
    return it == COMMANDS.end() ? nullptr : &*it;
}

// Returns 0 both for a number without an entry and for an entry that no menu carries, such as
// ID_NEXT_PANE; use FindCommand to tell the two apart. A text does not identify its command
// either: 26730 is shared by the first items of the two sort and the two find submenus, so there
// is no way back from text to command.
uint16_t MenuTextOf(int id) {
    const CCommand* command = FindCommand(id);
    return command ? command->nMenuText : 0;
}

// The prompt does not come from the table: the command's number is itself the string's number, and
// the string table decides whether there is one. A number without an entry in COMMANDS can
// therefore still have a prompt, and changing a command's number also changes which prompt it
// shows.
uint16_t PromptOf(int id) {
    const auto prompt = static_cast<uint16_t>(id);
    // The comparison rejects a number that does not fit in 16 bits before the string table is
    // asked. 123136, for example, is 65536 + 57600 and narrows to 57600, which would otherwise
    // show the prompt of ID_FILE_NEW; -1 narrows to 65535 and is rejected in the same way.
    return id == prompt && HasString(prompt) ? prompt : 0;
}

// Absence is NO_IMAGE (-1) and not 0, because 0 is a real image, the one of ID_FILE_NEW. Callers
// must compare with NO_IMAGE; testing the result for zero would drop that button's image and
// accept the missing ones. An unknown number and an entry without an image give the same answer.
int ImageOf(int id) {
    const CCommand* command = FindCommand(id);
    return command ? command->nImage : NO_IMAGE;
}

// Flattens the table into one pair per key, so a command with two keys appears twice in a row:
// ID_EDIT_UNDO gives Ctrl+Z and then Alt+Backspace. A command without keys adds nothing. Pairs are
// not compared with each other, so a combination given to a new command must not already belong to
// another entry, or both would be listed.
std::vector<CAccelerator> Accelerators() {
    std::vector<CAccelerator> accelerators;
    for (const CCommand& command : COMMANDS) {
        for (const QKeyCombination key : command.keys) {
            // Each entry has two key slots, and a slot left out of the table holds a default
            // QKeyCombination, whose key is Key_unknown. ID_FILE_NEW fills one slot, so its second
            // is skipped here; without the test it would be listed as an accelerator with no real
            // key.
            if (key.key() != Qt::Key_unknown)
                accelerators.push_back({key, command.nId});
        }
    }
    return accelerators;
}

// Collects the numbers in table order into a new list on each call. Each recent file has an entry
// of its own, 57616 to 57619, so that all four are in the list, although only the first has a menu
// text.
std::vector<int> AllCommands() {
    std::vector<int> commands;
    for (const CCommand& command : COMMANDS) {
        // Leaves out ID_DEFAULT_HELP, the one entry with bAction false. It stays in the table so
        // that FindCommand can still give its help page. A new entry is included unless it says
        // otherwise, since bAction defaults to true.
        if (command.bAction)
            commands.push_back(command.nId);
    }
    return commands;
}
