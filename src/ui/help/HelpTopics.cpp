// SPDX-License-Identifier: MIT
#include "ui/help/HelpTopics.h"

#include "ui/command/Commands.h"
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

// The pages of the commands are in their descriptions.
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

// The length is passed along because a string_view need not end in a zero byte. Each byte becomes
// one Latin-1 character, so page names and anchors have to stay within that set.
QString PageText(std::string_view page) {
    return QString::fromLatin1(page.data(), static_cast<qsizetype>(page.size()));
}

} // namespace

// The list is put together at the first call and then kept for the life of the program, so the
// reference stays valid and callers may hold iterators into it. Commands() is read just that once;
// a command added to it later would have no topic here.
const std::vector<CHelpTopic>& HelpTopics() {
    static const std::vector<CHelpTopic> topics = [] {
        std::vector<CHelpTopic> all(TOPICS.begin(), TOPICS.end());
        for (const CCommand& command : Commands()) {
            // A command without a page gets no entry, so FindHelpPage answers for it as for an
            // unknown number. The topic holds a view, not a copy: the text behind helpPage must
            // live as long as this list.
            if (!command.helpPage.empty())
                all.push_back({HelpSubject::Command, command.nId, command.helpPage});
        }
        return all;
    }();
    return topics;
}

// Both subject and number have to match, because the numbers are unique only within one subject.
// FindHelpPage(HelpSubject::Window, HELP_TOOL_BAR) looks for 1 among the windows and gives
// "main-window.html#tool-bar"; a dialog or command numbered 1 is passed over. The first match
// wins, so a second entry for the same pair would never be reached.
QString FindHelpPage(HelpSubject subject, int id) {
    const std::vector<CHelpTopic>& topics = HelpTopics();
    const auto it = std::find_if(topics.begin(), topics.end(), [subject, id](const CHelpTopic& t) {
        return t.subject == subject && t.nId == id;
    });
    return it == topics.end() ? QString() : PageText(it->page);
}

QString HelpIndexPage() {
    return PageText(HELP_INDEX_PAGE);
}

QString UsingHelpPage() {
    return PageText(HELP_USING_PAGE);
}
