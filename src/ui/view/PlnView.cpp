#include "ui/view/PlnView.h"

#include "analysis/AnalysisPanel.h"
#include "core/Amounts.h"
#include "core/Foods.h"
#include "core/PersonalFoodScope.h"
#include "core/Strings.h"
#include "settings/ProfileStore.h"
#include "settings/ProgramState.h"
#include "ui/app/CommandIds.h"
#include "ui/qt/QtStrings.h"
#include "ui/qt/QtSurface.h"
#include "ui/view/BitmapButton.h"
#include "ui/view/ButtonFaces.h"
#include "ui/view/FieldWidthValidator.h"
#include "ui/view/FoodListBox.h"
#include "ui/view/IntakePreferences.h"
#include "ui/view/ViewBackground.h"
#include "ui/view/ViewControls.h"
#include "ui/view/ViewLayout.h"
#include "ui/view/ViewState.h"

#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QStyle>

#include <algorithm>
#include <optional>

namespace {

// The colour chooser's sixteen custom colour slots.
constexpr int CUSTOM_COLOR_COUNT = 16;

class CWaitCursor {
public:
    CWaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~CWaitCursor() { QApplication::restoreOverrideCursor(); }
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;
};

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

} // namespace

CPlnView::CPlnView(CPlnDoc& doc, QWidget* parent) : QWidget(parent), m_doc(doc) {
    ProgramState().LoadFatWarningLevel(Profile());
    ProgramState().LoadMenuCalorieOption(Profile());
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// The document belongs to the child frame, which frees its entries; the controls are children.
CPlnView::~CPlnView() = default;

void CPlnView::OnInitialUpdate() {
    if (m_pDoc)
        return;
    m_pDoc = &m_doc;
    if (!ViewState().GetViewLayout())
        ComputeLayout();
    CreateControls();
    FillSelectors();
    ConnectControls();
    RecomputeTotals();
    ProgramState().LoadMouseOptions(Profile());
    m_nCurMeal = 0;
    RedrawNutrientColumn(PANEL_MEAL);
    RedrawNutrientColumn(PANEL_DAY);
    LoadIntakePreferences(Profile(), ViewState());
    ViewState().SetReferenceIntakes(StoredReferenceIntakes(Profile()));
    RedrawIntakeBars();
    PublishCurrentEnergy(-1);
    emit commandStatesChanged();
}

bool CPlnView::HasCommand(int id) const {
    return id == ID_SCREEN_COLOR;
}

bool CPlnView::IsCommandEnabled(int id) const {
    return HasCommand(id);
}

void CPlnView::OnCommand(int id) {
    if (id == ID_SCREEN_COLOR)
        ChooseScreenColor();
}

void CPlnView::RecomputeTotals() {
    const CPersonalFoodScope scope;
    m_curFood = CNutrients();
    m_mealTotals.fill(CNutrients());
    m_dayTotals = CNutrients();
    for (int k = 0; k < MEAL_COUNT; ++k) {
        for (const CFood& entry : m_doc.GetMeal(k).GetEntries()) {
            m_curFood = GetFoodNutrients(entry.m_nFood, entry.m_nGrams);
            m_mealTotals[k] += m_curFood;
            m_dayTotals += m_curFood;
        }
    }
}

void CPlnView::Paint(CSurface& surface) {
    if (!m_pDoc)
        return;
    const CPanelLayout& panel = Panel();
    const uint16_t fatWarningLevel = ProgramState().GetFatWarningLevel();
    DrawPanelFrame(surface, panel);
    surface.SetTextBackground(std::nullopt);
    const CMeal& meal = m_pDoc->GetMeal(m_nCurMeal);
    const int line = m_mealList->GetSelectedLine();
    if (line >= 0 && line < meal.GetSize()) {
        DrawNutrientColumn(surface, panel, PANEL_FOOD, m_curFood, fatWarningLevel);
        DrawAmountLabel(surface, panel, PortionsText(meal.GetAt(line)));
    }
    DrawNutrientColumn(surface, panel, PANEL_MEAL, m_mealTotals[m_nCurMeal], fatWarningLevel);
    DrawNutrientColumn(surface, panel, PANEL_DAY, m_dayTotals, fatWarningLevel);
    DrawNutrientLabels(surface, panel);
    RefreshReferenceIntakes();
    const CViewState& state = ViewState();
    DrawIntakeBars(surface, panel, m_dayTotals, state.GetReferenceIntakes(), state.GetIntakeFrom(),
                   state.GetIntakeTo());
}

// The background is read at every erase, so a colour chosen in one day window reaches all.
void CPlnView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.fillRect(event->rect(), ToQColor(ReadViewBackground(Profile())));
    CQtSurface surface(painter, font());
    Paint(surface);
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
    }
    return QWidget::eventFilter(watched, event);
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

const CViewLayout& CPlnView::Layout() const {
    return *ViewState().GetViewLayout();
}

const CPanelLayout& CPlnView::Panel() const {
    return Layout().panel;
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
        edit->setValidator(new CFieldWidthValidator(edit));
        return edit;
    };
    const auto bitmapButton = [this](uint16_t text, CFacePair face, CPoint corner) {
        auto* button = new CBitmapButton(text ? LoadString(text) : QString(), this);
        button->LoadFaces(face.nInactive, face.nActive);
        button->move(corner.x, corner.y);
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
    m_eatButton = adopt(pushButton(IDS_EAT_BUTTON, layout.eatButton), QStringLiteral("eatButton"),
                        IDC_EAT, true);
    m_amountEdit =
        adopt(lineEdit(layout.amountEdit), QStringLiteral("amountEdit"), IDC_AMOUNT, true);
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
    m_sortUpButton = adopt(bitmapButton(0, faces.sortUp, layout.sortUpButton),
                           QStringLiteral("sortUpButton"), IDC_SORT_UP, true);
    m_sortDownButton = adopt(bitmapButton(0, faces.sortDown, layout.sortDownButton),
                             QStringLiteral("sortDownButton"), IDC_SORT_DOWN, true);
}

void CPlnView::FillSelectors() {
    FillSelector(m_mealCombo, IDS_MEAL_NAME, MEAL_COUNT);
    FillSelector(m_groupCombo, IDS_FOOD_GROUP_NAME, FOOD_GROUP_COUNT);
    OnGroupChange();
    OnMealChange();
    m_eatButton->setFocus();
}

void CPlnView::ConnectControls() {
    connect(m_mealCombo, &QComboBox::currentIndexChanged, this, &CPlnView::OnMealChange);
    connect(m_groupCombo, &QComboBox::currentIndexChanged, this, &CPlnView::OnGroupChange);
    connect(m_mealList, &QListWidget::itemSelectionChanged, this, &CPlnView::OnMealFoodSelect);
}

void CPlnView::OnGroupChange() {
    const int selected = m_groupCombo->currentIndex();
    if (selected < 0)
        return;
    const CWaitCursor wait;
    const int group = m_bGroupsReversed ? FOOD_GROUP_COUNT - 1 - selected : selected;
    const CFoodGroupRange range = GetFoodGroupRange(group);
    {
        const CPersonalFoodScope scope;
        const CRedrawSuspended suspended(m_foodList);
        m_foodList->clear();
        for (int n = range.nFirst; n < range.nFirst + range.nCount; ++n)
            m_foodList->AddLine(FromUtf8(GetFoodName(static_cast<uint16_t>(n))));
        m_foodList->SelectLine(0);
    }
}

// No line is selected afterwards, and the current entry's totals are left as they were.
void CPlnView::OnMealChange() {
    const int selected = m_mealCombo->currentIndex();
    if (selected >= 0) {
        m_nCurMeal = selected;
        {
            const QSignalBlocker blocker(m_mealList);
            const CRedrawSuspended suspended(m_mealList);
            m_mealList->clear();
            ClearFoodColumn();
            const CPersonalFoodScope scope;
            for (const CFood& entry : m_pDoc->GetMeal(m_nCurMeal).GetEntries())
                m_mealList->AddLine(FromUtf8(GetFoodName(entry.m_nFood)));
        }
        RedrawNutrientColumn(PANEL_MEAL);
    }
    PublishCurrentEnergy(-1);
}

void CPlnView::OnMealFoodSelect() {
    const int line = m_mealList->GetSelectedLine();
    const CMeal& meal = m_pDoc->GetMeal(m_nCurMeal);
    if (line < 0 || line >= meal.GetSize())
        return;
    const CFood& entry = meal.GetAt(line);
    m_curFood = GetFoodNutrients(entry.m_nFood, entry.m_nGrams);
    ShowAmountGrams(entry.m_nGrams);
    RedrawNutrientColumn(PANEL_FOOD);
    PublishCurrentEnergy(m_curFood[NUTRIENT_ENERGY]);
}

void CPlnView::RefreshReferenceIntakes() {
    CViewState& state = ViewState();
    if (!state.GetIntakesChanged())
        return;
    state.SetReferenceIntakes(StoredReferenceIntakes(Profile()));
    state.SetIntakesChanged(false);
}

// The whole column of value rectangles, which the amount label of the Food column is part of.
void CPlnView::RedrawNutrientColumn(int column) {
    const CPanelLayout& panel = Panel();
    update(
        ToQRect(Union(panel.valueRect[0][column], panel.valueRect[PANEL_ROW_COUNT - 1][column])));
}

// The % RDA column's body holds the bars and their texts.
void CPlnView::RedrawIntakeBars() {
    RefreshReferenceIntakes();
    update(ToQRect(Panel().columnBody[4]));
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
    for (QWidget* widget : QApplication::allWidgets()) {
        if (auto* view = qobject_cast<CPlnView*>(widget))
            view->update();
    }
}
