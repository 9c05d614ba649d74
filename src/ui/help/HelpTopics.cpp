#include "ui/help/HelpTopics.h"

#include "ui/app/CommandIds.h"
#include "ui/dialogs/AboutDlg.h"
#include "ui/dialogs/CaloricExpenditureDlg.h"
#include "ui/dialogs/CaloricNeedDlg.h"
#include "ui/dialogs/DesirableWeightDlg.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/dialogs/FatWarningDlg.h"
#include "ui/dialogs/IntakePreferenceDlg.h"
#include "ui/dialogs/MenuOptionsDlg.h"
#include "ui/dialogs/MouseOptionDlg.h"
#include "ui/dialogs/SplashDlg.h"
#include "ui/view/ViewControls.h"

#include <algorithm>
#include <array>

namespace {

using enum HelpSubject;

constexpr auto TOPICS = std::to_array<CHelpTopic>({
    {Dialog, CAboutDlg::IDD, "about.html"},
    {Dialog, CSplashDlg::IDD, "about.html#splash"},
    {Dialog, CDesirableWeightDlg::IDD, "desirable-weight.html"},
    {Dialog, CCaloricNeedDlg::IDD, "caloric-need.html"},
    {Dialog, CFatWarningDlg::IDD, "fat-warning.html"},
    {Dialog, CIntakePreferenceDlg::IDD, "intake-preference.html"},
    {Dialog, CMouseOptionDlg::IDD, "mouse-option.html"},
    {Dialog, CMenuOptionsDlg::IDD, "menu-options.html"},
    {Dialog, CCaloricExpenditureDlg::IDD, "caloric-expenditure.html"},

    {Window, HELP_MAIN_WINDOW, "main-window.html"},
    {Window, HELP_TOOL_BAR, "main-window.html#tool-bar"},
    {Window, HELP_STATUS_BAR, "main-window.html#status-bar"},
    {Window, HELP_DAY_VIEW, "day-view.html"},
    {Window, HELP_ANALYSIS_PANEL, "analysis-panel.html"},
    {Window, HELP_HELP_WINDOW, "using-help.html#window"},
    {Window, HELP_COLOR_CHOOSER, "day-view.html#colour"},
    {Window, HELP_PRINT_DIALOG, "printing.html"},
    {Window, HELP_FONT_CHOOSER, "printing.html#font"},
    {Window, HELP_FILE_DIALOG, "day-files.html"},
    {Window, HELP_GO_TO_DATE, "diary.html#go-to-date"},
    {Window, HELP_TRENDS_WINDOW, "trends.html"},

    {Command, ID_DIARY_TODAY, "diary.html#today"},
    {Command, ID_DIARY_PREVIOUS_DAY, "diary.html#previous-next"},
    {Command, ID_DIARY_NEXT_DAY, "diary.html#previous-next"},
    {Command, ID_DIARY_GO_TO_DATE, "diary.html#go-to-date"},
    {Command, ID_START_WITH_TODAY, "diary.html#start"},
    {Command, ID_SAVE_DIARY_DAYS_AUTOMATICALLY, "diary.html#saving"},
    {Command, ID_TRENDS, "trends.html"},
    {Command, ID_FILE_NEW, "day-files.html#new"},
    {Command, ID_FILE_OPEN, "day-files.html#open"},
    {Command, ID_FILE_CLOSE, "day-files.html#close"},
    {Command, ID_FILE_SAVE, "day-files.html#save"},
    {Command, ID_FILE_SAVE_AS, "day-files.html#save"},
    {Command, ID_FILE_PRINT_SETUP, "printing.html#setup"},
    {Command, ID_FILE_PRINT, "printing.html"},
    {Command, ID_FILE_MRU_FIRST, "day-files.html#recent"},
    {Command, ID_FILE_MRU_FIRST + 1, "day-files.html#recent"},
    {Command, ID_FILE_MRU_FIRST + 2, "day-files.html#recent"},
    {Command, ID_FILE_MRU_LAST, "day-files.html#recent"},
    {Command, ID_APP_EXIT, "day-files.html#exit"},
    {Command, ID_EDIT_CUT, "day-view.html#clipboard"},
    {Command, ID_EDIT_COPY, "day-view.html#clipboard"},
    {Command, ID_EDIT_PASTE, "day-view.html#clipboard"},
    {Command, ID_EDIT_CLEAR, "day-view.html#clipboard"},
    {Command, ID_EDIT_UNDO, "day-view.html#undo"},
    {Command, ID_EDIT_REDO, "day-view.html#undo"},
    {Command, ID_NEXT_PANE, "main-window.html#keys"},
    {Command, ID_PREV_PANE, "main-window.html#keys"},
    {Command, ID_DESIRABLE_WEIGHT, "desirable-weight.html"},
    {Command, ID_CALORIC_NEED, "caloric-need.html"},
    {Command, ID_CALORIC_EXPENDITURE, "caloric-expenditure.html"},
    {Command, ID_NUTRIENT_DETAILS, "nutrient-details.html"},
    {Command, ID_MEALWISE_OPTIONS, "menu-options.html"},
    {Command, ID_PREPARE_MENU, "menu-generator.html"},
    {Command, ID_FOOD_PYRAMID, "food-pyramid.html"},
    {Command, ID_SEARCH_FOOD, "finding-foods.html#search"},
    {Command, ID_SHOW_GROUPS, "finding-foods.html#groups"},
    {Command, ID_PERSONAL_FOODS, "finding-foods.html#personal"},
    {Command, ID_REVERSE_GROUPS, "finding-foods.html#order"},
    {Command, ID_PRINTER_FONT, "printing.html#font"},
    {Command, ID_SCREEN_COLOR, "day-view.html#colour"},
    {Command, ID_FAT_WARNING, "fat-warning.html"},
    {Command, ID_INTAKE_PREFERENCE, "intake-preference.html"},
    {Command, ID_MOUSE_OPTION, "mouse-option.html"},
    {Command, ID_FIND_LOWEST, "finding-foods.html#extremes"},
    {Command, ID_FIND_HIGHEST, "finding-foods.html#extremes"},
    {Command, ID_HIGH_CONTRAST_TEXT, "day-view.html#contrast"},
    {Command, ID_EDIT_PERSONAL_FOODS, "personal-foods.html#editing"},
    {Command, ID_SAVE_MEAL_AS_RECIPE, "personal-foods.html#recipes"},
    {Command, ID_FOCUS_SEARCH, "day-view.html#keyboard"},
    {Command, ID_SORT_ASCENDING_FIRST, "finding-foods.html#sorting"},
    {Command, ID_SORT_ASCENDING_FIRST + 1, "finding-foods.html#sorting"},
    {Command, ID_SORT_ASCENDING_FIRST + 2, "finding-foods.html#sorting"},
    {Command, ID_SORT_ASCENDING_FIRST + 3, "finding-foods.html#sorting"},
    {Command, ID_SORT_DESCENDING_FIRST, "finding-foods.html#sorting"},
    {Command, ID_SORT_DESCENDING_FIRST + 1, "finding-foods.html#sorting"},
    {Command, ID_SORT_DESCENDING_FIRST + 2, "finding-foods.html#sorting"},
    {Command, ID_SORT_DESCENDING_FIRST + 3, "finding-foods.html#sorting"},
    {Command, ID_FIND_LOWEST_FIRST, "finding-foods.html#extremes"},
    {Command, ID_FIND_LOWEST_FIRST + 1, "finding-foods.html#extremes"},
    {Command, ID_FIND_LOWEST_FIRST + 2, "finding-foods.html#extremes"},
    {Command, ID_FIND_LOWEST_FIRST + 3, "finding-foods.html#extremes"},
    {Command, ID_FIND_HIGHEST_FIRST, "finding-foods.html#extremes"},
    {Command, ID_FIND_HIGHEST_FIRST + 1, "finding-foods.html#extremes"},
    {Command, ID_FIND_HIGHEST_FIRST + 2, "finding-foods.html#extremes"},
    {Command, ID_FIND_HIGHEST_FIRST + 3, "finding-foods.html#extremes"},
    {Command, ID_WINDOW_CASCADE, "main-window.html#window-menu"},
    {Command, ID_WINDOW_TILE, "main-window.html#window-menu"},
    {Command, ID_WINDOW_ARRANGE, "main-window.html#window-menu"},
    {Command, ID_APP_ABOUT, "about.html"},
    {Command, ID_HELP_INDEX, "using-help.html#index"},
    {Command, ID_DEFAULT_HELP, "using-help.html#index"},
    {Command, ID_HELP_USING, "using-help.html"},
    {Command, ID_HELP, "using-help.html#f1"},
    {Command, ID_CONTEXT_HELP, "using-help.html#context"},

    {ViewControl, IDC_MEAL_SELECTOR, "day-view.html#meals"},
    {ViewControl, IDC_MEAL_LIST, "day-view.html#meal-list"},
    {ViewControl, IDC_GROUP_SELECTOR, "day-view.html#groups"},
    {ViewControl, IDC_FOOD_LIST, "day-view.html#food-list"},
    {ViewControl, IDC_NORMAL, "day-view.html#groups"},
    {ViewControl, IDC_REVERSE, "day-view.html#groups"},
    {ViewControl, IDC_SEARCH, "day-view.html#search"},
    {ViewControl, IDC_GLOBAL, "day-view.html#search"},
    {ViewControl, IDC_LOCAL, "day-view.html#search"},
    {ViewControl, IDC_EAT, "day-view.html#eat"},
    {ViewControl, IDC_DELETE, "day-view.html#delete"},
    {ViewControl, IDC_AMOUNT, "day-view.html#amount"},
    {ViewControl, IDC_AMOUNT_OK, "day-view.html#amount"},
    {ViewControl, IDC_SORT_UP, "day-view.html#sorting"},
    {ViewControl, IDC_SORT_DOWN, "day-view.html#sorting"},
});

QString PageText(std::string_view page) {
    return QString::fromLatin1(page.data(), static_cast<qsizetype>(page.size()));
}

} // namespace

std::span<const CHelpTopic> HelpTopics() {
    return TOPICS;
}

QString FindHelpPage(HelpSubject subject, int id) {
    const auto it = std::find_if(TOPICS.begin(), TOPICS.end(), [subject, id](const CHelpTopic& t) {
        return t.subject == subject && t.nId == id;
    });
    return it == TOPICS.end() ? QString() : PageText(it->page);
}

QString HelpIndexPage() {
    return PageText(HELP_INDEX_PAGE);
}

QString UsingHelpPage() {
    return PageText(HELP_USING_PAGE);
}
