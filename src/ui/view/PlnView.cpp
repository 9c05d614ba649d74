#include "ui/view/PlnView.h"

#include "analysis/AnalysisPanel.h"
#include "analysis/Pyramid.h"
#include "analysis/ReadableTextSurface.h"
#include "core/Amounts.h"
#include "core/FoodDetails.h"
#include "core/FoodSearch.h"
#include "core/FoodSort.h"
#include "core/Foods.h"
#include "core/MealClipboard.h"
#include "core/PersonalFoodScope.h"
#include "core/Strings.h"
#include "menugen/MenuGenerator.h"
#include "settings/DiaryFolder.h"
#include "settings/IntakeState.h"
#include "settings/PersonalFoodPath.h"
#include "settings/ProfileStore.h"
#include "settings/ProgramState.h"
#include "ui/command/CommandIds.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/events/ProgramSignals.h"
#include "ui/personal/RecipeDlg.h"
#include "ui/qt/MessageBox.h"
#include "ui/qt/QtStrings.h"
#include "ui/qt/QtSurface.h"
#include "ui/qt/WaitCursor.h"
#include "ui/view/BitmapButton.h"
#include "ui/view/ButtonFaces.h"
#include "ui/view/FieldWidthValidator.h"
#include "ui/view/FoodListBox.h"
#include "ui/view/IntakePreferences.h"
#include "ui/view/MealLines.h"
#include "ui/view/PanelAccessible.h"
#include "ui/view/SortedValuePopup.h"
#include "ui/view/ViewBackground.h"
#include "ui/view/ViewControls.h"
#include "ui/view/ViewLayout.h"
#include "ui/view/ViewPopups.h"
#include "ui/view/ViewPrinter.h"
#include "ui/view/ViewState.h"

#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QHash>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QStyle>

#include <algorithm>
#include <charconv>
#include <limits>
#include <new>
#include <optional>

namespace {

// The colour chooser's sixteen custom colour slots.
constexpr int CUSTOM_COLOR_COUNT = 16;

// Commands of the view that do nothing; no menu, key or button sends them.
constexpr std::array<int, 5> INERT_COMMANDS{32953, 32785, 32786, 32780, 32790};

enum FindMode { FIND_LOWEST = 0, FIND_HIGHEST = 1 };

// The Undo and Redo items with the name of their step.
constexpr uint16_t IDS_UNDO_STEP = 26202; // "&Undo %1"
constexpr uint16_t IDS_REDO_STEP = 26203; // "&Redo %1"

// Room for the longest amount forms ("1.25 units", "12.5 oz") with blanks to spare.
constexpr int AMOUNT_TEXT_LENGTH = 16;
// Sorting and the sorted-value popup compare foods by their content in this many grams.
constexpr uint16_t SORT_GRAMS = 100;

// Redrawing suspended for the life of the object, then one repaint.
class CRedrawSuspended {
public:
    explicit CRedrawSuspended(QWidget* widget) : m_pWidget(widget) {
        m_pWidget->setUpdatesEnabled(false);
    }
    ~CRedrawSuspended() { m_pWidget->setUpdatesEnabled(true); }
    CRedrawSuspended(const CRedrawSuspended&) = delete;
    CRedrawSuspended& operator=(const CRedrawSuspended&) = delete;

private:
    QWidget* m_pWidget;
};

CRect Union(const CRect& a, const CRect& b) {
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom)};
}

// A drop-down list takes its own height; the rest of its rectangle is room for the list.
void PlaceSelector(QComboBox* combo, const CRect& rect, int lineHeight) {
    const int height = combo->sizeHint().height();
    combo->setGeometry(rect.left, rect.top, rect.Width(), height);
    combo->setMaxVisibleItems(std::max(1, (rect.Height() - height) / std::max(1, lineHeight)));
}

void FillSelector(QComboBox* combo, uint16_t firstString, int count) {
    const QSignalBlocker blocker(combo);
    const CRedrawSuspended suspended(combo);
    combo->clear();
    for (int k = 0; k < count; ++k)
        combo->addItem(LoadString(static_cast<uint16_t>(firstString + k)));
    combo->setCurrentIndex(0);
}

bool IsAltLetter(const QKeyEvent& event) {
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    return (modifiers & Qt::AltModifier) && !(modifiers & (Qt::ControlModifier | Qt::MetaModifier));
}

std::string PortionsText(const CFood& entry) {
    return FormatPortions(GetFoodPortions(entry)) + std::string(GetString(IDS_UNITS));
}

// The food a number names in a list, or nothing for the 9999 of the lines that stand for no
// food; 9999 is personal food 9356 when the personal list is that long.
std::optional<uint16_t> ListedFood(uint16_t food) {
    if (food == NO_FOOD_NUMBER && food >= BUILTIN_FOOD_COUNT + PersonalFoods().GetCount())
        return std::nullopt;
    return food;
}

// A food name string turned back into its food by the decimal number at its start.
std::optional<uint16_t> FoodOfNameString(std::string_view nameString) {
    uint16_t food = 0;
    const auto [end, error] =
        std::from_chars(nameString.data(), nameString.data() + nameString.size(), food);
    if (error != std::errc() || end == nameString.data())
        return std::nullopt;
    return ListedFood(food);
}

// A step's name in a menu item, its ampersands shown as they are.
std::string EscapeMnemonics(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        escaped += c;
        if (c == '&')
            escaped += '&';
    }
    return escaped;
}

bool IsQuickAmountCommand(int id) {
    return QuickAmountGrams(static_cast<uint16_t>(id), 1).has_value();
}

// An item of the Options menu's sort and find submenus: what it does and to which nutrient.
struct CNutrientCommand {
    bool bSort;
    bool bUpward; // ascending, or highest
    int nNutrient;
};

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
        if (id >= range.nFirst && id < range.nFirst + NUTRIENT_COMMAND_COUNT)
            return CNutrientCommand{range.bSort, range.bUpward,
                                    id - range.nFirst + NUTRIENT_ENERGY};
    }
    return std::nullopt;
}

// The keys that ask for a context menu from the keyboard.
bool IsMenuKey(const QKeyEvent& event) {
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    return (event.key() == Qt::Key_Menu && modifiers == Qt::NoModifier) ||
           (event.key() == Qt::Key_F10 && modifiers == Qt::ShiftModifier);
}

} // namespace

CPlnView::CPlnView(CEditedDay& day, QWidget* parent)
    : QWidget(parent), m_day(day), m_doc(day.GetDocument()), m_editor(day.GetEditor()) {
    connect(&day, &CEditedDay::dayChanged, this, &CPlnView::ShowDayChange);
    connect(&day, &CEditedDay::generationStatus, this,
            [this] { emit frameMessage(ID_MENU_GENERATION_MESSAGE); });
    const CProgramSignals& program = ProgramSignals();
    connect(&program, &CProgramSignals::personalListChanged, this, &CPlnView::RefreshPersonalFoods);
    connect(&program, &CProgramSignals::intakesChanged, this, &CPlnView::OnIntakesChanged);
    connect(&program, &CProgramSignals::screenColorChanged, this, [this] { update(); });
    connect(&program, &CProgramSignals::contrastChanged, this, &CPlnView::RepaintAll);
    ProgramState().LoadFatWarningLevel(Profile());
    ProgramState().LoadMenuCalorieOption(Profile());
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// The day belongs to the child frame, which frees its entries; the controls are children.
CPlnView::~CPlnView() = default;

void CPlnView::OnInitialUpdate() {
    if (m_bInitialised)
        return;
    m_bInitialised = true;
    if (!ViewState().GetViewLayout())
        ComputeLayout();
    CreateControls();
    KeepLayoutWhole();
    FillSelectors();
    ConnectControls();
    ProgramState().LoadMouseOptions(Profile());
    RedrawTotals();
    if (!LoadIntakePreferences(Profile(), IntakeState()))
        RunFirstUseDialogs(window());
    IntakeState().SetReferenceIntakes(AskRecommendedIntake(window()));
    RedrawIntakeBars();
    PublishCurrentEnergy(-1);
}

// Before the initial update the view has no controls to act on.
bool CPlnView::HasCommand(int id) const {
    if (!m_bInitialised)
        return false;
    switch (id) {
    case ID_SCREEN_COLOR:
    case ID_SEARCH_FOOD:
    case ID_SHOW_GROUPS:
    case ID_PERSONAL_FOODS:
    case ID_REVERSE_GROUPS:
    case ID_FIND_LOWEST:
    case ID_FIND_HIGHEST:
    case ID_EDIT_COPY:
    case ID_EDIT_CUT:
    case ID_EDIT_PASTE:
    case ID_EDIT_CLEAR:
    case ID_EDIT_UNDO:
    case ID_EDIT_REDO:
    case ID_DESIRABLE_WEIGHT:
    case ID_CALORIC_NEED:
    case ID_INTAKE_PREFERENCE:
    case ID_FAT_WARNING:
    case ID_MEALWISE_OPTIONS:
    case ID_APP_ABOUT:
    case ID_FOOD_PYRAMID:
    case ID_PREPARE_MENU:
    case ID_FILE_PRINT:
    case ID_FILE_PRINT_SETUP:
    case ID_PRINTER_FONT:
    case ID_HIGH_CONTRAST_TEXT:
    case ID_FOCUS_SEARCH:
    case ID_SAVE_MEAL_AS_RECIPE:
        return true;
    default:
        if (NutrientCommandOf(id))
            return true;
        return std::find(INERT_COMMANDS.begin(), INERT_COMMANDS.end(), id) != INERT_COMMANDS.end();
    }
}

// The food pyramid is enabled by the same rule as the finds.
bool CPlnView::IsCommandEnabled(int id) const {
    switch (id) {
    case ID_FIND_LOWEST:
    case ID_FIND_HIGHEST:
    case ID_FOOD_PYRAMID:
        return m_editor.HasDayWeight();
    case ID_EDIT_COPY:
    case ID_EDIT_CUT:
    case ID_EDIT_CLEAR:
    case ID_SAVE_MEAL_AS_RECIPE:
        return !m_editor.GetMeal(m_editor.GetCurrentMeal()).IsEmpty();
    case ID_EDIT_PASTE:
        return !MealClipboard().IsEmpty();
    case ID_EDIT_UNDO:
        return m_editor.CanUndo();
    case ID_EDIT_REDO:
        return m_editor.CanRedo();
    default:
        if (const std::optional<CNutrientCommand> command = NutrientCommandOf(id))
            return command->bSort || m_editor.HasDayWeight();
        return HasCommand(id);
    }
}

// Undo and Redo name the step they would take back or make again.
std::string CPlnView::GetCommandText(int id) const {
    const bool undo = id == ID_EDIT_UNDO;
    if (!undo && id != ID_EDIT_REDO)
        return {};
    const std::string& step = undo ? m_editor.GetUndoName() : m_editor.GetRedoName();
    if (step.empty())
        return {};
    return FormatString(undo ? IDS_UNDO_STEP : IDS_REDO_STEP, {EscapeMnemonics(step)});
}

void CPlnView::OnCommand(int id) {
    if (!m_bInitialised)
        return;
    switch (id) {
    case ID_SCREEN_COLOR:
        ChooseScreenColor();
        break;
    case ID_SEARCH_FOOD:
        ShowSearchMode();
        break;
    case ID_SHOW_GROUPS:
        ShowGroupMode();
        break;
    case ID_PERSONAL_FOODS:
        ShowPersonalList();
        break;
    case ID_REVERSE_GROUPS:
        SetGroupOrder(!m_bGroupsReversed);
        break;
    case ID_FIND_LOWEST:
        ShowFindMenu(FIND_LOWEST);
        break;
    case ID_FIND_HIGHEST:
        ShowFindMenu(FIND_HIGHEST);
        break;
    case ID_EDIT_COPY:
        CopyMeal();
        break;
    case ID_EDIT_CUT:
        CutMeal();
        break;
    case ID_EDIT_PASTE:
        PasteMeal();
        break;
    case ID_EDIT_CLEAR:
        ClearMeal();
        break;
    case ID_EDIT_UNDO:
        Undo();
        break;
    case ID_EDIT_REDO:
        Redo();
        break;
    case ID_SAVE_MEAL_AS_RECIPE:
        SaveMealAsRecipe(window(), GetMealForRecipe());
        break;
    case ID_DESIRABLE_WEIGHT:
        RunDesirableWeightDialog(window());
        break;
    case ID_CALORIC_NEED:
        RunCaloricNeedDialog(window());
        break;
    case ID_INTAKE_PREFERENCE:
        RunIntakePreferenceDialog(window());
        break;
    case ID_FAT_WARNING:
        RunFatWarningDialog(window());
        break;
    case ID_MEALWISE_OPTIONS:
        RunMenuOptionsDialog(window());
        break;
    case ID_APP_ABOUT:
        RunAboutDialog(window());
        break;
    case ID_FOOD_PYRAMID:
        ClearFoodColumn();
        ShowPyramid();
        break;
    case ID_PREPARE_MENU:
        PrepareMenu();
        break;
    case ID_FILE_PRINT:
        Print();
        break;
    case ID_FILE_PRINT_SETUP:
        CViewPrinter(window()).PrintSetup();
        break;
    case ID_PRINTER_FONT:
        CViewPrinter(window()).ChoosePrinterFont();
        break;
    case ID_HIGH_CONTRAST_TEXT:
        SetHighContrastText(!ProgramState().GetHighContrastText());
        break;
    case ID_FOCUS_SEARCH:
        if (m_searchEdit->isVisible())
            FocusSearchText();
        else
            ShowSearchMode();
        break;
    default:
        if (const std::optional<CNutrientCommand> command = NutrientCommandOf(id))
            RunNutrientCommand(command->bSort, command->bUpward, command->nNutrient);
        break;
    }
}

// The sort and find items of the Options menu do what the buttons' and the tool bar's popups
// do when the same direction and nutrient are chosen there.
void CPlnView::RunNutrientCommand(bool sort, bool upward, int nutrient) {
    if (sort) {
        m_bSortAscending = upward;
        SortFoodList(nutrient);
    } else {
        SetFindMode(upward ? FIND_HIGHEST : FIND_LOWEST);
        FindExtremeFood(nutrient);
    }
}

void CPlnView::SetFindMode(int mode) {
    if (m_nFindMode != mode)
        m_nLastFoundMeal = -1;
    m_nFindMode = mode;
}

CMealForRecipe CPlnView::GetMealForRecipe() const {
    const CPersonalFoodScope scope;
    const CMeal& meal = m_editor.GetMeal(m_editor.GetCurrentMeal());
    return {m_editor.GetCurrentMealTotals(), meal.GetServings(), GetMealDetails(meal)};
}

// The totals are the entries' sums as they read now, so only the lists need showing again.
void CPlnView::RefreshPersonalFoods() {
    if (!m_bInitialised)
        return;
    {
        const CPersonalFoodScope scope;
        const QSignalBlocker blocker(m_foodList);
        for (int line = m_foodList->GetLineCount() - 1; line >= 0; --line) {
            const std::optional<uint16_t> food = m_foodList->GetLineFood(line);
            if (!food || *food < BUILTIN_FOOD_COUNT)
                continue;
            if (IsRemovedFood(*food))
                m_foodList->RemoveLine(line);
            else
                m_foodList->SetLineText(line, FromUtf8(GetFoodName(*food)));
        }
    }
    ShowMealEntries();
    ShowSelectedEntry();
    RedrawTotals();
    RedrawIntakeBars();
}

void CPlnView::Paint(CSurface& surface) {
    if (!m_bInitialised)
        return;
    const CPanelLayout& panel = Panel();
    const uint16_t fatWarningLevel = ProgramState().GetFatWarningLevel();
    DrawPanelFrame(surface, panel);
    surface.SetTextBackground(std::nullopt);
    const CPersonalFoodScope scope;
    const CNutrients dayTotals = m_editor.GetDayTotals();
    if (!m_bPyramidShown && m_editor.GetSelectedFood()) {
        DrawNutrientColumn(surface, panel, PANEL_FOOD, m_editor.GetSelectedEntryTotals(),
                           fatWarningLevel);
        DrawAmountLabel(surface, panel, m_strAmountLabel);
    }
    DrawNutrientColumn(surface, panel, PANEL_MEAL, m_editor.GetCurrentMealTotals(),
                       fatWarningLevel);
    DrawNutrientColumn(surface, panel, PANEL_DAY, dayTotals, fatWarningLevel);
    DrawNutrientLabels(surface, panel);
    const CIntakeState& state = IntakeState();
    DrawIntakeBars(surface, panel, dayTotals, state.GetReferenceIntakes(), state.GetIntakeFrom(),
                   state.GetIntakeTo());
    // Last, as it was drawn over the finished panel: its upper layers may reach past the column.
    if (m_bPyramidShown)
        DrawPyramid(surface, panel, m_editor.GetDayServings(), dayTotals[NUTRIENT_FAT]);
}
// The background is read at every erase, so a colour chosen in one day window reaches all.
void CPlnView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.fillRect(event->rect(), ToQColor(ReadViewBackground(Profile())));
    CQtSurface surface(painter, font());
    if (!ProgramState().GetHighContrastText()) {
        Paint(surface);
        return;
    }
    // Every text of the view stands on the panel's grey.
    CReadableTextSurface readable(surface, COLOR_LIGHT_GREY);
    Paint(readable);
}

void CPlnView::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    if (m_eatButton)
        m_eatButton->setFocus(event->reason());
}

// Tab and Shift+Tab go round the visible tab stops in creation order, as in a dialog.
bool CPlnView::focusNextPrevChild(bool next) {
    const int count = static_cast<int>(m_controls.size());
    if (count == 0)
        return QWidget::focusNextPrevChild(next);
    const QWidget* focus = QApplication::focusWidget();
    const auto current = std::find_if(m_controls.begin(), m_controls.end(), [focus](QWidget* c) {
        return c == focus || c->isAncestorOf(focus);
    });
    int index = current == m_controls.end() ? (next ? -1 : count)
                                            : static_cast<int>(current - m_controls.begin());
    for (int step = 0; step < count; ++step) {
        index = ((next ? index + 1 : index - 1) + count) % count;
        QWidget* control = m_controls[index];
        if (control->isVisible() && control->isEnabled() &&
            (control->focusPolicy() & Qt::TabFocus)) {
            control->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    return false;
}

// Alt with a button's mnemonic letter presses that button wherever the focus is in the view;
// accepting the shortcut override keeps the menu bar from taking the same letter.
bool CPlnView::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::ShortcutOverride || type == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (QAbstractButton* button = MnemonicButton(*key)) {
            key->accept();
            if (type == QEvent::KeyPress)
                button->click();
            return true;
        }
        if (type == QEvent::KeyPress && (ListKey(watched, *key) || KeyboardWayKey(watched, *key)))
            return true;
    }
    return QWidget::eventFilter(watched, event);
}

// Enter in the food list eats the selected food and Delete in the meal list removes the
// selected entry, so that a day can be kept with the keyboard without reaching for Alt.
bool CPlnView::ListKey(QObject* watched, const QKeyEvent& event) {
    if (event.modifiers() & ~Qt::KeypadModifier)
        return false;
    const int key = event.key();
    if (watched == m_foodList && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
        EatSelectedFood();
        return true;
    }
    if (watched == m_mealList && key == Qt::Key_Delete) {
        DeleteMealFood();
        return true;
    }
    return false;
}

// Escape leaves the search field for the group list, and the context-menu key or Shift+F10 on
// a control offers the quick amounts of the mouse button of the control's side of the view;
// the edit fields keep their own context menus.
bool CPlnView::KeyboardWayKey(QObject* watched, const QKeyEvent& event) {
    if (watched == m_searchEdit && event.key() == Qt::Key_Escape &&
        !(event.modifiers() & ~Qt::KeypadModifier)) {
        ShowGroupMode();
        m_groupCombo->setFocus(Qt::OtherFocusReason);
        return true;
    }
    auto* control = qobject_cast<QWidget*>(watched);
    if (!control || !IsMenuKey(event) || qobject_cast<QLineEdit*>(control))
        return false;
    const QRect rect = control->geometry();
    const int button = rect.center().x() < width() / 2 ? MOUSE_BUTTON_LEFT : MOUSE_BUTTON_RIGHT;
    QPoint where = rect.center();
    if (auto* list = qobject_cast<CFoodListBox*>(control); list && list->currentIndex().isValid())
        where = list->viewport()->mapTo(this, list->visualRect(list->currentIndex()).center());
    ShowAmountMenu(button, mapToGlobal(where));
    return true;
}

QAbstractButton* CPlnView::MnemonicButton(const QKeyEvent& event) const {
    if (!IsAltLetter(event))
        return nullptr;
    for (QWidget* control : m_controls) {
        auto* button = qobject_cast<QAbstractButton*>(control);
        if (!button || !button->isVisible() || !button->isEnabled())
            continue;
        const QKeySequence mnemonic = QKeySequence::mnemonic(button->text());
        if (!mnemonic.isEmpty() && mnemonic[0].key() == static_cast<Qt::Key>(event.key()))
            return button;
    }
    return nullptr;
}

void CPlnView::mousePressEvent(QMouseEvent* event) {
    const Qt::MouseButton pressed = event->button();
    if (!m_bInitialised || (pressed != Qt::LeftButton && pressed != Qt::RightButton)) {
        QWidget::mousePressEvent(event);
        return;
    }
    event->accept();
    ShowAmountMenu(pressed == Qt::LeftButton ? MOUSE_BUTTON_LEFT : MOUSE_BUTTON_RIGHT,
                   event->globalPosition().toPoint());
}

// The right button's press has offered its menu already; the frame must not add its own.
void CPlnView::contextMenuEvent(QContextMenuEvent* event) {
    event->accept();
}

QPoint CPlnView::ListMiddleLeft(const CFoodListBox* list) const {
    const QRect rect = list->geometry();
    return mapToGlobal(QPoint(rect.left(), rect.top() + rect.height() / 2));
}

const CViewLayout& CPlnView::Layout() const {
    return *ViewState().GetViewLayout();
}

const CPanelLayout& CPlnView::Panel() const {
    return Layout().panel;
}

// The view is never made smaller than the client area its layout was computed for, so that the
// scrolling window that holds a smaller day reaches all of it; a window of that size or larger
// shows the layout as it always did, without scroll bars.
void CPlnView::KeepLayoutWhole() {
    setMinimumSize(ToQRect(Layout().client).size());
}

void CPlnView::ComputeLayout() {
    const CFontMetrics metrics = GetQtFontMetrics(font());
    const int icon = style()->pixelMetric(QStyle::PM_LargeIconSize, nullptr, this);
    const CRect client{0, 0, width(), height()};
    ViewState().SetViewLayout(ComputeViewLayout(client, metrics.nHeight + metrics.nExternalLeading,
                                                metrics.nAverageCharWidth, {icon, icon},
                                                ClassifyScreen(screen()->geometry().height())));
}

void CPlnView::CreateControls() {
    const CViewLayout& layout = Layout();
    const CButtonFaces faces = SelectButtonFaces(ClassifyScreen(screen()->geometry().height()));
    const auto adopt = [this](auto* control, const QString& name, int id, bool visible) {
        control->setObjectName(name);
        control->setProperty("controlId", id);
        control->installEventFilter(this);
        control->setVisible(visible);
        m_controls.push_back(control);
        return control;
    };
    const auto pushButton = [this](uint16_t text, const CRect& rect) {
        auto* button = new QPushButton(LoadString(text), this);
        button->setShortcut(QKeySequence());
        button->setAutoDefault(false);
        button->setGeometry(ToQRect(rect));
        return button;
    };
    const auto lineEdit = [this](const CRect& rect) {
        auto* edit = new QLineEdit(this);
        edit->setGeometry(ToQRect(rect));
        return edit;
    };
    // A face alone does not say what the button does, so the button says it when pointed at:
    // its mnemonic text without the mnemonic, or a text of its own for the sort buttons.
    const auto bitmapButton = [this](uint16_t text, CFacePair face, CPoint corner,
                                     uint16_t tip = 0) {
        auto* button = new CBitmapButton(text ? LoadString(text) : QString(), this);
        button->LoadFaces(face.nInactive, face.nActive);
        button->move(corner.x, corner.y);
        button->setToolTip(tip ? LoadString(tip) : QString(button->text()).remove(u'&'));
        return button;
    };
    const int lineHeight = layout.panel.nLineHeight;

    m_mealCombo = adopt(new QComboBox(this), QStringLiteral("mealCombo"), IDC_MEAL_SELECTOR, true);
    PlaceSelector(m_mealCombo, layout.mealSelector, lineHeight);
    m_groupCombo =
        adopt(new QComboBox(this), QStringLiteral("groupCombo"), IDC_GROUP_SELECTOR, true);
    PlaceSelector(m_groupCombo, layout.groupSelector, lineHeight);
    m_mealList = adopt(new CFoodListBox(this), QStringLiteral("mealList"), IDC_MEAL_LIST, true);
    m_mealList->setGeometry(ToQRect(layout.mealList));
    m_foodList = adopt(new CFoodListBox(this), QStringLiteral("foodList"), IDC_FOOD_LIST, true);
    m_foodList->setGeometry(ToQRect(layout.foodList));
    m_deleteButton = adopt(pushButton(IDS_DELETE_BUTTON, layout.deleteButton),
                           QStringLiteral("deleteButton"), IDC_DELETE, true);
    m_searchEdit =
        adopt(lineEdit(layout.searchEdit), QStringLiteral("searchEdit"), IDC_SEARCH, false);
    m_searchEdit->setValidator(new CFieldWidthValidator(m_searchEdit));
    m_eatButton = adopt(pushButton(IDS_EAT_BUTTON, layout.eatButton), QStringLiteral("eatButton"),
                        IDC_EAT, true);
    // The amount field scrolls rather than stopping at its width, so every amount form fits.
    m_amountEdit =
        adopt(lineEdit(layout.amountEdit), QStringLiteral("amountEdit"), IDC_AMOUNT, true);
    m_amountEdit->setMaxLength(AMOUNT_TEXT_LENGTH);
    m_amountOkButton = adopt(pushButton(IDS_AMOUNT_OK_BUTTON, layout.amountOkButton),
                             QStringLiteral("amountOkButton"), IDC_AMOUNT_OK, true);
    m_globalButton =
        adopt(bitmapButton(IDS_GLOBAL_BUTTON, {faces.nGlobal, faces.nGlobal}, layout.normalButton),
              QStringLiteral("globalButton"), IDC_GLOBAL, false);
    m_localButton =
        adopt(bitmapButton(IDS_LOCAL_BUTTON, {faces.nLocal, faces.nLocal}, layout.reverseButton),
              QStringLiteral("localButton"), IDC_LOCAL, false);
    m_normalButton = adopt(bitmapButton(IDS_NORMAL_BUTTON, faces.normal, layout.normalButton),
                           QStringLiteral("normalButton"), IDC_NORMAL, true);
    m_normalButton->SetActive(true);
    m_reverseButton = adopt(bitmapButton(IDS_REVERSE_BUTTON, faces.reverse, layout.reverseButton),
                            QStringLiteral("reverseButton"), IDC_REVERSE, true);
    m_sortUpButton = adopt(bitmapButton(0, faces.sortUp, layout.sortUpButton, IDS_SORT_UP_TIP),
                           QStringLiteral("sortUpButton"), IDC_SORT_UP, true);
    m_sortDownButton =
        adopt(bitmapButton(0, faces.sortDown, layout.sortDownButton, IDS_SORT_DOWN_TIP),
              QStringLiteral("sortDownButton"), IDC_SORT_DOWN, true);
    m_pSortedValuePopup = std::make_unique<CSortedValuePopup>();
    m_pPanelAccessible = new CPanelAccessible(*this, ToQRect(layout.panel.panel));
    NameControls();
}

void CPlnView::NameControls() {
    setAccessibleName(LoadString(IDS_DAY_VIEW_NAME));
    // The desktop's bridge reads a drop-down list's name as its current entry, so what the
    // selector is for goes into its description as well.
    for (QComboBox* combo : {m_mealCombo, m_groupCombo}) {
        combo->setAccessibleName(
            LoadString(combo == m_mealCombo ? IDS_MEAL_SELECTOR_NAME : IDS_GROUP_SELECTOR_NAME));
        combo->setAccessibleDescription(combo->accessibleName());
    }
    m_mealList->setAccessibleName(LoadString(IDS_MEAL_LIST_NAME));
    m_foodList->setAccessibleName(LoadString(IDS_FOOD_LIST_NAME));
    m_searchEdit->setAccessibleName(LoadString(IDS_SEARCH_FIELD_NAME));
    m_amountEdit->setAccessibleName(LoadString(IDS_AMOUNT_FIELD_NAME));
    // The sort buttons show no text: they are named by what they say when pointed at.
    m_sortUpButton->setAccessibleName(m_sortUpButton->toolTip());
    m_sortDownButton->setAccessibleName(m_sortDownButton->toolTip());
}

void CPlnView::FillSelectors() {
    FillSelector(m_mealCombo, IDS_MEAL_NAME, MEAL_COUNT);
    FillSelector(m_groupCombo, IDS_FOOD_GROUP_NAME, FOOD_GROUP_COUNT);
    OnGroupChange();
    OnMealChange();
    m_eatButton->setFocus();
}

// Both lists report a selection only when the user changes it, as the platform's list boxes
// did: every selection the view makes itself is made with the list's signals blocked.
void CPlnView::ConnectControls() {
    connect(m_mealCombo, &QComboBox::currentIndexChanged, this, &CPlnView::OnMealChange);
    connect(m_groupCombo, &QComboBox::currentIndexChanged, this, &CPlnView::OnGroupChange);
    connect(m_mealList, &CFoodListBox::LineSelectionChanged, this, &CPlnView::OnMealFoodSelect);
    connect(m_foodList, &CFoodListBox::LineSelectionChanged, this, &CPlnView::ShowSortedValue);
    connect(m_foodList, &QAbstractItemView::doubleClicked, this, &CPlnView::EatSelectedFood);
    connect(m_eatButton, &QAbstractButton::clicked, this, &CPlnView::EatSelectedFood);
    connect(m_deleteButton, &QAbstractButton::clicked, this, &CPlnView::DeleteMealFood);
    connect(m_amountOkButton, &QAbstractButton::clicked, this, &CPlnView::ApplyAmount);
    connect(m_sortUpButton, &QAbstractButton::clicked, this, [this] { ShowSortMenu(true); });
    connect(m_sortDownButton, &QAbstractButton::clicked, this, [this] { ShowSortMenu(false); });
    connect(m_normalButton, &QAbstractButton::clicked, this, [this] { SetGroupOrder(false); });
    connect(m_reverseButton, &QAbstractButton::clicked, this, [this] { SetGroupOrder(true); });
    connect(m_globalButton, &QAbstractButton::clicked, this, &CPlnView::SearchGlobal);
    connect(m_localButton, &QAbstractButton::clicked, this, &CPlnView::SearchLocal);
    // Enter in a field does what a person expects after typing: search, or take the amount.
    connect(m_searchEdit, &QLineEdit::returnPressed, this, &CPlnView::SearchGlobal);
    connect(m_amountEdit, &QLineEdit::returnPressed, this, &CPlnView::ApplyAmount);
}

// A group holds at most a few dozen built-in foods: too quick for a wait cursor, whose first
// showing loads the cursor theme.
void CPlnView::OnGroupChange() {
    const int selected = m_groupCombo->currentIndex();
    if (selected < 0)
        return;
    const int group = m_bGroupsReversed ? FOOD_GROUP_COUNT - 1 - selected : selected;
    const CFoodGroupRange range = GetFoodGroupRange(group);
    {
        const CPersonalFoodScope scope;
        const QSignalBlocker blocker(m_foodList);
        const CRedrawSuspended suspended(m_foodList);
        std::vector<CFoodLine> lines;
        for (int n = range.nFirst; n < range.nFirst + range.nCount; ++n) {
            const auto food = static_cast<uint16_t>(n);
            lines.push_back({FromUtf8(GetFoodName(food)), food});
        }
        m_foodList->ReplaceLines(std::move(lines));
    }
    SelectFirstFood();
    SetSortedState(false);
}

// No line is selected afterwards.
void CPlnView::OnMealChange() {
    const int selected = m_mealCombo->currentIndex();
    if (selected < 0) {
        PublishCurrentEnergy(-1);
        return;
    }
    // Choosing the meal shown already shows it afresh, as choosing another does.
    m_nShownMeal = -1;
    m_editor.SelectMeal(selected);
}

void CPlnView::OnMealFoodSelect() {
    const int line = m_mealList->GetSelectedLine();
    if (line < 0 || line >= m_editor.GetMeal(m_editor.GetCurrentMeal()).GetSize())
        return;
    m_editor.SelectEntry(line);
}

void CPlnView::SetGroupOrder(bool reversed) {
    if (m_bGroupsReversed == reversed)
        return;
    m_bGroupsReversed = reversed;
    m_normalButton->SetActive(!reversed);
    m_reverseButton->SetActive(reversed);
    {
        const QSignalBlocker blocker(m_groupCombo);
        const CRedrawSuspended suspended(m_groupCombo);
        m_groupCombo->clear();
        for (int i = 0; i < FOOD_GROUP_COUNT; ++i) {
            const int group = reversed ? FOOD_GROUP_COUNT - 1 - i : i;
            m_groupCombo->addItem(LoadString(static_cast<uint16_t>(IDS_FOOD_GROUP_NAME + group)));
        }
        m_groupCombo->setCurrentIndex(0);
    }
    OnGroupChange();
}

// The food list keeps its lines.
void CPlnView::ShowSearchMode() {
    ShowModeControls(true);
    m_searchEdit->setText(LoadString(IDS_SEARCH_PROMPT));
    FocusSearchText();
}

void CPlnView::ShowGroupMode() {
    ShowModeControls(false);
    OnGroupChange();
}

void CPlnView::ShowModeControls(bool search) {
    m_groupCombo->setVisible(!search);
    m_normalButton->setVisible(!search);
    m_reverseButton->setVisible(!search);
    m_searchEdit->setVisible(search);
    m_globalButton->setVisible(search);
    m_localButton->setVisible(search);
}

// Every built-in food whose name matches, then every matching personal entry; a list that is
// full keeps what it has and says so.
void CPlnView::SearchGlobal() {
    const std::optional<CSearchPattern> pattern =
        CSearchPattern::Parse(ToUtf8(m_searchEdit->text()));
    if (!pattern)
        return;
    bool refused = false;
    size_t found = 0;
    {
        const CWaitCursor wait;
        const CPersonalFoodScope scope;
        const QSignalBlocker blocker(m_foodList);
        const CRedrawSuspended suspended(m_foodList);
        const std::vector<std::string> matches = SearchAllFoods(*pattern);
        found = matches.size();
        std::vector<CFoodLine> lines;
        for (const std::string& line : matches)
            lines.push_back({FromUtf8(line), FoodOfNameString(line)});
        refused = !m_foodList->ReplaceLines(std::move(lines));
    }
    if (refused)
        CMessageBox::Show(this, LoadString(IDS_NOT_ENOUGH_MEMORY_LIST));
    if (found > 0)
        SelectFirstFood();
    else
        CMessageBox::Show(this, LoadString(IDS_NO_ENTRY_FOUND));
    FocusSearchText();
    SetSortedState(false);
}

// Removes the lines that do not match; the rest keep their order, and a sorted list stays so.
void CPlnView::SearchLocal() {
    if (m_foodList->GetLineCount() == 0)
        return;
    const std::optional<CSearchPattern> pattern =
        CSearchPattern::Parse(ToUtf8(m_searchEdit->text()));
    if (!pattern)
        return;
    {
        const CWaitCursor wait;
        const QSignalBlocker blocker(m_foodList);
        const CRedrawSuspended suspended(m_foodList);
        for (int line = 0; line < m_foodList->GetLineCount();) {
            if (pattern->Matches(LocalSearchCandidate(ToUtf8(m_foodList->GetLineText(line)))))
                ++line;
            else
                m_foodList->RemoveLine(line);
        }
    }
    if (m_foodList->GetLineCount() > 0)
        SelectFirstFood();
    FocusSearchText();
}

// The mode and the group selector stay as they are.
void CPlnView::ShowPersonalList() {
    const CPersonalFoodScope scope;
    const uint16_t count = PersonalFoods().GetCount();
    if (count == 0) {
        CMessageBox::Show(this, LoadString(IDS_NO_PERSONAL_FOODS) + u'\n' +
                                    FromUtf8(PersonalFoodPlaceLine()));
        return;
    }
    bool refused = false;
    {
        const QSignalBlocker blocker(m_foodList);
        const CRedrawSuspended suspended(m_foodList);
        // One line more than the list holds is enough to learn that it is full.
        const auto wanted = static_cast<size_t>(m_foodList->GetCapacity()) + 1;
        std::vector<CFoodLine> lines;
        for (uint16_t k = 0; k < count && lines.size() < wanted; ++k) {
            const auto food = static_cast<uint16_t>(BUILTIN_FOOD_COUNT + k);
            if (IsRemovedFood(food))
                continue;
            lines.push_back({FromUtf8(GetFoodName(food)), ListedFood(food)});
        }
        refused = !m_foodList->ReplaceLines(std::move(lines));
    }
    if (refused)
        CMessageBox::Show(this, LoadString(IDS_NOT_ENOUGH_MEMORY_LIST));
    SelectFirstFood();
    SetSortedState(false);
}

void CPlnView::SelectFirstFood() {
    const QSignalBlocker blocker(m_foodList);
    m_foodList->SelectLine(0);
}

void CPlnView::FocusSearchText() {
    m_searchEdit->selectAll();
    m_searchEdit->setFocus();
}

void CPlnView::ShowMealEntries() {
    {
        const QSignalBlocker blocker(m_mealCombo);
        m_mealCombo->setCurrentIndex(m_editor.GetCurrentMeal());
    }
    const QSignalBlocker blocker(m_mealList);
    const CRedrawSuspended suspended(m_mealList);
    const CPersonalFoodScope scope;
    const int meal = m_editor.GetCurrentMeal();
    m_mealLines.Show(*m_mealList, meal, m_editor.GetMeal(meal));
    m_nShownMeal = meal;
    if (m_editor.GetSelectedFood())
        m_mealList->SelectLine(m_editor.GetSelectedEntry());
}

void CPlnView::SelectMealLine() {
    if (!m_editor.GetSelectedFood() || m_mealList->GetSelectedLine() == m_editor.GetSelectedEntry())
        return;
    const QSignalBlocker blocker(m_mealList);
    m_mealList->SelectLine(m_editor.GetSelectedEntry());
}

void CPlnView::ShowSelectedEntry(bool eaten) {
    m_nShownEntry = m_editor.GetSelectedEntry();
    const CFood* entry = m_editor.GetSelectedFood();
    if (!entry) {
        ClearFoodColumn();
        PublishCurrentEnergy(-1);
        return;
    }
    const CPersonalFoodScope scope;
    ShowAmountGrams(entry->m_nGrams);
    m_strAmountLabel =
        eaten ? ToUtf8(LoadString(IDS_ONE_UNIT) + QLatin1Char(' ')) : PortionsText(*entry);
    RedrawNutrientColumn(PANEL_FOOD);
    PublishCurrentEnergy(m_editor.GetSelectedEntryTotals()[NUTRIENT_ENERGY]);
}

// A save changes nothing the view shows; a move of the selection redraws the Meal column, an
// edit the Day column and the intake bars as well.
void CPlnView::ShowDayChange(const CDayChange& change) {
    const bool edited = change.meals.any();
    const bool eaten = std::exchange(m_bEating, false);
    if (!m_bInitialised ||
        (!edited && change.nCurMeal == m_nShownMeal && change.nSelected == m_nShownEntry))
        return;
    if (edited || change.nCurMeal != m_nShownMeal)
        ShowMealEntries();
    else
        SelectMealLine();
    ShowSelectedEntry(eaten);
    if (edited) {
        RedrawTotals();
        RedrawIntakeBars();
    } else {
        RedrawNutrientColumn(PANEL_MEAL);
    }
}

void CPlnView::EatFood(uint16_t food, uint16_t grams) {
    m_bEating = grams == 0;
    m_editor.AddEntry(food, grams);
}

// The focus stays where it was, so that foods can be eaten one after another.
void CPlnView::EatSelectedFood() {
    const int line = m_foodList->GetSelectedLine();
    if (line < 0)
        return;
    const std::optional<uint16_t> food = m_foodList->GetLineFood(line);
    // A line the list shows from before a food was removed outside the program.
    if (food && !IsRemovedFood(*food))
        EatFood(*food);
}

void CPlnView::DeleteMealFood() {
    if (m_editor.DeleteSelectedEntry())
        m_deleteButton->setFocus();
}

// Lines show no amounts, so the meal list reads as before; the field then shows the grams. Text
// that is no amount changes nothing and stays in the field, and the status bar says what is
// accepted.
void CPlnView::ApplyAmount() {
    const CFood* entry = m_editor.GetSelectedFood();
    if (!entry)
        return;
    const CPersonalFoodScope scope;
    const CPortion portion = GetFoodPortion(entry->m_nFood);
    const CAmountReading amount = ReadAmount(ToUtf8(m_amountEdit->text()), portion);
    if (!amount) {
        emit statusText(FromUtf8(AmountRefusalText(*amount.refusal, portion)));
        return;
    }
    m_editor.SetSelectedAmount(amount.nGrams);
}

void CPlnView::ApplyQuickAmount(int command) {
    const CFood* entry = m_editor.GetSelectedFood();
    if (!entry)
        return;
    const CPersonalFoodScope scope;
    const int32_t portion = GetFoodNutrients(entry->m_nFood, 0)[NUTRIENT_WEIGHT];
    const std::optional<uint16_t> grams = QuickAmountGrams(static_cast<uint16_t>(command), portion);
    if (!grams)
        return;
    ShowAmountGrams(*grams);
    ApplyAmount();
}

void CPlnView::ShowAmountMenu(int button, QPoint globalPos) {
    const std::vector<CPopupItem> items =
        QuickAmountItems(ProgramState().GetMouseButtonMode(button));
    if (items.empty())
        return;
    const int command = TrackPopupMenu(this, QStringLiteral("quickAmountMenu"), items, globalPos,
                                       POPUP_TOP_CENTRE_AT);
    if (IsQuickAmountCommand(command))
        ApplyQuickAmount(command);
}

// The pressed button's direction holds from the moment its menu closes, chosen or not.
void CPlnView::ShowSortMenu(bool ascending) {
    const int command = TrackPopupMenu(this, QStringLiteral("sortMenu"), SortMenuItems(ascending),
                                       ListMiddleLeft(m_foodList), POPUP_TOP_LEFT_AT);
    m_bSortAscending = ascending;
    if (command >= ID_SORT_FIRST && command <= ID_SORT_LAST)
        SortFoodList(command - ID_SORT_FIRST + NUTRIENT_ENERGY);
}

// Re-orders whatever the food list shows by the nutrient in 100 g of each food; no line is
// selected afterwards.
void CPlnView::SortFoodList(int nutrient) {
    const CWaitCursor wait;
    const int count = m_foodList->GetLineCount();
    if (count <= 1)
        return;
    m_nSortNutrient = nutrient;
    const CPersonalFoodScope scope;
    std::vector<uint16_t> sorted;
    try {
        std::vector<uint16_t> foods;
        foods.reserve(static_cast<size_t>(count));
        for (int line = 0; line < count; ++line)
            foods.push_back(m_foodList->GetLineFood(line).value_or(NO_FOOD_NUMBER));
        sorted = SortFoodsByNutrient(foods, nutrient, m_bSortAscending);
    } catch (const std::bad_alloc&) {
        CMessageBox::Show(this,
                          FromUtf8(FormatString(IDS_SORT_NO_MEMORY, {std::to_string(count)})));
        return;
    }
    {
        const QSignalBlocker blocker(m_foodList);
        const CRedrawSuspended suspended(m_foodList);
        std::vector<CFoodLine> lines;
        for (const uint16_t food : sorted)
            lines.push_back({FromUtf8(GetFoodName(food)), ListedFood(food)});
        m_foodList->ReplaceLines(std::move(lines));
    }
    SetSortedState(true);
}

// Both faces are set each time, so a direction pressed without sorting never leaves the other
// button looking active.
void CPlnView::SetSortedState(bool sorted) {
    m_bSorted = sorted;
    m_sortUpButton->SetActive(sorted && m_bSortAscending);
    m_sortDownButton->SetActive(sorted && !m_bSortAscending);
    if (!sorted)
        m_pSortedValuePopup->hide();
}

void CPlnView::ShowSortedValue() {
    if (!m_bSorted)
        return;
    const int line = m_foodList->GetSelectedLine();
    if (line < 0) {
        m_pSortedValuePopup->hide();
        return;
    }
    const CPersonalFoodScope scope;
    const uint16_t food = m_foodList->GetLineFood(line).value_or(NO_FOOD_NUMBER);
    const int32_t value = GetFoodNutrients(food, SORT_GRAMS)[m_nSortNutrient];
    const auto nutrient = static_cast<uint16_t>(m_nSortNutrient);
    m_pSortedValuePopup->ShowAt({LoadString(IDS_NUTRIENT_LONG_NAME + nutrient) + QLatin1Char(':'),
                                 QString::number(value) + QLatin1Char(' ') +
                                     LoadString(IDS_NUTRIENT_UNIT_SYMBOL + nutrient)},
                                ListMiddleLeft(m_foodList));
}

void CPlnView::ShowFindMenu(int mode) {
    const int command =
        TrackPopupMenu(this, QStringLiteral("findMenu"), FindMenuItems(mode == FIND_HIGHEST),
                       ListMiddleLeft(m_mealList), POPUP_TOP_LEFT_AT);
    SetFindMode(mode);
    if (command >= ID_FIND_NUTRIENT_FIRST && command <= ID_FIND_NUTRIENT_LAST)
        FindExtremeFood(command - ID_FIND_NUTRIENT_FIRST + NUTRIENT_ENERGY);
}

// The search starts at the meal after the last result, so repeating it walks through the
// meals among entries that share the extreme value; the first entry found wins a tie.
void CPlnView::FindExtremeFood(int nutrient) {
    const bool highest = m_nFindMode == FIND_HIGHEST;
    int32_t best =
        highest ? -std::numeric_limits<int32_t>::max() : std::numeric_limits<int32_t>::max();
    int foundMeal = -1;
    int foundLine = -1;
    {
        const CPersonalFoodScope scope;
        for (int i = 0; i < MEAL_COUNT; ++i) {
            const int meal = (m_nLastFoundMeal + 1 + i) % MEAL_COUNT;
            const std::vector<CFood>& entries = m_editor.GetMeal(meal).GetEntries();
            for (int j = 0; j < static_cast<int>(entries.size()); ++j) {
                const int32_t value =
                    GetFoodNutrients(entries[j].m_nFood, entries[j].m_nGrams)[nutrient];
                if (highest ? value > best : value < best) {
                    best = value;
                    foundMeal = meal;
                    foundLine = j;
                }
            }
        }
    }
    if (foundMeal < 0) {
        CMessageBox::Show(this, LoadString(IDS_NO_FOOD_IN_FILE));
        return;
    }
    m_nLastFoundMeal = foundMeal;
    // A found entry is shown afresh even when it was selected already.
    m_nShownMeal = -1;
    m_editor.SelectMealEntry(foundMeal, foundLine);
    m_amountEdit->selectAll();
    m_amountEdit->setFocus();
}

void CPlnView::CopyMeal() {
    if (!m_editor.CopyMeal(MealClipboard()))
        CMessageBox::Show(this, LoadString(IDS_MEAL_EMPTY));
}

void CPlnView::CutMeal() {
    if (!m_editor.CutMeal(MealClipboard()))
        CMessageBox::Show(this, LoadString(IDS_MEAL_EMPTY));
}

// At the line after the selected one, or at the top; the clipboard keeps its entries.
void CPlnView::PasteMeal() {
    if (!m_editor.PasteMeal(MealClipboard()))
        CMessageBox::Show(this, LoadString(IDS_CLIPBOARD_EMPTY));
    m_eatButton->setFocus();
}

void CPlnView::ClearMeal() {
    if (!m_editor.ClearMeal())
        CMessageBox::Show(this, LoadString(IDS_MEAL_EMPTY));
}

void CPlnView::Undo() {
    m_editor.Undo();
}

void CPlnView::Redo() {
    m_editor.Redo();
}

void CPlnView::OnIntakesChanged() {
    IntakeState().SetReferenceIntakes(StoredReferenceIntakes(Profile()));
    if (m_bInitialised)
        RedrawIntakeBars();
}

// The whole column of value rectangles, which the amount label of the Food column is part of.
void CPlnView::RedrawNutrientColumn(int column) {
    if (column == PANEL_FOOD)
        HidePyramid();
    m_pPanelAccessible->NoteChange();
    const CPanelLayout& panel = Panel();
    update(
        ToQRect(Union(panel.valueRect[0][column], panel.valueRect[PANEL_ROW_COUNT - 1][column])));
}

// The % RDA column's body holds the bars and their texts.
void CPlnView::RedrawIntakeBars() {
    m_pPanelAccessible->NoteChange();
    update(ToQRect(Panel().columnBody[4]));
}

void CPlnView::RedrawTotals() {
    RedrawNutrientColumn(PANEL_MEAL);
    RedrawNutrientColumn(PANEL_DAY);
}

void CPlnView::ClearFoodColumn() {
    m_amountEdit->clear();
    RedrawNutrientColumn(PANEL_FOOD);
}

void CPlnView::ShowAmountGrams(uint16_t grams) {
    m_amountEdit->setText(QString::number(grams) +
                          LoadString(IDS_NUTRIENT_UNIT_SYMBOL + NUTRIENT_WEIGHT));
}

void CPlnView::PublishCurrentEnergy(int32_t energy) {
    ProgramState().SetCurrentEnergy(energy);
    emit frameMessage(ID_CALORIC_EQUIVALENCE_MESSAGE);
}

void CPlnView::SetHighContrastText(bool on) {
    ProgramState().SetHighContrastText(on);
    ProgramState().SaveHighContrastText(Profile());
    emit ProgramSignals().contrastChanged();
}

void CPlnView::RepaintAll() {
    update();
    if (!m_bInitialised)
        return;
    m_mealList->viewport()->update();
    m_foodList->viewport()->update();
}

void CPlnView::ChooseScreenColor() {
    for (int i = 0; i < CUSTOM_COLOR_COUNT; ++i)
        QColorDialog::setCustomColor(i, Qt::white);
    QColorDialog dialog(window());
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QColor chosen = dialog.selectedColor();
    WriteViewBackground(Profile(),
                        {static_cast<uint8_t>(chosen.red()), static_cast<uint8_t>(chosen.green()),
                         static_cast<uint8_t>(chosen.blue())});
    emit ProgramSignals().screenColorChanged();
}

void CPlnView::ShowPyramid() {
    m_bPyramidShown = true;
    m_pPanelAccessible->NoteChange();
    update(ToQRect(Panel().panel));
}

// The whole panel: a wide layer may have been drawn beside the column.
void CPlnView::HidePyramid() {
    if (!m_bPyramidShown)
        return;
    m_bPyramidShown = false;
    update(ToQRect(Panel().panel));
}

// The generator runs to its end without returning to the event loop; the new day, its
// clearing of the old one included, is one step to undo.
void CPlnView::PrepareMenu() {
    {
        const CWaitCursor wait;
        m_mealCombo->setFocus();
        m_editor.EditAsOneStep(std::string(GetString(IDS_STEP_PREPARE_MENU)), [this] {
            GenerateMenu(ProgramState().GetMenuCalorieOption(), m_editor);
        });
    }
    ShowPyramid();
}

void CPlnView::Print() {
    CPrintedDay day =
        MakePrintedDay(m_editor, m_doc.GetTitle(), ProgramState().GetFatWarningLevel());
    // A diary day's title is its date.
    if (DiaryDateOfPath(m_doc.GetPathName()))
        day.nTitleLabel = IDS_PRINT_DATE;
    CViewPrinter(window()).Print(day);
}
