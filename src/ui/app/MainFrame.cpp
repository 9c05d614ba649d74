// SPDX-License-Identifier: MIT
#include "ui/app/MainFrame.h"

#include "core/CaloricEquivalence.h"
#include "core/Strings.h"
#include "settings/BodySettings.h"
#include "settings/DiaryFolder.h"
#include "settings/ProfileStore.h"
#include "settings/ProgramState.h"
#include "ui/app/ChildFrame.h"
#include "ui/app/CommandActions.h"
#include "ui/app/HelpController.h"
#include "ui/app/MainStatusBar.h"
#include "ui/app/Menus.h"
#include "ui/app/PlnApp.h"
#include "ui/app/RecentFileList.h"
#include "ui/app/SettledGeometry.h"
#include "ui/app/ToolBarLayout.h"
#include "ui/body/BodyLogWindow.h"
#include "ui/command/CommandIds.h"
#include "ui/command/Commands.h"
#include "ui/details/DetailsWindow.h"
#include "ui/find/FindFoodWindow.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/events/ProgramSignals.h"
#include "ui/personal/PersonalFoodsDlg.h"
#include "ui/qt/Images.h"
#include "ui/qt/KeyboardLocks.h"
#include "ui/qt/MessageBox.h"
#include "ui/qt/QtStrings.h"
#include "ui/qt/WindowManager.h"
#include "ui/view/PlnView.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QProxyStyle>
#include <QScreen>
#include <QStatusTipEvent>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>
#include <QWindow>

#include <algorithm>
#include <array>
#include <utility>

namespace {

constexpr uint16_t IDS_FRAME_TITLE_WITH_DAY = 21600; // %1 - %2
constexpr uint16_t IDS_NUMBERED_ENTRY = 21601;       // &%1 %2
constexpr uint16_t IDS_GENERATING_MENU = 21602;      // N-calorie menu
constexpr uint16_t IDS_GENERATING_RANDOM_MENU = 21603;
constexpr uint16_t IDS_SAVE_CHANGES_TO_DAYS = 27611;
constexpr uint16_t IDS_SAVE_ALL = 27612;
constexpr uint16_t IDS_DISCARD_ALL = 27613;

// Commands the frame answers with handlers that do nothing; no menu, key or button sends them.
constexpr std::array<int, 11> INERT_COMMANDS{32776, 32779, 32780, 32790, 32909, 32943,
                                             32944, 32945, 32948, 32949, 32954};

// The window list offers the first nine windows, each under its digit.
constexpr int WINDOW_LIST_MAX = 9;

bool IsWindowCommand(int id) {
    return id == ID_WINDOW_ARRANGE || id == ID_WINDOW_CASCADE || id == ID_WINDOW_TILE;
}

// The frame's dialogs serve with or without a day; a day view that answers one comes first.
bool IsDialogCommand(int id) {
    return id == ID_DESIRABLE_WEIGHT || id == ID_CALORIC_NEED || id == ID_MOUSE_OPTION ||
           id == ID_CALORIC_EXPENDITURE || id == ID_EDIT_PERSONAL_FOODS;
}

QString NumberedEntry(int number, QString text) {
    return FromUtf8(
        FormatString(IDS_NUMBERED_ENTRY,
                     {std::to_string(number), ToUtf8(text.replace(u'&', QStringLiteral("&&")))}));
}

QStringList LocalFiles(const QMimeData* data) {
    QStringList files;
    for (const QUrl& url : data->urls()) {
        if (url.isLocalFile())
            files.append(url.toLocalFile());
    }
    return files;
}

} // namespace

CMainFrame::CMainFrame(CPlnApp& app)
    : m_app(app), m_pActions(new CCommandActions(this)), m_pMdiArea(new QMdiArea(this)),
      m_pStatusBar(new CMainStatusBar(this)), m_strTitle(LoadString(IDS_MAIN_TITLE)),
      m_pSettledGeometry(new CSettledGeometry(*m_pMdiArea->viewport())) {
    setObjectName(QStringLiteral("mainFrame"));
    m_pMdiArea->setObjectName(QStringLiteral("mdiArea"));
    setCentralWidget(m_pMdiArea);
    setStatusBar(m_pStatusBar);
    setAcceptDrops(true);
    connect(m_pSettledGeometry, &CSettledGeometry::settled, this,
            &CMainFrame::RunPendingInitialUpdates);
    // Keys work whichever menu is shown, as the frame's own accelerators.
    for (const auto& [command, action] : m_pActions->All())
        addAction(action);
    ProgramState().LoadHighContrastText(Profile());
    m_pActions->Get(ID_HIGH_CONTRAST_TEXT)->setCheckable(true);
    m_pActions->Get(ID_WEIGHTS_IN_KILOGRAMS)->setCheckable(true);
    m_pActions->Get(ID_WEIGHTS_IN_KILOGRAMS)
        ->setChecked(ReadWeightUnit(Profile()) == EWeightUnit::Kilograms);
    // A weight logged anywhere is the caloric equivalence's at once.
    connect(&ProgramSignals(), &CProgramSignals::bodyLogChanged, this,
            &CMainFrame::ShowCaloricEquivalence);
    connect(m_pActions, &CCommandActions::commandTriggered, this, [this](int command) {
        if (m_app.GetHelp().TakeCommandInContextMode(command))
            return;
        GetCommandChain().Route(command);
        UpdateCommandStates();
    });
    connect(m_pMdiArea, &QMdiArea::subWindowActivated, this, &CMainFrame::UpdateFrameState);
    connect(m_pMdiArea, &QMdiArea::subWindowActivated, this, &CMainFrame::FollowActiveDay);
    CreateMenus();
    CreateToolBar();
    qApp->installEventFilter(this);
    UpdateKeyIndicators();
    UpdateFrameState();
}

// Hiding the area on the way out would report to a frame that is no longer one.
CMainFrame::~CMainFrame() {
    qApp->removeEventFilter(this);
    m_pMdiArea->disconnect(this);
}

namespace {

// The prompt belongs to the highlighted item whatever its state, so disabled items take the
// highlight too and send theirs to the status bar as enabled ones do.
class CMenuStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override {
        if (hint == SH_Menu_AllowActiveAndDisabled)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }
};

} // namespace

QMenu* CMainFrame::CreateMenu(const CMenuPopup& popup) {
    QMenu* menu = new QMenu(LoadString(popup.nTitle), this);
    menu->setStyle(m_pMenuStyle);
    for (int command : popup.commands) {
        if (command == ID_NONE) {
            menu->addSeparator();
        } else if (command == ID_FILE_MRU_FIRST) {
            for (int recent = ID_FILE_MRU_FIRST; recent <= ID_FILE_MRU_LAST; ++recent)
                menu->addAction(m_pActions->Get(recent));
        } else if (const CMenuPopup* submenu = SubmenuOf(command)) {
            menu->addMenu(CreateMenu(*submenu));
        } else {
            menu->addAction(m_pActions->Get(command));
        }
    }
    connect(menu, &QMenu::aboutToShow, this, &CMainFrame::UpdateCommandStates);
    return menu;
}

void CMainFrame::CreateMenus() {
    m_pMenuStyle = new CMenuStyle;
    m_pMenuStyle->setParent(this);
}

// Each set is made when it is first shown, so a start with a day never makes the other.
const std::vector<QMenu*>& CMainFrame::MenuSet(bool withDay) {
    std::vector<QMenu*>& menus = withDay ? m_dayMenus : m_noDayMenus;
    if (!menus.empty())
        return menus;
    for (const CMenuPopup& popup : withDay ? DayMenus() : NoDayMenus()) {
        QMenu* menu = CreateMenu(popup);
        if (std::find(popup.commands.begin(), popup.commands.end(), ID_WINDOW_CASCADE) !=
            popup.commands.end()) {
            m_pWindowMenu = menu;
            connect(m_pWindowMenu, &QMenu::aboutToShow, this, &CMainFrame::UpdateWindowList);
        }
        menus.push_back(menu);
    }
    return menus;
}

void CMainFrame::CreateToolBar() {
    const CToolBarLayout layout =
        ChooseToolBarLayout(QGuiApplication::primaryScreen()->size().height());
    m_pToolBar = new QToolBar(this);
    m_pToolBar->setObjectName(QStringLiteral("toolBar"));
    m_pToolBar->setMovable(false);
    m_pToolBar->setFloatable(false);
    m_pToolBar->setContextMenuPolicy(Qt::PreventContextMenu);
    m_pToolBar->setIconSize(QSize(layout.nImageWidth, layout.nImageHeight));
    for (const CToolBarEntry& entry : layout.entries) {
        if (entry.IsSeparator()) {
            m_pToolBar->addSeparator();
            continue;
        }
        QAction* action = m_pActions->Get(entry.nCommand);
        action->setIcon(
            LoadImage(QStringLiteral("toolbar/%1.xpm").arg(entry.nImage, 2, 10, QLatin1Char('0'))));
        m_pToolBar->addAction(action);
        QWidget* button = m_pToolBar->widgetForAction(action);
        button->setFixedSize(layout.nButtonWidth, layout.nButtonHeight);
        // A button whose command has no menu text is named by its prompt.
        if (action->text().isEmpty())
            button->setAccessibleName(action->statusTip());
    }
    addToolBar(Qt::TopToolBarArea, m_pToolBar);
}

void CMainFrame::AddDayWindow(CChildFrame* child) {
    const CChildFrame* active = GetActiveDayWindow();
    const bool maximised = !active || active->isMaximized();
    m_pMdiArea->addSubWindow(child);
    connect(&child->GetDay(), &CEditedDay::dayChanged, this, &CMainFrame::UpdateCommandStates);
    connect(&child->GetView(), &CPlnView::frameMessage, this, &CMainFrame::ShowStatusMessage);
    connect(&child->GetView(), &CPlnView::statusText, this, [this](const QString& text) {
        m_pStatusBar->SetPaneText(CMainStatusBar::PANE_MESSAGE, text);
    });
    connect(child, &QWidget::windowTitleChanged, this, &CMainFrame::UpdateFrameTitle);
    connect(child, &CChildFrame::modifiedChanged, this, &CMainFrame::UpdateFrameTitle);
    connect(child, &CChildFrame::dayClosed, this, &CMainFrame::UpdateFrameState);
    if (maximised)
        child->showMaximized();
    else
        child->show();
    m_pMdiArea->setActiveSubWindow(child);
    if (m_pSettledGeometry->IsSettled())
        child->GetView().OnInitialUpdate();
    else
        m_pendingDays.append(child);
    UpdateFrameState();
}

void CMainFrame::WaitForSettledGeometry() {
    m_pSettledGeometry->Start(IsWindowManagerRunning());
}

// The days were shown, and painted empty, while they waited: all of each is drawn anew.
void CMainFrame::RunPendingInitialUpdates() {
    // A window manager still taking the frame over can miss a title set meanwhile (fluxbox
    // keeps the one it found first), so the frame's title is given once more now.
    if (QWindow* window = windowHandle()) {
        window->setTitle(QString());
        window->setTitle(m_strTitle);
    }
    const QList<QPointer<CChildFrame>> days = std::exchange(m_pendingDays, {});
    for (const QPointer<CChildFrame>& day : days) {
        if (!day)
            continue;
        day->GetView().OnInitialUpdate();
        day->GetView().update();
    }
    UpdateFrameState();
    ShowPendingStartupMessage();
}

void CMainFrame::ShowStartupMessage(const QString& text) {
    m_strStartupMessage = text;
    if (m_pendingDays.isEmpty())
        ShowPendingStartupMessage();
}

void CMainFrame::ShowPendingStartupMessage() {
    if (m_strStartupMessage.isEmpty())
        return;
    m_pStatusBar->SetPaneText(CMainStatusBar::PANE_MESSAGE, std::exchange(m_strStartupMessage, {}));
}

QList<CChildFrame*> CMainFrame::GetDayWindows() const {
    QList<CChildFrame*> days;
    for (QMdiSubWindow* window : m_pMdiArea->subWindowList(QMdiArea::CreationOrder)) {
        if (auto* child = qobject_cast<CChildFrame*>(window))
            days.append(child);
    }
    return days;
}

// The current window rather than the active one: the area has no active window while another
// program has the focus, and the day must stay the routing target all the same.
CChildFrame* CMainFrame::GetActiveDayWindow() const {
    return qobject_cast<CChildFrame*>(m_pMdiArea->currentSubWindow());
}

// Diary days that save themselves are saved without a word (one whose save fails is asked
// about); one other changed day gets the question of its own, several get one question.
bool CMainFrame::CloseAllDays() {
    const QList<CChildFrame*> days = GetDayWindows();
    QList<CChildFrame*> asked;
    for (CChildFrame* child : days) {
        if (child->GetDocument().IsModified() && !(child->SavesItself() && child->Save()))
            asked.append(child);
    }
    if (asked.size() == 1 && !asked.first()->MaybeSave())
        return false;
    if (asked.size() > 1 && !SaveOrDiscardAll(asked))
        return false;
    for (CChildFrame* child : days)
        child->CloseConfirmed();
    return true;
}

// Save All stops at the first day that is not saved (a save that fails, a Save As cancelled), and
// the program stays open with it.
bool CMainFrame::SaveOrDiscardAll(const QList<CChildFrame*>& days) {
    QStringList titles;
    for (const CChildFrame* child : days)
        titles.append(child->GetTitle());
    const QString text =
        LoadString(IDS_SAVE_CHANGES_TO_DAYS) + QStringLiteral("\n\n") + titles.join(QLatin1Char('\n'));
    const QMessageBox::StandardButton answer = CMessageBox::Show(
        this, text, QMessageBox::SaveAll | QMessageBox::NoToAll | QMessageBox::Cancel,
        QMessageBox::SaveAll,
        {{QMessageBox::SaveAll, LoadString(IDS_SAVE_ALL)},
         {QMessageBox::NoToAll, LoadString(IDS_DISCARD_ALL)}});
    if (answer == QMessageBox::NoToAll)
        return true;
    if (answer != QMessageBox::SaveAll)
        return false;
    for (CChildFrame* child : days) {
        if (!child->Save())
            return false;
    }
    return true;
}

CCommandChain CMainFrame::GetCommandChain() {
    CChildFrame* child = GetActiveDayWindow();
    return CCommandChain{child ? &child->GetView() : nullptr, child, this, &m_app};
}

void CMainFrame::UpdateCommandStates() {
    const CCommandChain chain = GetCommandChain();
    for (const auto& [command, action] : m_pActions->All())
        action->setEnabled(chain.IsEnabled(command));
    m_pActions->Get(ID_HIGH_CONTRAST_TEXT)->setChecked(ProgramState().GetHighContrastText());
    for (const int command : {ID_EDIT_UNDO, ID_EDIT_REDO})
        m_pActions->SetText(command, FromUtf8(chain.GetText(command)));
}

void CMainFrame::ShowRecentFiles(const CRecentFileList& files) {
    for (int i = 0; i < RECENT_FILE_COUNT; ++i) {
        QAction* action = m_pActions->Get(ID_FILE_MRU_FIRST + i);
        const bool listed = i < files.GetCount();
        // A diary day shows its date, another day its file name; the status tip has the path.
        if (listed) {
            const QString path = QFile::decodeName(QByteArray::fromStdString(files.GetAt(i)));
            action->setText(NumberedEntry(i + 1, DayWindowTitle(path)));
            action->setStatusTip(QDir::toNativeSeparators(path));
        }
        else if (i == 0)
            action->setText(FromUtf8(GetString(MenuTextOf(ID_FILE_MRU_FIRST))));
        // The first item stands in, disabled, for an empty list.
        action->setVisible(listed || i == 0);
    }
    UpdateCommandStates();
}

void CMainFrame::ShowStatusMessage(int id) {
    if (id == ID_CALORIC_EQUIVALENCE_MESSAGE)
        ShowCaloricEquivalence();
    else if (id == ID_MENU_GENERATION_MESSAGE)
        ShowMenuGeneration();
}

void CMainFrame::ShowCaloricEquivalence() {
    const CProfileStore& profile = Profile();
    const std::string text = CaloricEquivalenceText(ProgramState().GetCurrentEnergy(),
                                                    profile.Get(EProfileInt::CurrentWeight),
                                                    profile.Get(EProfileInt::FavouriteActivity));
    m_pStatusBar->SetPaneText(CMainStatusBar::PANE_MESSAGE, FromUtf8(text));
}

// The generator runs to its end without returning to the event loop, so the bar is painted now.
void CMainFrame::ShowMenuGeneration() {
    const int calories = ProgramState().GetMenuCalorieOption();
    const std::string number = std::to_string(calories);
    const std::string text = calories == 0 ? std::string(GetString(IDS_GENERATING_RANDOM_MENU))
                                           : FormatString(IDS_GENERATING_MENU, {number});
    m_pStatusBar->SetPaneText(CMainStatusBar::PANE_MESSAGE, FromUtf8(text));
    m_pStatusBar->SetPaneText(CMainStatusBar::PANE_NUM, FromUtf8(number));
    m_pStatusBar->repaint();
}

// The area's own cascade shrinks windows to their size hint, and a day view has none; cascaded
// days keep three quarters of the area, each one title bar below and right of the one before,
// starting again at the corner when the next would leave the area. Minimised days stay icons.
void CMainFrame::CascadeDays() {
    const QRect area = m_pMdiArea->viewport()->rect();
    const QSize size(area.width() * 3 / 4, area.height() * 3 / 4);
    const int step = std::max(1, style()->pixelMetric(QStyle::PM_TitleBarHeight));
    const int places =
        1 + std::min(area.width() - size.width(), area.height() - size.height()) / step;
    QMdiSubWindow* active = m_pMdiArea->currentSubWindow();
    int place = 0;
    for (QMdiSubWindow* window : m_pMdiArea->subWindowList(QMdiArea::StackingOrder)) {
        if (window->isMinimized() || window->isHidden())
            continue;
        window->showNormal();
        const int offset = step * (place++ % places);
        window->setGeometry(QRect(QPoint(offset, offset), size));
        window->raise();
    }
    if (active)
        m_pMdiArea->setActiveSubWindow(active);
}

bool CMainFrame::HasCommand(int id) const {
    return IsWindowCommand(id) || IsDialogCommand(id) || id == ID_NUTRIENT_DETAILS ||
           id == ID_FIND_ANY_FOOD || id == ID_BODY_LOG || id == ID_WEIGHTS_IN_KILOGRAMS ||
           std::find(INERT_COMMANDS.begin(), INERT_COMMANDS.end(), id) != INERT_COMMANDS.end();
}

bool CMainFrame::IsCommandEnabled(int id) const {
    // Find Food eats into a day.
    return (!IsWindowCommand(id) && id != ID_FIND_ANY_FOOD) || GetActiveDayWindow();
}

void CMainFrame::OnCommand(int id) {
    switch (id) {
    case ID_WINDOW_CASCADE:
        CascadeDays();
        break;
    case ID_WINDOW_TILE:
        m_pMdiArea->tileSubWindows();
        break;
    case ID_WINDOW_ARRANGE:
        ArrangeIcons();
        break;
    case ID_DESIRABLE_WEIGHT:
        RunDesirableWeightDialog(this);
        break;
    case ID_CALORIC_NEED:
        RunCaloricNeedDialog(this);
        break;
    case ID_MOUSE_OPTION:
        RunMouseOptionDialog(this);
        break;
    case ID_EDIT_PERSONAL_FOODS:
        EditPersonalFoods();
        break;
    case ID_CALORIC_EXPENDITURE:
        // The status bar tells the selected entry's minutes of the new exercise at once.
        if (RunCaloricExpenditureDialog(this))
            ShowCaloricEquivalence();
        break;
    case ID_NUTRIENT_DETAILS:
        ShowDetailsWindow();
        break;
    case ID_FIND_ANY_FOOD:
        ShowFindFoodWindow();
        break;
    case ID_BODY_LOG:
        ShowBodyLogWindow();
        break;
    case ID_WEIGHTS_IN_KILOGRAMS:
        ToggleWeightUnit();
        break;
    default:
        break;
    }
}

// Made at its first use, so that start-up builds nothing of it; it first stands beside the frame
// where the screen has room, else over the frame's right edge.
void CMainFrame::ShowDetailsWindow() {
    if (!m_pDetailsWindow) {
        m_pDetailsWindow = new CDetailsWindow(this);
        m_pDetailsWindow->adjustSize();
        const QRect frame = frameGeometry();
        const QRect area = screen()->availableGeometry();
        const int x = std::min(frame.right() + 1, area.right() + 1 - m_pDetailsWindow->width());
        m_pDetailsWindow->move(std::max(x, area.left()), std::max(frame.top(), area.top()));
        FollowActiveDay();
    }
    m_pDetailsWindow->show();
    m_pDetailsWindow->raise();
    m_pDetailsWindow->activateWindow();
}

// Made at its first use; the window manager places it, as it does any new window.
void CMainFrame::ShowFindFoodWindow() {
    if (!m_pFindFoodWindow) {
        m_pFindFoodWindow = new CFindFoodWindow(this);
        FollowActiveDay();
    }
    m_pFindFoodWindow->show();
    m_pFindFoodWindow->raise();
    m_pFindFoodWindow->activateWindow();
}

// The body log shows the active diary day's date, and today while no diary day is active.
void CMainFrame::FollowActiveDay() {
    CChildFrame* child = GetActiveDayWindow();
    CPlnView* view = child ? &child->GetView() : nullptr;
    if (m_pDetailsWindow)
        m_pDetailsWindow->SetView(view);
    if (m_pFindFoodWindow)
        m_pFindFoodWindow->SetView(view);
    if (m_pBodyLogWindow) {
        const std::optional<CDiaryDate> date =
            child ? DiaryDateOfPath(QFile::encodeName(child->GetPathName()).toStdString())
                  : std::nullopt;
        m_pBodyLogWindow->SetDate(date.value_or(LocalToday()));
    }
}

void CMainFrame::ShowBodyLogWindow() {
    if (!m_pBodyLogWindow) {
        m_pBodyLogWindow = new CBodyLogWindow(this);
        FollowActiveDay();
    }
    m_pBodyLogWindow->show();
    m_pBodyLogWindow->raise();
    m_pBodyLogWindow->activateWindow();
}

// The check mark shows what the profile holds, also when it cannot be written.
void CMainFrame::ToggleWeightUnit() {
    const bool kilograms = ReadWeightUnit(Profile()) == EWeightUnit::Kilograms;
    WriteWeightUnit(Profile(), kilograms ? EWeightUnit::Pounds : EWeightUnit::Kilograms);
    m_pActions->Get(ID_WEIGHTS_IN_KILOGRAMS)
        ->setChecked(ReadWeightUnit(Profile()) == EWeightUnit::Kilograms);
    emit ProgramSignals().weightUnitChanged();
}

// The current meal of the active day can be kept as a recipe from the window.
void CMainFrame::EditPersonalFoods() {
    const CChildFrame* active = GetActiveDayWindow();
    RunPersonalFoodsDialog(this, active ? std::optional(active->GetView().GetMealForRecipe())
                                        : std::nullopt);
}

// Minimised day windows line up from the bottom left corner, a new row above when one is full.
void CMainFrame::ArrangeIcons() {
    const QSize area = m_pMdiArea->viewport()->size();
    int x = 0;
    int bottom = area.height();
    int rowHeight = 0;
    for (CChildFrame* child : GetDayWindows()) {
        if (!child->isMinimized())
            continue;
        const QSize size = child->size();
        if (x > 0 && x + size.width() > area.width()) {
            x = 0;
            bottom -= rowHeight;
            rowHeight = 0;
        }
        child->move(x, bottom - size.height());
        x += size.width();
        rowHeight = std::max(rowHeight, size.height());
    }
}

void CMainFrame::UpdateFrameState() {
    ShowMenus(MenuSet(!GetDayWindows().isEmpty()));
    UpdateFrameTitle();
    UpdateWindowList();
    UpdateCommandStates();
}

void CMainFrame::ShowMenus(const std::vector<QMenu*>& menus) {
    if (m_pShownMenus == &menus)
        return;
    menuBar()->clear();
    for (QMenu* menu : menus)
        menuBar()->addMenu(menu);
    m_pShownMenus = &menus;
}

void CMainFrame::UpdateFrameTitle() {
    const CChildFrame* child = GetActiveDayWindow();
    const QString title = LoadString(IDS_MAIN_TITLE);
    m_strTitle = child ? FromUtf8(FormatString(IDS_FRAME_TITLE_WITH_DAY,
                                               {ToUtf8(title), ToUtf8(child->GetTitle())}))
                       : title;
    // A maximised day shows no title bar of its own, so the frame's shows its unsaved changes.
    if (child && child->isWindowModified())
        m_strTitle += QLatin1Char('*');
    setWindowTitle(m_strTitle);
}

void CMainFrame::UpdateWindowList() {
    for (QAction* action : m_windowListActions)
        delete action;
    m_windowListActions.clear();
    const QList<CChildFrame*> days = GetDayWindows();
    if (days.isEmpty() || !m_pWindowMenu)
        return;
    m_windowListActions.append(m_pWindowMenu->addSeparator());
    const CChildFrame* active = GetActiveDayWindow();
    for (int i = 0; i < std::min<int>(static_cast<int>(days.size()), WINDOW_LIST_MAX); ++i) {
        CChildFrame* child = days[i];
        QAction* action = m_pWindowMenu->addAction(NumberedEntry(i + 1, child->GetTitle()));
        action->setCheckable(true);
        action->setChecked(child == active);
        connect(action, &QAction::triggered, this,
                [this, child] { m_pMdiArea->setActiveSubWindow(child); });
        m_windowListActions.append(action);
    }
}

void CMainFrame::UpdateKeyIndicators() {
    const CKeyboardLocks locks = ReadKeyboardLocks().value_or(CKeyboardLocks());
    m_pStatusBar->SetIndicatorLit(CMainStatusBar::PANE_CAPS, locks.bCapsLock);
    m_pStatusBar->SetIndicatorLit(CMainStatusBar::PANE_NUM, locks.bNumLock);
    m_pStatusBar->SetIndicatorLit(CMainStatusBar::PANE_SCROLL, locks.bScrollLock);
}

// Menus and tool bar buttons send the prompt of the item under the pointer, and an empty one
// when it leaves.
bool CMainFrame::event(QEvent* event) {
    if (event->type() == QEvent::StatusTip) {
        const QString tip = static_cast<QStatusTipEvent*>(event)->tip();
        if (tip.isEmpty())
            m_pStatusBar->ShowIdleMessage();
        else
            m_pStatusBar->SetPaneText(CMainStatusBar::PANE_MESSAGE, tip);
        return true;
    }
    return QMainWindow::event(event);
}

// The frame's keys come before the focused control, so that Ctrl+C in an edit field of a day
// copies the meal, not the field's text; and every key may have switched a lock.
bool CMainFrame::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        if (IsAcceleratorFor(watched, event)) {
            event->ignore();
            return true;
        }
        break;
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ApplicationActivate:
        UpdateKeyIndicators();
        break;
    default:
        break;
    }
    return QMainWindow::eventFilter(watched, event);
}

bool CMainFrame::IsAcceleratorFor(QObject* watched, const QEvent* event) const {
    if (!watched->isWidgetType() || static_cast<QWidget*>(watched)->window() != this)
        return false;
    const QKeyCombination key = static_cast<const QKeyEvent*>(event)->keyCombination();
    const auto accelerators = Accelerators();
    return std::any_of(accelerators.begin(), accelerators.end(),
                       [key](const CAccelerator& accelerator) { return accelerator.key == key; });
}

// A maximised day window would write its own title into the frame's.
void CMainFrame::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowTitleChange && windowTitle() != m_strTitle)
        setWindowTitle(m_strTitle);
}

// The tool windows (Nutrient Details, Trends) end with the frame, so that none is left over.
void CMainFrame::closeEvent(QCloseEvent* event) {
    if (!CloseAllDays()) {
        event->ignore();
        return;
    }
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isWindow() && child->isVisible())
            child->close();
    }
    event->accept();
}

void CMainFrame::dragEnterEvent(QDragEnterEvent* event) {
    if (!LocalFiles(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void CMainFrame::dropEvent(QDropEvent* event) {
    const QStringList files = LocalFiles(event->mimeData());
    event->acceptProposedAction();
    for (const QString& file : files)
        m_app.OpenDocumentFile(file);
}
