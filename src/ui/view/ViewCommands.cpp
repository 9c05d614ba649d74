// SPDX-License-Identifier: MIT
#include "ui/view/PlnView.h"

#include "core/MealClipboard.h"
#include "core/Strings.h"
#include "settings/ProgramState.h"
#include "ui/command/CommandIds.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/personal/RecipeDlg.h"
#include "ui/view/FoodBrowser.h"
#include "ui/view/MealPane.h"
#include "ui/view/ViewPrinter.h"

#include <algorithm>
#include <array>
#include <optional>

namespace {

// Commands of the view that do nothing; no menu, key or button sends them.
constexpr std::array<int, 5> INERT_COMMANDS{32953, 32785, 32786, 32780, 32790};

// The Undo and Redo items with the name of their step.
constexpr uint16_t IDS_UNDO_STEP = 26202; // "&Undo %1"
constexpr uint16_t IDS_REDO_STEP = 26203; // "&Redo %1"

// A step's name in a menu item, its ampersands shown as they are.
std::string EscapeMnemonics(std::string_view text) {
    // Doubles each ampersand, because a menu takes a single one as the mark of a mnemonic: "Fish &
    // Chips" becomes "Fish && Chips".
    std::string escaped;
    for (const char c : text) {
        escaped += c;
        if (c == '&')
            escaped += '&';
    }
    return escaped;
}

// An item of the Options menu's sort and find submenus: what it does and to which nutrient.
struct CNutrientCommand {
    // True for a sort of the food list, false for a search for the food with the lowest or highest
    // value.
    bool bSort;
    bool bUpward; // ascending, or highest
    int nNutrient;
};

// Turns a command number back into its direction and nutrient; empty for a number outside the four
// ranges.
std::optional<CNutrientCommand> NutrientCommandOf(int id) {
    const struct {
        int nFirst;
        bool bSort;
        bool bUpward;
    } ranges[] = {{ID_SORT_ASCENDING_FIRST, true, true},
                  {ID_SORT_DESCENDING_FIRST, true, false},
                  {ID_FIND_LOWEST_FIRST, false, false},
                  {ID_FIND_HIGHEST_FIRST, false, true}};
    for (const auto& range : ranges) {
        // Each range is half open and its first number stands for NUTRIENT_ENERGY, so
        // ID_FIND_HIGHEST_FIRST + 2 yields a find, upward, for nutrient NUTRIENT_ENERGY + 2. The
        // items must therefore keep the order of the nutrient numbers.
        if (id >= range.nFirst && id < range.nFirst + NUTRIENT_COMMAND_COUNT)
            return CNutrientCommand{range.bSort, range.bUpward,
                                    id - range.nFirst + NUTRIENT_ENERGY};
    }
    return std::nullopt;
}

} // namespace

// The single list behind HasCommand, IsCommandEnabled and OnCommand: a new command needs only a
// row here. It is built on first use and shared by all views, so the functions in a row capture
// nothing and receive the view and the command number as arguments.
const std::vector<CPlnView::CCommandRow>& CPlnView::CommandTable() {
    static const std::vector<CCommandRow> table = [] {
        // For the commands that need a day with some weight in it: the find commands and the food
        // pyramid.
        const auto dayWeighs = [](const CPlnView& view, int) {
            return view.m_editor.HasDayWeight();
        };
        // Asks about the meal that is current at the moment of the call, so the answer changes as
        // the user switches meals.
        const auto mealHolds = [](const CPlnView& view, int) {
            return !view.m_editor.GetMeal(view.m_editor.GetCurrentMeal()).IsEmpty();
        };
        std::vector<CCommandRow> rows{
            {ID_SCREEN_COLOR, nullptr, [](CPlnView& view, int) { view.ChooseScreenColor(); }},
            {ID_SEARCH_FOOD, nullptr,
             [](CPlnView& view, int) { view.m_pBrowser->ShowSearchMode(); }},
            {ID_SHOW_GROUPS, nullptr,
             [](CPlnView& view, int) { view.m_pBrowser->ShowGroupMode(); }},
            {ID_PERSONAL_FOODS, nullptr,
             [](CPlnView& view, int) { view.m_pBrowser->ShowPersonalList(); }},
            {ID_REVERSE_GROUPS, nullptr,
             [](CPlnView& view, int) { view.m_pBrowser->ReverseGroupOrder(); }},
            {ID_FOCUS_SEARCH, nullptr, [](CPlnView& view, int) { view.m_pBrowser->FocusSearch(); }},
            {ID_FIND_LOWEST, dayWeighs,
             [](CPlnView& view, int) { view.m_pMeals->ShowFindMenu(false); }},
            {ID_FIND_HIGHEST, dayWeighs,
             [](CPlnView& view, int) { view.m_pMeals->ShowFindMenu(true); }},
            {ID_FOOD_PYRAMID, dayWeighs, [](CPlnView& view, int) { view.m_pMeals->ShowPyramid(); }},
            {ID_PREPARE_MENU, nullptr, [](CPlnView& view, int) { view.m_pMeals->PrepareMenu(); }},
            {ID_EDIT_COPY, mealHolds, [](CPlnView& view, int) { view.m_pMeals->CopyMeal(); }},
            {ID_EDIT_CUT, mealHolds, [](CPlnView& view, int) { view.m_pMeals->CutMeal(); }},
            {ID_EDIT_PASTE, [](const CPlnView&, int) { return !MealClipboard().IsEmpty(); },
             [](CPlnView& view, int) { view.m_pMeals->PasteMeal(); }},
            {ID_EDIT_CLEAR, mealHolds, [](CPlnView& view, int) { view.m_pMeals->ClearMeal(); }},
            {ID_EDIT_UNDO, [](const CPlnView& view, int) { return view.m_editor.CanUndo(); },
             [](CPlnView& view, int) { view.m_editor.Undo(); }},
            {ID_EDIT_REDO, [](const CPlnView& view, int) { return view.m_editor.CanRedo(); },
             [](CPlnView& view, int) { view.m_editor.Redo(); }},
            {ID_SAVE_MEAL_AS_RECIPE, mealHolds,
             [](CPlnView& view, int) { SaveMealAsRecipe(view.window(), view.GetMealForRecipe()); }},
            {ID_DESIRABLE_WEIGHT, nullptr,
             [](CPlnView& view, int) { RunDesirableWeightDialog(view.window()); }},
            {ID_CALORIC_NEED, nullptr,
             [](CPlnView& view, int) { RunCaloricNeedDialog(view.window()); }},
            {ID_INTAKE_PREFERENCE, nullptr,
             [](CPlnView& view, int) { RunIntakePreferenceDialog(view.window()); }},
            {ID_FAT_WARNING, nullptr,
             [](CPlnView& view, int) { RunFatWarningDialog(view.window()); }},
            {ID_MEALWISE_OPTIONS, nullptr,
             [](CPlnView& view, int) { RunMenuOptionsDialog(view.window()); }},
            {ID_APP_ABOUT, nullptr, [](CPlnView& view, int) { RunAboutDialog(view.window()); }},
            {ID_FILE_PRINT, nullptr, [](CPlnView& view, int) { view.Print(); }},
            {ID_FILE_PRINT_SETUP, nullptr,
             [](CPlnView& view, int) { CViewPrinter(view.window()).PrintSetup(); }},
            {ID_PRINTER_FONT, nullptr,
             [](CPlnView& view, int) { CViewPrinter(view.window()).ChoosePrinterFont(); }},
            {ID_HIGH_CONTRAST_TEXT, nullptr,
             [](CPlnView& view, int) {
                 // The setting belongs to the program and not to this view, so the command flips
                 // whatever value is in force, even if another day window set it.
                 view.SetHighContrastText(!ProgramState().GetHighContrastText());
             }},
        };
        // The sort and find items of the Options menu do what the buttons' and the tool bar's
        // popups do when the same direction and nutrient are chosen there.
        for (int first : {ID_SORT_ASCENDING_FIRST, ID_SORT_DESCENDING_FIRST}) {
            // One row per nutrient and direction. The functions cannot capture k, so they work out
            // the nutrient from the command number they are given.
            for (int k = 0; k < NUTRIENT_COMMAND_COUNT; ++k)
                rows.push_back({first + k, [](const CPlnView&, int) { return true; },
                                [](CPlnView& view, int id) {
                                    // The result is dereferenced unchecked because these rows
                                    // exist only for numbers that NutrientCommandOf covers. A
                                    // further range has to be added in both places.
                                    const CNutrientCommand command = *NutrientCommandOf(id);
                                    view.m_pBrowser->SortBy(command.nNutrient, command.bUpward);
                                }});
        }
        for (int first : {ID_FIND_LOWEST_FIRST, ID_FIND_HIGHEST_FIRST}) {
            for (int k = 0; k < NUTRIENT_COMMAND_COUNT; ++k)
                rows.push_back({first + k, dayWeighs, [](CPlnView& view, int id) {
                                    const CNutrientCommand command = *NutrientCommandOf(id);
                                    view.m_pMeals->FindExtremeFood(command.nNutrient,
                                                                   command.bUpward);
                                }});
        }
        // With a row but no function, these numbers count as commands of the view and as enabled,
        // yet OnCommand does nothing for them.
        for (int inert : INERT_COMMANDS)
            rows.push_back({inert, nullptr, nullptr});
        return rows;
    }();
    return table;
}

// Searches the rows in order, so the first would win if a number appeared twice. The pointer stays
// valid because the table is constant and lives until the program ends.
const CPlnView::CCommandRow* CPlnView::FindCommandRow(int id) {
    const std::vector<CCommandRow>& table = CommandTable();
    const auto it = std::find_if(table.begin(), table.end(),
                                 [id](const CCommandRow& row) { return row.nId == id; });
    return it == table.end() ? nullptr : &*it;
}

// Before the initial update the view has no controls to act on.
bool CPlnView::HasCommand(int id) const {
    return m_bInitialised && FindCommandRow(id);
}

bool CPlnView::IsCommandEnabled(int id) const {
    const CCommandRow* row = FindCommandRow(id);
    // A row with a condition of its own is decided by that condition alone. A row without one, or
    // a number with no row, falls back to HasCommand, which gives false for an unknown number.
    return row && row->enabled ? row->enabled(*this, id) : HasCommand(id);
}

// Undo and Redo name the step they would take back or make again.
std::string CPlnView::GetCommandText(int id) const {
    const bool undo = id == ID_EDIT_UNDO;
    // Other commands get an empty text, as do Undo and Redo when the step has no name.
    if (!undo && id != ID_EDIT_REDO)
        return {};
    const std::string& step = undo ? m_editor.GetUndoName() : m_editor.GetRedoName();
    if (step.empty())
        return {};
    // Only the step's name is escaped, since the ampersand in the format text is the item's real
    // mnemonic. A step "Fish & Chips" gives "&Undo Fish && Chips".
    return FormatString(undo ? IDS_UNDO_STEP : IDS_REDO_STEP, {EscapeMnemonics(step)});
}

// Runs the command without asking its enabling condition, which is answered separately by
// IsCommandEnabled.
void CPlnView::OnCommand(int id) {
    if (!m_bInitialised)
        return;
    if (const CCommandRow* row = FindCommandRow(id); row && row->run)
        row->run(*this, id);
}
