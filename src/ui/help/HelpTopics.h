// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <string_view>
#include <vector>

// What the user can ask help about: a dialog by its template number, a window or a part of one,
// a command by its number, a control of the day view by its control id.
enum class HelpSubject { Dialog, Window, Command, ViewControl };

enum HelpWindowKind {
    HELP_MAIN_WINDOW,
    HELP_TOOL_BAR,
    HELP_STATUS_BAR,
    HELP_DAY_VIEW,
    HELP_ANALYSIS_PANEL,
    HELP_HELP_WINDOW,
    HELP_COLOR_CHOOSER,
    HELP_PRINT_DIALOG,
    HELP_FONT_CHOOSER,
    HELP_FILE_DIALOG,
    HELP_GO_TO_DATE,
    HELP_TRENDS_WINDOW,
};

struct CHelpTopic {
    HelpSubject subject;
    int nId;
    // A page of the help resource, with the anchor of its section when it has one.
    std::string_view page;
};

// A window of its own (not a dialog) names its page, or a part's page, with this property.
constexpr const char* HELP_PAGE_PROPERTY = "helpPage";

constexpr std::string_view HELP_INDEX_PAGE = "index.html";
constexpr std::string_view HELP_USING_PAGE = "using-help.html";

// Every subject help knows a page for: the dialogs', windows' and controls' table here and the
// commands' descriptions.
const std::vector<CHelpTopic>& HelpTopics();

// The page for the subject, or an empty text when the table has none.
QString FindHelpPage(HelpSubject subject, int id);

QString HelpIndexPage();
QString UsingHelpPage();
