// SPDX-License-Identifier: MIT
#include "support/ShellTest.h"
#include "support/DialogTest.h"

#include "core/PlnDoc.h"
#include "ui/app/ChildFrame.h"
#include "ui/command/CommandIds.h"
#include "ui/app/MainStatusBar.h"
#include "ui/calendar/GoToDateDlg.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/app/HelpController.h"
#include "ui/help/HelpWindow.h"
#include "ui/view/PlnView.h"
#include "ui/view/ViewState.h"

#include <QScreen>
#include <QStatusBar>
#include <QTextBrowser>
#include <QToolBar>

#include <functional>
#include <map>

// The help commands, F1 wherever the user is, the context help mode and the help window.
class TestHelpCommands : public QObject {
    Q_OBJECT

private slots:
    void init();
    void HelpCommandsOpenTheirPage_data();
    void HelpCommandsOpenTheirPage();
    void F1InADialogOpensItsPageInAWindowThatStaysUsable_data();
    void F1InADialogOpensItsPageInAWindowThatStaysUsable();
    void F1InAnOpenMenuOpensThePageOfTheHighlightedItem();
    void ContextHelpShowsThePageOfWhatIsClickedInsteadOfActing_data();
    void ContextHelpShowsThePageOfWhatIsClickedInsteadOfActing();
    void ContextHelpTakesACommandFromTheKeyboard();
    void ContextHelpInsideADialog();
    void EscapeLeavesContextHelp();
    void HelpWindowFollowsLinksBackAndForward();
    // Qt Test runs the slots in the order they are declared here. This one closes the frame that
    // the other tests work on, so it has to stay the last declaration.
    void ExitEndsTheProgramWithHelpOpen();
};

namespace {

CHelpController& Help() {
    return App().GetHelp();
}

// Hands out a reference, so a missing window aborts the whole run through qFatal. Where having no
// window is a legal state, ask Help().GetWindow() first, as init() and EscapeLeavesContextHelp()
// do.
CHelpWindow& HelpWindow() {
    CHelpWindow* window = Help().GetWindow();
    if (!window)
        qFatal("no help window");
    return *window;
}

// The active day window is dereferenced without a check: use it only after a start that opened a
// day, not after one with "-e".
CPlnView& ActiveView() {
    return Frame().GetActiveDayWindow()->GetView();
}

// Days start with the splash, which holds the activation until the events have run; without a
// window manager nothing activates the frame but the program itself.
bool StartAndActivate(const QStringList& arguments) {
    // The wait runs the event loop until the frame is the active window and returns false on
    // timeout. Callers wrap the result in QVERIFY, since keys and menu commands sent to an
    // inactive frame would prove little.
    App().InitInstance(arguments);
    Frame().activateWindow();
    return QTest::qWaitFor([] { return QApplication::activeWindow() == &Frame(); });
}

// Having no override cursor reads as an arrow. A test that needs to know that the override is gone
// compares the pointer from QGuiApplication with null instead, because an arrow could also be a
// real override.
Qt::CursorShape OverrideCursor() {
    const QCursor* cursor = QGuiApplication::overrideCursor();
    return cursor ? cursor->shape() : Qt::ArrowCursor;
}

// Through the window system, as a person clicks, so that a window blocked by a modal dialog
// does not get the click.
void ClickHelpButton(const char* name) {
    // The event goes to the native window, so the point must be in that window's coordinates. A
    // button of 60 by 24 placed at (40, 8) has its own centre at (29, 11), which mapTo turns into
    // (69, 19).
    const QWidget* button = Child<QWidget>(HelpWindow(), name);
    QTest::mouseClick(HelpWindow().windowHandle(), Qt::LeftButton, {},
                      button->mapTo(&HelpWindow(), button->rect().center()));
}

// With MEALWISE_HELP_SHOTS set to a folder, the whole screen goes there as <name>.png: run under
// Xvfb on the xcb platform to see the help window as a person would.
void SaveScreen(const QString& name) {
    const QString folder = qEnvironmentVariable("MEALWISE_HELP_SHOTS");
    if (folder.isEmpty())
        return;
    // Runs the event loop for a moment so that pending paint events are done before the screen is
    // grabbed.
    QTest::qWait(200);
    QGuiApplication::primaryScreen()->grabWindow(0).save(folder + QLatin1Char('/') + name +
                                                         QStringLiteral(".png"));
}

// A widget and a point in that widget's own coordinates, the two things QTest::mouseClick needs
// for a click.
struct CClickTarget {
    QWidget* pWidget = nullptr;
    QPoint at;
};

} // namespace

// Qt Test calls this before each test function and again before each data row. Closing a help
// window left open by the row before keeps it from satisfying the next row's check that the window
// is visible.
void TestHelpCommands::init() {
    ResetProfile();
    if (Help().GetWindow())
        HelpWindow().close();
}

// The last two rows send the same key and differ only in withDay, which shows that the page of F1
// depends on whether a day is open. The braces give each value the exact type of its column, which
// Qt Test insists on.
void TestHelpCommands::HelpCommandsOpenTheirPage_data() {
    QTest::addColumn<int>("command");
    QTest::addColumn<bool>("withDay");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("title");
    QTest::newRow("index") << int{ID_HELP_INDEX} << false << QStringLiteral("index.html")
                           << QStringLiteral("Mealwise Help - Contents");
    QTest::newRow("default help") << int{ID_DEFAULT_HELP} << true << QStringLiteral("index.html")
                                  << QStringLiteral("Mealwise Help - Contents");
    QTest::newRow("using help") << int{ID_HELP_USING} << true << QStringLiteral("using-help.html")
                                << QStringLiteral("Mealwise Help - Using help");
    QTest::newRow("F1 without a day") << int{ID_HELP} << false << QStringLiteral("main-window.html")
                                      << QStringLiteral("Mealwise Help - The main window");
    QTest::newRow("F1 in a day") << int{ID_HELP} << true << QStringLiteral("day-view.html")
                                 << QStringLiteral("Mealwise Help - The day window");
}

// Menu items and keys as the user runs them; 57670 has neither and is routed.
void TestHelpCommands::HelpCommandsOpenTheirPage() {
    QFETCH(int, command);
    QFETCH(bool, withDay);
    QFETCH(QString, page);
    QFETCH(QString, title);
    QVERIFY(StartAndActivate(withDay ? QStringList() : QStringList{QStringLiteral("-e")}));
    // ID_HELP is tested first so that it goes through a real key press on the frame, whether or
    // not an action exists for it.
    if (command == ID_HELP)
        QTest::keyClick(&Frame(), Qt::Key_F1);
    else if (Action(command))
        Trigger(command);
    else
        QVERIFY(Frame().GetCommandChain().Route(command));
    QVERIFY(HelpWindow().isVisible());
    QCOMPARE(HelpWindow().GetPage(), page);
    QCOMPARE(HelpWindow().windowTitle(), title);
    SaveScreen(QString::fromLatin1(QTest::currentDataTag()));
}

// The number in "dialog" is an index into the runs array of the test below, so rows and array must
// keep the same order: row 8, "go to date", runs the ninth entry, RunGoToDateDialog.
void TestHelpCommands::F1InADialogOpensItsPageInAWindowThatStaysUsable_data() {
    QTest::addColumn<int>("dialog");
    QTest::addColumn<QString>("page");
    QTest::newRow("about") << 0 << QStringLiteral("about.html");
    QTest::newRow("desirable weight") << 1 << QStringLiteral("desirable-weight.html");
    QTest::newRow("caloric need") << 2 << QStringLiteral("caloric-need.html");
    QTest::newRow("fat warning") << 3 << QStringLiteral("fat-warning.html");
    QTest::newRow("intake preference") << 4 << QStringLiteral("intake-preference.html");
    QTest::newRow("mouse option") << 5 << QStringLiteral("mouse-option.html");
    QTest::newRow("menu options") << 6 << QStringLiteral("menu-options.html");
    QTest::newRow("caloric expenditure") << 7 << QStringLiteral("caloric-expenditure.html");
    QTest::newRow("go to date") << 8 << QStringLiteral("diary.html#go-to-date");
}

// A modal dialog blocks every other window: the help window must still take a click.
void TestHelpCommands::F1InADialogOpensItsPageInAWindowThatStaysUsable() {
    QFETCH(int, dialog);
    QFETCH(QString, page);
    // Wrapped in functions because each runner shows its dialog at once; only the one chosen by
    // the row may run.
    const std::function<void()> runs[] = {
        [] { RunAboutDialog(&Frame()); },
        [] { RunDesirableWeightDialog(&Frame()); },
        [] { RunCaloricNeedDialog(&Frame()); },
        [] { RunFatWarningDialog(&Frame()); },
        [] { RunIntakePreferenceDialog(&Frame()); },
        [] { RunMouseOptionDialog(&Frame()); },
        [] { RunMenuOptionsDialog(&Frame()); },
        [] { RunCaloricExpenditureDialog(&Frame()); },
        [] { RunGoToDateDialog(&Frame(), LocalToday()); },
    };
    QVERIFY(StartAndActivate({}));
    QString shown;
    QString afterIndex;
    // The driver must exist before the dialog runs, since that call comes back only after the step
    // has rejected the dialog. The step stores what it sees for later: a failing QCOMPARE in here
    // would return from the lambda before reject() and leave the dialog open.
    CModalDriver driver({[&](QDialog& running) {
        // Keys go to the focused child, as from a real keyboard; a dialog without one gets the key
        // itself.
        QTest::keyClick(running.focusWidget() ? running.focusWidget() : &running, Qt::Key_F1);
        shown = HelpWindow().GetPage();
        SaveScreen(QString::fromLatin1(QTest::currentDataTag()));
        // If the modal dialog blocked the help window, this click would be lost and afterIndex
        // would still hold the dialog's own page.
        ClickHelpButton("indexButton");
        afterIndex = HelpWindow().GetPage();
        running.reject();
    }});
    runs[dialog]();
    // Proves that the dialog appeared and the step ran; otherwise the two strings below would just
    // be empty.
    QCOMPARE(driver.StepsTaken(), size_t{1});
    QCOMPARE(shown, page);
    QCOMPARE(afterIndex, QStringLiteral("index.html"));
    // Once the dialog has gone the window stays open on its own.
    QVERIFY(HelpWindow().isVisible());
    // Qt destroys child widgets with their parent, so a window still parented to the dialog could
    // not outlive it.
    QCOMPARE(HelpWindow().parentWidget(), nullptr);
}

// A menu is a window of its own, outside the frame's keys.
void TestHelpCommands::F1InAnOpenMenuOpensThePageOfTheHighlightedItem() {
    QVERIFY(StartAndActivate({}));
    QMenu* tools = MenuBarMenu(QStringLiteral("&Tools"));
    // popup() returns at once, unlike exec(), so the test can go on to highlight an item and press
    // a key while the menu is open.
    tools->popup(Frame().mapToGlobal(QPoint(10, 10)));
    tools->setActiveAction(Action(ID_CALORIC_EXPENDITURE));
    QTest::keyClick(tools, Qt::Key_F1);
    QCOMPARE(HelpWindow().GetPage(), QStringLiteral("caloric-expenditure.html"));
    QVERIFY(!tools->isVisible());
    // Gives a queued command the chance to open its dialog, so the check that follows would catch
    // F1 running the highlighted item as well as explaining it.
    QTest::qWait(20);
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

// Each "target" is a key of the targets map in the test below and must match it letter for letter,
// because map::at throws on an unknown key.
void TestHelpCommands::ContextHelpShowsThePageOfWhatIsClickedInsteadOfActing_data() {
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("page");
    QTest::newRow("I Eat") << QStringLiteral("eat") << QStringLiteral("day-view.html#eat");
    QTest::newRow("food list") << QStringLiteral("food list")
                               << QStringLiteral("day-view.html#food-list");
    QTest::newRow("analysis panel")
        << QStringLiteral("panel") << QStringLiteral("analysis-panel.html");
    QTest::newRow("day window") << QStringLiteral("background") << QStringLiteral("day-view.html");
    QTest::newRow("tool bar button")
        << QStringLiteral("caloric need button") << QStringLiteral("caloric-need.html");
    QTest::newRow("greyed tool bar button")
        << QStringLiteral("find lowest button") << QStringLiteral("finding-foods.html#extremes");
    QTest::newRow("status bar") << QStringLiteral("status bar")
                                << QStringLiteral("main-window.html#status-bar");
    QTest::newRow("menu item") << QStringLiteral("menu item")
                               << QStringLiteral("desirable-weight.html");
}

void TestHelpCommands::ContextHelpShowsThePageOfWhatIsClickedInsteadOfActing() {
    QFETCH(QString, target);
    QFETCH(QString, page);
    QVERIFY(StartAndActivate({}));
    // CRect's right and bottom lie just outside the area, while a QRect built from two points
    // includes both. Hence the minus one: left 10 and right 110 become columns 10 to 109, a width
    // of 100.
    const QRect panel = [] {
        const CRect& rect = ViewState().GetViewLayout()->panel.panel;
        return QRect(QPoint(rect.left, rect.top), QPoint(rect.right - 1, rect.bottom - 1));
    }();
    const auto toolButton = [](int command) {
        return CClickTarget{Frame().GetToolBar().widgetForAction(Action(command)), QPoint(5, 5)};
    };
    QMenu* tools = MenuBarMenu(QStringLiteral("&Tools"));
    // Functions rather than ready targets, so that only the row's own entry is evaluated, and only
    // once context help is on. The menu item entry depends on this, as finding its target also
    // opens the menu.
    const std::map<QString, std::function<CClickTarget()>> targets{
        {QStringLiteral("eat"),
         [] {
             return CClickTarget{ActiveView().findChild<QWidget*>(QStringLiteral("eatButton")),
                                 QPoint(5, 5)};
         }},
        {QStringLiteral("food list"),
         [] {
             // A scroll area's contents receive the mouse through its viewport, so the click goes
             // there and not to the list itself.
             auto* list = ActiveView().findChild<QAbstractScrollArea*>(QStringLiteral("foodList"));
             return CClickTarget{list->viewport(), QPoint(10, 5)};
         }},
        {QStringLiteral("panel"),
         [&panel] {
             // This click and the "background" one both land on the view itself; only the position
             // tells the analysis panel from the day window.
             return CClickTarget{&ActiveView(), panel.center()};
         }},
        {QStringLiteral("background"),
         [] {
             return CClickTarget{&ActiveView(), QPoint(1, 1)};
         }},
        {QStringLiteral("caloric need button"), [&] { return toolButton(ID_CALORIC_NEED); }},
        {QStringLiteral("find lowest button"), [&] { return toolButton(ID_FIND_LOWEST); }},
        {QStringLiteral("status bar"),
         [] {
             return CClickTarget{&Frame().GetStatusBar(), QPoint(5, 5)};
         }},
        {QStringLiteral("menu item"),
         [tools] {
             // The menu has to be shown before actionGeometry() is asked where the item lies.
             tools->popup(Frame().mapToGlobal(QPoint(10, 10)));
             return CClickTarget{tools,
                                 tools->actionGeometry(Action(ID_DESIRABLE_WEIGHT)).center()};
         }},
    };
    // Without this the "greyed tool bar button" row would not show that a disabled command can be
    // explained too.
    QVERIFY(!Action(ID_FIND_LOWEST)->isEnabled());
    // Has no steps of its own, so a dialog that a click opens by mistake counts as unexpected and
    // fails the last check.
    CModalDriver unexpected({});

    QTest::keyClick(&Frame(), Qt::Key_F1, Qt::ShiftModifier);
    QVERIFY(Help().IsInContextMode());
    QCOMPARE(OverrideCursor(), Qt::WhatsThisCursor);
    const CClickTarget clicked = targets.at(target)();
    QTest::mouseClick(clicked.pWidget, Qt::LeftButton, {}, clicked.at);

    QCOMPARE(HelpWindow().GetPage(), page);
    QVERIFY(!Help().IsInContextMode());
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
    QVERIFY(!tools->isVisible());
    // An ordinary click on "I Eat" would have put a food into the first meal; an empty meal shows
    // that the click was only explained.
    QCOMPARE(ActiveView().GetDocument().GetMeal(0).GetSize(), 0);
    QCOMPARE(Frame().GetDayWindows().size(), 1);
    QTest::qWait(20);
    QVERIFY(unexpected.Unexpected().isEmpty());
}

void TestHelpCommands::ContextHelpTakesACommandFromTheKeyboard() {
    QVERIFY(StartAndActivate({}));
    QTest::keyClick(&Frame(), Qt::Key_F1, Qt::ShiftModifier);
    // Outside context help Ctrl+N would open another day, so a count of one below shows that the
    // command was explained and not run.
    QTest::keyClick(&Frame(), Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(HelpWindow().GetPage(), QStringLiteral("day-files.html#new"));
    QCOMPARE(Frame().GetDayWindows().size(), 1);
    QVERIFY(!Help().IsInContextMode());
}

void TestHelpCommands::ContextHelpInsideADialog() {
    QVERIFY(StartAndActivate({}));
    QString shown;
    bool kept = true;
    CModalDriver driver({[&](QDialog& dialog) {
        QTest::keyClick(&dialog, Qt::Key_F1, Qt::ShiftModifier);
        auto* condition = Child<QComboBox>(dialog, "conditionCombo");
        QTest::mouseClick(condition, Qt::LeftButton, {}, QPoint(5, 5));
        shown = HelpWindow().GetPage();
        // Has to be read before reject(), which hides the dialog. It tells whether the click for
        // help left the dialog open.
        kept = dialog.isVisible();
        dialog.reject();
    }});
    RunCaloricNeedDialog(&Frame());
    QCOMPARE(driver.StepsTaken(), size_t{1});
    QCOMPARE(shown, QStringLiteral("caloric-need.html"));
    QVERIFY(kept);
}

void TestHelpCommands::EscapeLeavesContextHelp() {
    QVERIFY(StartAndActivate({}));
    QTest::keyClick(&Frame(), Qt::Key_F1, Qt::ShiftModifier);
    QTest::keyClick(&Frame(), Qt::Key_Escape);
    QVERIFY(!Help().IsInContextMode());
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
    // With the mode left, the same button acts again: one click puts one food into the first meal.
    Click(ActiveView(), "eatButton");
    QCOMPARE(ActiveView().GetDocument().GetMeal(0).GetSize(), 1);
    // Both outcomes are fine, no window at all or a hidden one. The null test must come first,
    // because HelpWindow() aborts without a window.
    QVERIFY(!Help().GetWindow() || !HelpWindow().isVisible());
}

// One window for every page: links are followed with the keyboard, Back and Forward retrace them.
void TestHelpCommands::HelpWindowFollowsLinksBackAndForward() {
    QVERIFY(StartAndActivate({}));
    Trigger(ID_HELP_INDEX);
    CHelpWindow* window = Help().GetWindow();
    auto* browser = Child<QTextBrowser>(*window, "helpBrowser");
    // Tab selects the first link in the page and Return follows it, so the test relies on
    // index.html having its link to using-help.html first.
    QTest::keyClick(browser, Qt::Key_Tab);
    QTest::keyClick(browser, Qt::Key_Return);
    QCOMPARE(window->GetPage(), QStringLiteral("using-help.html"));
    // Asks for the page already shown. Back then has to lead straight to index.html, so the repeat
    // must not add a step to the history, and the window must be the same object as before.
    Trigger(ID_HELP_USING);
    QCOMPARE(Help().GetWindow(), window);

    ClickHelpButton("backButton");
    QCOMPARE(window->GetPage(), QStringLiteral("index.html"));
    ClickHelpButton("forwardButton");
    QCOMPARE(window->GetPage(), QStringLiteral("using-help.html"));
    ClickHelpButton("indexButton");
    QCOMPARE(window->GetPage(), QStringLiteral("index.html"));
    // Activation arrives through the event loop, so the test waits for it before it presses F1 in
    // the help window, which has a help section of its own.
    QTRY_COMPARE(QApplication::activeWindow(), window);
    QTest::keyClick(browser, Qt::Key_F1);
    QCOMPARE(window->GetPage(), QStringLiteral("using-help.html#window"));
}

// Last, as main() runs it: the program ends when its frame closes, or gives up after a while.
void TestHelpCommands::ExitEndsTheProgramWithHelpOpen() {
    QVERIFY(StartAndActivate({}));
    Trigger(ID_HELP_INDEX);
    // Both timers fire only once exec() runs the loop. A proper exit gives 0; if the open help
    // window kept the program alive, the second timer would end it with 1 and the comparison would
    // fail instead of hanging.
    QTimer::singleShot(0, [] { Trigger(ID_APP_EXIT); });
    QTimer::singleShot(3000, [] { QCoreApplication::exit(1); });
    QCOMPARE(QApplication::exec(), 0);
}

MEALWISE_SHELL_TEST_MAIN(TestHelpCommands)
#include "TestHelpCommands.moc"
