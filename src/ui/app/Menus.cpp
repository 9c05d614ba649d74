#include "ui/app/Menus.h"

#include "ui/app/CommandIds.h"
#include "ui/app/ToolBarLayout.h"
#include "ui/dialogs/DialogStrings.h"
#include "ui/dialogs/Dialogs.h"

#include <algorithm>
#include <array>
#include <optional>

namespace {

// Popup titles.
constexpr uint16_t IDS_MENU_FILE = 21500;
constexpr uint16_t IDS_MENU_EDIT = 21501;
constexpr uint16_t IDS_MENU_TOOLS = 21502;
constexpr uint16_t IDS_MENU_OPTIONS = 21503;
constexpr uint16_t IDS_MENU_WINDOW = 21504;
constexpr uint16_t IDS_MENU_HELP = 21505;

struct CCommandText {
    int nCommand;
    uint16_t nText;
};

// Item texts, the same in every menu that carries the command.
constexpr auto COMMAND_TEXTS = std::to_array<CCommandText>({
    {ID_FILE_NEW, 21510},
    {ID_FILE_OPEN, 21511},
    {ID_FILE_CLOSE, 21512},
    {ID_FILE_SAVE, 21513},
    {ID_FILE_SAVE_AS, 21514},
    {ID_FILE_PRINT, 21515},
    {ID_FILE_PRINT_SETUP, 21516},
    {ID_FILE_MRU_FIRST, 21517},
    {ID_APP_EXIT, 21518},
    {ID_EDIT_UNDO, 26200},
    {ID_EDIT_REDO, 26201},
    {ID_EDIT_CUT, 21520},
    {ID_EDIT_COPY, 21521},
    {ID_EDIT_PASTE, 21522},
    {ID_EDIT_CLEAR, 21523},
    {ID_DESIRABLE_WEIGHT, 21530},
    {ID_CALORIC_NEED, 21531},
    {ID_CALORIC_EXPENDITURE, IDS_EXPENDITURE_MENU_TEXT},
    {ID_MEALWISE_OPTIONS, 21540},
    {ID_PREPARE_MENU, 21541},
    {ID_FOOD_PYRAMID, 21542},
    {ID_SEARCH_FOOD, 21543},
    {ID_SHOW_GROUPS, 21544},
    {ID_PERSONAL_FOODS, 21545},
    {ID_REVERSE_GROUPS, 21546},
    {ID_PRINTER_FONT, 21547},
    {ID_SCREEN_COLOR, 21548},
    {ID_FAT_WARNING, 21549},
    {ID_INTAKE_PREFERENCE, 21550},
    {ID_MOUSE_OPTION, 21551},
    {ID_WINDOW_CASCADE, 21560},
    {ID_WINDOW_TILE, 21561},
    {ID_WINDOW_ARRANGE, 21562},
    {ID_HELP_INDEX, 21570},
    {ID_HELP_USING, 21571},
    {ID_APP_ABOUT, 21572},
    {ID_HIGH_CONTRAST_TEXT, 26726},
    {ID_DIARY_TODAY, 26320},
    {ID_DIARY_PREVIOUS_DAY, 26321},
    {ID_DIARY_NEXT_DAY, 26322},
    {ID_DIARY_GO_TO_DATE, 26323},
    {ID_START_WITH_TODAY, 26324},
    {ID_SAVE_DIARY_DAYS_AUTOMATICALLY, 27610},
    {ID_TRENDS, 26325},
    {ID_NUTRIENT_DETAILS, 26650},
    {ID_EDIT_PERSONAL_FOODS, 26920},
    {ID_SAVE_MEAL_AS_RECIPE, 26921},
});

// The sort and find submenus' items name the nutrient: this string plus 0 (energy) to 3.
constexpr uint16_t IDS_NUTRIENT_ITEM = 26730;

struct CSubmenu {
    int nItem;
    CMenuPopup popup;
};

std::vector<int> NutrientItems(int first) {
    std::vector<int> items;
    for (int k = 0; k < NUTRIENT_COMMAND_COUNT; ++k)
        items.push_back(first + k);
    return items;
}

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

std::optional<uint16_t> NutrientItemText(int command) {
    for (int first : {ID_SORT_ASCENDING_FIRST, ID_SORT_DESCENDING_FIRST, ID_FIND_LOWEST_FIRST,
                      ID_FIND_HIGHEST_FIRST}) {
        if (command >= first && command < first + NUTRIENT_COMMAND_COUNT)
            return static_cast<uint16_t>(IDS_NUTRIENT_ITEM + command - first);
    }
    return std::nullopt;
}

constexpr int SEPARATOR = ID_NONE;

const CMenuPopup TOOLS_MENU{IDS_MENU_TOOLS,
                            {ID_DESIRABLE_WEIGHT, ID_CALORIC_NEED, ID_CALORIC_EXPENDITURE,
                             SEPARATOR, ID_NUTRIENT_DETAILS, ID_TRENDS, SEPARATOR,
                             ID_EDIT_PERSONAL_FOODS}};
const CMenuPopup HELP_MENU{IDS_MENU_HELP, {ID_HELP_INDEX, ID_HELP_USING, SEPARATOR, ID_APP_ABOUT}};

constexpr auto ACCELERATORS = std::to_array<CAccelerator>({
    {Qt::CTRL | Qt::Key_N, ID_FILE_NEW},
    {Qt::CTRL | Qt::Key_O, ID_FILE_OPEN},
    {Qt::CTRL | Qt::Key_S, ID_FILE_SAVE},
    {Qt::CTRL | Qt::Key_P, ID_FILE_PRINT},
    {Qt::CTRL | Qt::Key_Z, ID_EDIT_UNDO},
    {Qt::CTRL | Qt::Key_Y, ID_EDIT_REDO},
    {Qt::CTRL | Qt::SHIFT | Qt::Key_Z, ID_EDIT_REDO},
    {Qt::CTRL | Qt::Key_X, ID_EDIT_CUT},
    {Qt::CTRL | Qt::Key_C, ID_EDIT_COPY},
    {Qt::CTRL | Qt::Key_V, ID_EDIT_PASTE},
    {Qt::ALT | Qt::Key_Backspace, ID_EDIT_UNDO},
    {Qt::SHIFT | Qt::Key_Delete, ID_EDIT_CUT},
    {Qt::CTRL | Qt::Key_Insert, ID_EDIT_COPY},
    {Qt::SHIFT | Qt::Key_Insert, ID_EDIT_PASTE},
    {QKeyCombination(Qt::Key_F6), ID_NEXT_PANE},
    {Qt::SHIFT | Qt::Key_F6, ID_PREV_PANE},
    {Qt::SHIFT | Qt::Key_F1, ID_CONTEXT_HELP},
    {QKeyCombination(Qt::Key_F1), ID_HELP},
    {QKeyCombination(Qt::Key_F4), ID_FILE_CLOSE},
    {Qt::CTRL | Qt::Key_F, ID_FOCUS_SEARCH},
    {Qt::CTRL | Qt::Key_T, ID_DIARY_TODAY},
    {Qt::ALT | Qt::Key_Left, ID_DIARY_PREVIOUS_DAY},
    {Qt::ALT | Qt::Key_Right, ID_DIARY_NEXT_DAY},
    {Qt::CTRL | Qt::Key_G, ID_DIARY_GO_TO_DATE},
    {Qt::CTRL | Qt::Key_D, ID_NUTRIENT_DETAILS},
});

} // namespace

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
                            ID_START_WITH_TODAY, ID_SAVE_DIARY_DAYS_AUTOMATICALLY}},
        {IDS_MENU_WINDOW, {ID_WINDOW_CASCADE, ID_WINDOW_TILE, ID_WINDOW_ARRANGE}},
        HELP_MENU,
    };
    return menus;
}

const CMenuPopup* SubmenuOf(int item) {
    for (const CSubmenu& submenu : Submenus()) {
        if (submenu.nItem == item)
            return &submenu.popup;
    }
    return nullptr;
}

uint16_t MenuTextOf(int command) {
    if (const std::optional<uint16_t> text = NutrientItemText(command))
        return *text;
    const auto it =
        std::find_if(COMMAND_TEXTS.begin(), COMMAND_TEXTS.end(),
                     [command](const CCommandText& text) { return text.nCommand == command; });
    return it == COMMAND_TEXTS.end() ? 0 : it->nText;
}

std::span<const CAccelerator> Accelerators() {
    return ACCELERATORS;
}

std::vector<int> AllCommands() {
    std::vector<int> commands;
    const auto add = [&commands](int command) {
        if (command != SEPARATOR &&
            std::find(commands.begin(), commands.end(), command) == commands.end())
            commands.push_back(command);
    };
    for (const CCommandText& text : COMMAND_TEXTS)
        add(text.nCommand);
    for (const CSubmenu& submenu : Submenus()) {
        for (int command : submenu.popup.commands) {
            if (!SubmenuOf(command))
                add(command);
        }
    }
    for (int command = ID_FILE_MRU_FIRST + 1; command <= ID_FILE_MRU_LAST; ++command)
        add(command);
    for (const CAccelerator& accelerator : ACCELERATORS)
        add(accelerator.nCommand);
    for (const CToolBarEntry& entry : ChooseToolBarLayout(0).entries)
        add(entry.nCommand);
    return commands;
}
