// SPDX-License-Identifier: MIT
#include "support/ShellTest.h"

#include "settings/ProgramState.h"
#include "ui/app/ChildFrame.h"
#include "ui/app/MainStatusBar.h"
#include "ui/app/ToolBarLayout.h"
#include "ui/command/CommandIds.h"
#include "ui/qt/Images.h"
#include "ui/qt/MessageBox.h"
#include "ui/view/PlnView.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMimeData>
#include <QScreen>
#include <QToolBar>
#include <QUrl>

#include <vector>

namespace {

using Menu = std::pair<QString, QStringList>;

// Both the menu bar with a day and the one without use this list. A "-" stands for a separator,
// and the shortcut follows the tab.
const QStringList TOOLS_MENU{
    QStringLiteral("&Desirable weight ..."),        QStringLiteral("Caloric &need ..."),
    QStringLiteral("Caloric &expenditure ..."),     QStringLiteral("-"),
    QStringLiteral("N&utrient Details...\tCtrl+D"), QStringLiteral("&Trends..."),
    QStringLiteral("&Body Log...\tCtrl+B"),         QStringLiteral("-"),
    QStringLiteral("Find &Any Food...\tCtrl+K"),   QStringLiteral("Edit Personal &Foods...")};
const QStringList HELP_MENU{QStringLiteral("&Index"), QStringLiteral("&Using Help"),
                            QStringLiteral("-"), QStringLiteral("&About ...")};

// Keeps the order of the menu bar and of each menu, so one comparison checks titles, items,
// separators and their order together.
std::vector<Menu> ShownMenus() {
    std::vector<Menu> menus;
    for (const QString& title : MenuBarTitles())
        menus.emplace_back(title, MenuItems(MenuBarMenu(title)));
    return menus;
}

QString MessagePane() {
    return Frame().GetStatusBar().GetPaneText(CMainStatusBar::PANE_MESSAGE);
}

// Needs an open day, so it is of no use after a start with -e until one has been opened.
CPlnView& ActiveView() {
    return Frame().GetActiveDayWindow()->GetView();
}

// Twelve zero bytes are accepted as a day file: the drop test gets a window from each file made
// here.
QString EmptyDay(const QString& name) {
    const QString path = TestPath(name);
    WriteTestFile(path, QByteArray(12, '\0'));
    return path;
}

} // namespace

class TestMainFrame : public QObject {
    Q_OBJECT

private slots:
    void init();
    void MenusWithoutADay();
    void MenusWithDays();
    void MenusFollowWhetherADayIsOpen();
    void CommandsGoToTheFirstLinkThatHandlesThem();
    void EnablingAsksTheSameChain_data();
    void EnablingAsksTheSameChain();
    void KeysRunTheirCommands();
    void KeysOfTheFrameComeBeforeEditFields();
    void InertCommandsAreHandledAndDoNothing();
    void ToolBarFollowsTheScreenLayout();
    void StatusBarShowsThePromptOfTheItemUnderThePointer();
    void DisabledMenuItemsShowTheirPromptToo();
    void CaloricEquivalenceMessage_data();
    void CaloricEquivalenceMessage();
    void MenuGenerationMessage_data();
    void MenuGenerationMessage();
    void TileAndCascadeArrangeTheDays();
    void ArrangeIconsLinesUpMinimisedDaysAtTheBottom();
    void DroppedFilesOpenAsDays();
};

// Only the profile is reset here. Each test starts the program itself, because the arguments
// decide whether a day is open.
void TestMainFrame::init() {
    ResetProfile();
}

void TestMainFrame::MenusWithoutADay() {
    // With -e the program starts without a day, which leaves three menus and a File menu without
    // Close, Save and Print.
    App().InitInstance({QStringLiteral("-e")});
    const std::vector<Menu> expected{
        {QStringLiteral("&File"),
         {QStringLiteral("&Today\tCtrl+T"), QStringLiteral("Pre&vious Day\tAlt+Left"),
          QStringLiteral("N&ext Day\tAlt+Right"), QStringLiteral("&Go to Date...\tCtrl+G"),
          QStringLiteral("-"), QStringLiteral("&New\tCtrl+N"), QStringLiteral("&Open...\tCtrl+O"),
          QStringLiteral("-"), QStringLiteral("P&rint Setup..."), QStringLiteral("-"),
          QStringLiteral("Recent File"), QStringLiteral("-"), QStringLiteral("E&xit")}},
        {QStringLiteral("&Tools"), TOOLS_MENU},
        {QStringLiteral("&Help"), HELP_MENU},
    };
    QCOMPARE(ShownMenus(), expected);
}

void TestMainFrame::MenusWithDays() {
    App().InitInstance({});
    // The start gives MW1 and this gives MW2, so the Window menu has two days to list and the
    // second is the active one.
    Trigger(ID_FILE_NEW);
    const std::vector<Menu> expected{
        {QStringLiteral("&File"),
         {QStringLiteral("&Today\tCtrl+T"), QStringLiteral("Pre&vious Day\tAlt+Left"),
          QStringLiteral("N&ext Day\tAlt+Right"), QStringLiteral("&Go to Date...\tCtrl+G"),
          QStringLiteral("-"), QStringLiteral("&New\tCtrl+N"), QStringLiteral("&Open...\tCtrl+O"),
          QStringLiteral("&Close\tF4"), QStringLiteral("&Save\tCtrl+S"),
          QStringLiteral("Save &As..."), QStringLiteral("-"), QStringLiteral("&Print...\tCtrl+P"),
          QStringLiteral("P&rint Setup..."), QStringLiteral("-"), QStringLiteral("Recent File"),
          QStringLiteral("-"), QStringLiteral("E&xit")}},
        {QStringLiteral("&Edit"),
         {QStringLiteral("&Undo\tCtrl+Z"), QStringLiteral("&Redo\tCtrl+Y"), QStringLiteral("-"),
          QStringLiteral("Cu&t Meal\tCtrl+X"), QStringLiteral("&Copy Meal\tCtrl+C"),
          QStringLiteral("&Paste Meal\tCtrl+V"), QStringLiteral("C&lear Meal"), QStringLiteral("-"),
          QStringLiteral("Sa&ve Meal as Recipe...")}},
        {QStringLiteral("&Tools"), TOOLS_MENU},
        {QStringLiteral("&Options"),
         {QStringLiteral("Mealwise &Options ..."),
          QStringLiteral("Wiz, Prepare &Menu!"),
          QStringLiteral("&Food Pyramid Analysis..."),
          QStringLiteral("-"),
          QStringLiteral("&Search Food by Name"),
          QStringLiteral("Show Food &Groups"),
          QStringLiteral("&Personal Food Database"),
          QStringLiteral("-"),
          QStringLiteral("Re&verse Food Group List"),
          QStringLiteral("So&rt Foods"),
          QStringLiteral("Fin&d Food"),
          QStringLiteral("-"),
          QStringLiteral("Choose Printer &Font ..."),
          QStringLiteral("Choose Screen &Color ..."),
          QStringLiteral("&High Contrast Text"),
          QStringLiteral("-"),
          QStringLiteral("Set Fat &Warning Level ..."),
          QStringLiteral("Set &Nutrient Intake Preference ..."),
          QStringLiteral("-"),
          QStringLiteral("Set &Mouse Button Input ..."),
          QStringLiteral("-"),
          QStringLiteral("Start with &Today"),
          QStringLiteral("Save Diary Days &Automatically"),
          QStringLiteral("Weights in &Kilograms")}},
        // The open days follow the window commands, the active one checked.
        {QStringLiteral("&Window"),
         {QStringLiteral("&Cascade"), QStringLiteral("&Tile"), QStringLiteral("&Arrange Icons"),
          QStringLiteral("-"), QStringLiteral("&1 MW1"), QStringLiteral("&2 MW2")}},
        {QStringLiteral("&Help"), HELP_MENU},
    };
    QCOMPARE(ShownMenus(), expected);
    // Skips Cascade, Tile, Arrange Icons and the separator, which leaves the two days.
    const QList<QAction*> windows = MenuBarMenu(QStringLiteral("&Window"))->actions().mid(4);
    QVERIFY(!windows[0]->isChecked());
    QVERIFY(windows[1]->isChecked());
    // Choosing a day brings it forward. The result is read from the frame, not from these actions,
    // so it holds even if the menu is filled again.
    windows[0]->trigger();
    QCOMPARE(Frame().GetActiveDayWindow()->GetTitle(), QStringLiteral("MW1"));
}

void TestMainFrame::MenusFollowWhetherADayIsOpen() {
    App().InitInstance({});
    const QStringList dayMenus{QStringLiteral("&File"),   QStringLiteral("&Edit"),
                               QStringLiteral("&Tools"),  QStringLiteral("&Options"),
                               QStringLiteral("&Window"), QStringLiteral("&Help")};
    const QStringList noDayMenus{QStringLiteral("&File"), QStringLiteral("&Tools"),
                                 QStringLiteral("&Help")};
    QCOMPARE(MenuBarTitles(), dayMenus);
    // Closes the only day. The day menus go, the title loses the day's name and Save is disabled,
    // all from this one command.
    Trigger(ID_FILE_CLOSE);
    QCOMPARE(MenuBarTitles(), noDayMenus);
    QCOMPARE(Frame().windowTitle(), QStringLiteral("Mealwise Calorie Counter"));
    QVERIFY(!Action(ID_FILE_SAVE)->isEnabled());
    // The way back is checked too: a new day must bring the full menu bar and Save again.
    Trigger(ID_FILE_NEW);
    QCOMPARE(MenuBarTitles(), dayMenus);
    QVERIFY(Action(ID_FILE_SAVE)->isEnabled());
}

void TestMainFrame::CommandsGoToTheFirstLinkThatHandlesThem() {
    App().InitInstance({});
    // Taken after the start, while a day is active, so that its view and window are links of the
    // chain.
    const CCommandChain chain = Frame().GetCommandChain();
    // The next four checks each find a different link: the view, the day window, the frame and the
    // application.
    QCOMPARE(chain.FindHandler(ID_SCREEN_COLOR), &ActiveView());
    QCOMPARE(chain.FindHandler(ID_FILE_SAVE), Frame().GetActiveDayWindow());
    QCOMPARE(chain.FindHandler(ID_WINDOW_TILE), &Frame());
    QCOMPARE(chain.FindHandler(ID_FILE_NEW), &App());
    // The view handles Undo even in a day without edits. Having a handler and being enabled are
    // separate questions, and EnablingAsksTheSameChain expects Undo to be disabled in the same
    // state.
    QCOMPARE(chain.FindHandler(ID_EDIT_UNDO), &ActiveView());
    // A command that no link knows gives null, not some default handler.
    QCOMPARE(chain.FindHandler(ID_NEXT_PANE), nullptr);
}

void TestMainFrame::EnablingAsksTheSameChain_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QList<int>>("enabled");
    QTest::addColumn<QList<int>>("disabled");
    // Keys that nothing handles stay disabled whether or not a day is open, and so do Undo and
    // Redo of a day without edits.
    const QList<int> unhandled{ID_EDIT_UNDO, ID_EDIT_REDO, ID_NEXT_PANE, ID_PREV_PANE};
    // The first recent file is disabled here because the fresh profile has no files in its list.
    QTest::newRow("no day") << QStringList{QStringLiteral("-e")}
                            << QList<int>{ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_PRINT_SETUP,
                                          ID_APP_EXIT}
                            << QList<int>{ID_FILE_SAVE,      ID_FILE_SAVE_AS, ID_FILE_CLOSE,
                                          ID_WINDOW_CASCADE, ID_WINDOW_TILE,  ID_WINDOW_ARRANGE,
                                          ID_FILE_MRU_FIRST} +
                                   unhandled;
    // New, Open, Exit and Print Setup are expected in both rows. The rest of the enabled list
    // needs the day.
    QTest::newRow("a day") << QStringList()
                           << QList<int>{ID_FILE_NEW,         ID_FILE_OPEN,      ID_APP_EXIT,
                                         ID_FILE_PRINT_SETUP, ID_FILE_PRINT,     ID_FILE_SAVE,
                                         ID_FILE_SAVE_AS,     ID_FILE_CLOSE,     ID_WINDOW_CASCADE,
                                         ID_WINDOW_TILE,      ID_WINDOW_ARRANGE, ID_SCREEN_COLOR}
                           << unhandled;
}

void TestMainFrame::EnablingAsksTheSameChain() {
    QFETCH(QStringList, arguments);
    QFETCH(QList<int>, enabled);
    QFETCH(QList<int>, disabled);
    App().InitInstance(arguments);
    // The command number goes into the failure message, as the loop would otherwise not tell which
    // one failed.
    for (int command : enabled)
        QVERIFY2(Action(command)->isEnabled(), qPrintable(QString::number(command)));
    for (int command : disabled)
        QVERIFY2(!Action(command)->isEnabled(), qPrintable(QString::number(command)));
}

void TestMainFrame::KeysRunTheirCommands() {
    App().InitInstance({});
    // The start-up splash counts as the frame's own active window until the frame takes over.
    QTRY_COMPARE(QApplication::activeWindow(), &Frame());
    // The key is sent to the frame itself, so it runs the command without any edit field being
    // involved.
    QTest::keyClick(&Frame(), Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(Frame().GetActiveDayWindow()->GetTitle(), QStringLiteral("MW2"));
    // One press closes MW2 and the second MW1, so the key must go on working for the day that
    // comes forward.
    QTest::keyClick(&Frame(), Qt::Key_F4);
    QTest::keyClick(&Frame(), Qt::Key_F4);
    QVERIFY(Frame().GetDayWindows().isEmpty());
    // File, Tools and Help are what remains without a day.
    QCOMPARE(MenuBarTitles().size(), 3);
}

// Ctrl+C in the amount field copies the meal and Ctrl+Z undoes the day's last edit, as the
// frame's keys are looked at first; keys that are not the frame's stay with the field.
void TestMainFrame::KeysOfTheFrameComeBeforeEditFields() {
    App().InitInstance({});
    auto* edit = ActiveView().findChild<QLineEdit*>(QStringLiteral("amountEdit"));
    QVERIFY(edit);
    // Qt offers a key to the focused widget as a ShortcutOverride before it looks for a shortcut.
    // A widget that accepts the offer keeps the key, and one that does not leaves it to the
    // shortcut. Sending the offer by hand shows who would win without running the command.
    const auto fieldTakes = [edit](Qt::Key key, Qt::KeyboardModifiers modifiers) {
        QKeyEvent override(QEvent::ShortcutOverride, key, modifiers);
        // Events start out accepted, so without this every key would seem to be taken by the
        // field.
        override.ignore();
        QCoreApplication::sendEvent(edit, &override);
        return override.isAccepted();
    };
    QVERIFY(!fieldTakes(Qt::Key_C, Qt::ControlModifier));
    // A line edit normally takes Shift+Insert as paste. Here it has to be left to the frame like
    // the Ctrl keys.
    QVERIFY(!fieldTakes(Qt::Key_Insert, Qt::ShiftModifier));
    QVERIFY(!fieldTakes(Qt::Key_Z, Qt::ControlModifier));
    QVERIFY(!fieldTakes(Qt::Key_Y, Qt::ControlModifier));
    QVERIFY(!fieldTakes(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier));
    // The counterexample: select all is not a key of the frame, so the field still claims it. It
    // also shows that the helper can return true.
    QVERIFY(fieldTakes(Qt::Key_A, Qt::ControlModifier));
}

void TestMainFrame::InertCommandsAreHandledAndDoNothing() {
    App().InitInstance({});
    const CCommandChain chain = Frame().GetCommandChain();
    for (int command :
         {32776, 32779, 32780, 32790, 32909, 32943, 32944, 32945, 32948, 32949, 32954}) {
        // The handler must be the view or the frame. A null result, the day window or the
        // application would all fail.
        QVERIFY(chain.FindHandler(command) == &ActiveView() ||
                chain.FindHandler(command) == &Frame());
        // Route returns true when the command was handled, which is required even though nothing
        // comes of it.
        QVERIFY(chain.Route(command));
    }
    // After all the commands there is still one day and it is unmodified, so none of them opened,
    // closed or edited anything.
    QCOMPARE(Frame().GetDayWindows().size(), 1);
    QVERIFY(!Frame().GetActiveDayWindow()->isWindowModified());
}

void TestMainFrame::ToolBarFollowsTheScreenLayout() {
    App().InitInstance({});
    // The expected layout is chosen from the same screen height that the test runs on, so the test
    // holds for small and large screens.
    const CToolBarLayout layout =
        ChooseToolBarLayout(QGuiApplication::primaryScreen()->size().height());
    const QList<QAction*> actions = Frame().GetToolBar().actions();
    // Separators count as entries too, which lets both lists be walked with one index.
    QCOMPARE(actions.size(), TOOLBAR_ENTRY_COUNT);
    for (int i = 0; i < TOOLBAR_ENTRY_COUNT; ++i) {
        const CToolBarEntry& entry = layout.entries[i];
        QCOMPARE(actions[i]->isSeparator(), entry.IsSeparator());
        // A separator has no command, button size or image to compare.
        if (entry.IsSeparator())
            continue;
        // The button has to be the very action that Action() returns, not a copy, so its enabled
        // state and prompt cannot differ from that one's.
        QCOMPARE(actions[i], Action(entry.nCommand));
        QCOMPARE(Frame().GetToolBar().widgetForAction(actions[i])->size(),
                 QSize(layout.nButtonWidth, layout.nButtonHeight));
        // The image number is padded to two digits, so 7 gives toolbar/07.xpm.
        const QPixmap image =
            LoadImage(QStringLiteral("toolbar/%1.xpm").arg(entry.nImage, 2, 10, QLatin1Char('0')));
        // An image that fails to load is 0 x 0, so the size check also shows that the file was
        // found.
        QCOMPARE(image.size(), QSize(16, 15));
    }
}

void TestMainFrame::StatusBarShowsThePromptOfTheItemUnderThePointer() {
    App().InitInstance({});
    QWidget* save = Frame().GetToolBar().widgetForAction(Action(ID_FILE_SAVE));
    // The pointer events are made by hand, so the test does not depend on where the real pointer
    // is. The three points are the local, window and global positions.
    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
    QCoreApplication::sendEvent(save, &enter);
    QCOMPARE(MessagePane(), QStringLiteral("Save the active document"));
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(save, &leave);
    // Leaving the button must bring back the idle text, not an empty pane.
    QCOMPARE(MessagePane(), QStringLiteral("For Help, press F1"));
}

// Copy is disabled while the meal is empty; pointing at it still says what it does.
void TestMainFrame::DisabledMenuItemsShowTheirPromptToo() {
    App().InitInstance({});
    QMenu* edit = MenuBarMenu(QStringLiteral("&Edit"));
    QAction* copy = Action(ID_EDIT_COPY);
    // Opens the Edit menu from the menu bar as a person would, so the pointer has a shown item to
    // rest on.
    Frame().menuBar()->setActiveAction(edit->menuAction());
    // The item's rectangle is used below, so the menu has to be on the screen first.
    QVERIFY(QTest::qWaitForWindowExposed(edit));
    // Makes sure that the case is the intended one: with the item enabled, the prompt would prove
    // nothing here.
    QVERIFY(!copy->isEnabled());
    QTest::mouseMove(edit, edit->actionGeometry(copy).center());
    // The move reaches the menu through the event loop, so the pane is polled and not read once.
    QTRY_COMPARE(MessagePane(), QStringLiteral("Copy all foods from current meal to clipboard"));
    QCOMPARE(edit->activeAction(), copy);
    // A popup left open would go on taking the keys and the pointer.
    edit->close();
}

void TestMainFrame::CaloricEquivalenceMessage_data() {
    QTest::addColumn<int>("energy");
    QTest::addColumn<QByteArray>("calExp");
    QTest::addColumn<QString>("message");
    const QString choose =
        QStringLiteral("Please select your favorite exercise from Caloric Expenditure Dialog.");
    // An energy of -1 stands for no current entry. The message is then empty although weight and
    // activity are both known.
    QTest::newRow("no current entry")
        << -1 << QByteArray("Current Weight=150\nFavorite Activity=2\n") << QString();
    // The weight is the divisor of the formula, and without it the pane is cleared, not filled
    // with advice.
    QTest::newRow("no weight") << 200 << QByteArray("Favorite Activity=2\n") << QString();
    QTest::newRow("no activity") << 200 << QByteArray("Current Weight=150\n") << choose;
    // A favorite of 10 lies outside the list and is treated like none chosen.
    QTest::newRow("activity out of range")
        << 200 << QByteArray("Current Weight=150\nFavorite Activity=10\n") << choose;
    // 200 kcal x 1100 / (150 lb x 32) = 45.8 minutes of walking.
    QTest::newRow("walking") << 200 << QByteArray("Current Weight=150\nFavorite Activity=2\n")
                             << QStringLiteral("Caloric equivalence: 45 minutes of walking");
}

void TestMainFrame::CaloricEquivalenceMessage() {
    QFETCH(int, energy);
    QFETCH(QByteArray, calExp);
    QFETCH(QString, message);
    App().InitInstance({});
    // The profile is replaced after the start, so the message has to read weight and activity at
    // the time it is asked for.
    ResetProfile("[CalExp]\n" + calExp);
    ProgramState().SetCurrentEnergy(energy);
    // Text put there beforehand makes the empty rows count: the pane has to be cleared, not merely
    // left alone.
    Frame().GetStatusBar().SetPaneText(CMainStatusBar::PANE_MESSAGE, QStringLiteral("stale"));
    // Sends the view's own signal in its place, so the frame's answer is tested without an entry
    // being selected.
    emit ActiveView().frameMessage(ID_CALORIC_EQUIVALENCE_MESSAGE);
    QCOMPARE(MessagePane(), message);
}

void TestMainFrame::MenuGenerationMessage_data() {
    QTest::addColumn<int>("calories");
    QTest::addColumn<QString>("message");
    QTest::newRow("target") << 1800 << QStringLiteral("Generating a 1800-calorie menu...");
    // A calorie option of 0 means that no target is set, so the text names a random menu in place
    // of a number.
    QTest::newRow("random") << 0 << QStringLiteral("Generating a random well-balanced menu...");
}

void TestMainFrame::MenuGenerationMessage() {
    QFETCH(int, calories);
    QFETCH(QString, message);
    App().InitInstance({});
    // The option is 16 bits wide while the data column is an int. Both values of the table fit.
    ProgramState().SetMenuCalorieOption(static_cast<int16_t>(calories));
    emit ActiveView().frameMessage(ID_MENU_GENERATION_MESSAGE);
    QCOMPARE(MessagePane(), message);
    // The number pane shows the option itself, so it reads 0 for the random menu.
    QCOMPARE(Frame().GetStatusBar().GetPaneText(CMainStatusBar::PANE_NUM),
             QString::number(calories));
}

void TestMainFrame::TileAndCascadeArrangeTheDays() {
    App().InitInstance({});
    Trigger(ID_FILE_NEW);
    // Together with the day of the start this makes three windows.
    Trigger(ID_FILE_NEW);
    const QList<CChildFrame*> days = Frame().GetDayWindows();

    Trigger(ID_WINDOW_TILE);
    QRect covered;
    for (int i = 0; i < days.size(); ++i) {
        QVERIFY(!days[i]->isMaximized());
        // Starting at i + 1 compares each pair once and no window with itself.
        for (int j = i + 1; j < days.size(); ++j)
            QVERIFY(!days[i]->geometry().intersects(days[j]->geometry()));
        // Uniting rectangles gives the smallest one around them all, so in the end it shows how
        // far the tiles reach on each side.
        covered |= days[i]->geometry();
    }
    // Equal to the whole area means that the tiles reach all four edges and none sticks out.
    QCOMPARE(covered, Frame().GetMdiArea().viewport()->rect());

    // Remembered before cascading, since the command must leave the same day active and put it on
    // top.
    CChildFrame* active = Frame().GetActiveDayWindow();
    Trigger(ID_WINDOW_CASCADE);
    // Each window below and to the right of the one before it, the active one on top, and every
    // one large enough to work in: two thirds of the area at least, none reaching out of it.
    const QRect area = Frame().GetMdiArea().viewport()->rect();
    // In stacking order the first window is the lowest and the last is the topmost.
    QList<QMdiSubWindow*> stack = Frame().GetMdiArea().subWindowList(QMdiArea::StackingOrder);
    QCOMPARE(stack.size(), 3);
    QCOMPARE(stack.last(), active);
    QCOMPARE(Frame().GetActiveDayWindow(), active);
    for (int i = 0; i < stack.size(); ++i) {
        QVERIFY(!stack[i]->isMaximized());
        // Two thirds tested in whole numbers: in an area 900 wide a window needs at least 600, as
        // 600 x 3 equals 900 x 2.
        QVERIFY2(stack[i]->width() * 3 >= area.width() * 2, qPrintable(QString::number(i)));
        QVERIFY(stack[i]->height() * 3 >= area.height() * 2);
        QVERIFY(area.contains(stack[i]->geometry()));
        // The lowest window has none before it to be compared with.
        if (i > 0) {
            QVERIFY(stack[i]->x() > stack[i - 1]->x());
            QVERIFY(stack[i]->y() > stack[i - 1]->y());
        }
    }
}

void TestMainFrame::ArrangeIconsLinesUpMinimisedDaysAtTheBottom() {
    App().InitInstance({});
    Trigger(ID_FILE_NEW);
    Trigger(ID_FILE_NEW);
    Trigger(ID_WINDOW_CASCADE);
    const QList<CChildFrame*> days = Frame().GetDayWindows();
    // The first and third days are minimised and the second is not, so the row at the bottom has
    // to pass over a window between them.
    days[0]->showMinimized();
    days[2]->showMinimized();
    // Both are moved to odd places first, so that the command has something to put right.
    days[0]->move(200, 30);
    days[2]->move(40, 90);
    const QPoint unminimised = days[1]->pos();

    Trigger(ID_WINDOW_ARRANGE);
    const int bottom = Frame().GetMdiArea().viewport()->height();
    // QRect::bottom() is the last row inside: a window at y = 80 with height 20 has bottom 99, and
    // 1 more gives the edge at 100.
    QCOMPARE(days[0]->geometry().bottom() + 1, bottom);
    QCOMPARE(days[2]->geometry().bottom() + 1, bottom);
    QCOMPARE(days[0]->x(), 0);
    // The third day stands directly after the first, so only minimised windows take up room in the
    // row.
    QCOMPARE(days[2]->x(), days[0]->width());
    QCOMPARE(days[1]->pos(), unminimised);
}

void TestMainFrame::DroppedFilesOpenAsDays() {
    App().InitInstance({QStringLiteral("-e")});
    // The events keep only a pointer to this object, so it has to live until both have been
    // handled.
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(EmptyDay(QStringLiteral("monday.mw4"))),
                  QUrl::fromLocalFile(EmptyDay(QStringLiteral("tuesday.mw4")))});
    // A drop is possible only where the drag was accepted on entering, so the frame is asked
    // first, as a real drag would.
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&Frame(), &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&Frame(), &drop);
    QCOMPARE(Frame().GetDayWindows().size(), 2);
    // The files are opened in the order given, which leaves the last one active.
    QCOMPARE(Frame().GetActiveDayWindow()->GetTitle(), QStringLiteral("tuesday.mw4"));
}

MEALWISE_SHELL_TEST_MAIN(TestMainFrame)
#include "TestMainFrame.moc"
