// SPDX-License-Identifier: MIT
#include "ui/view/PlnView.h"

#include "analysis/PrintAnalysis.h"
#include "analysis/ReadableTextSurface.h"
#include "core/FoodDetails.h"
#include "core/PersonalFoodScope.h"
#include "core/Strings.h"
#include "settings/DiaryFolder.h"
#include "settings/IntakeState.h"
#include "settings/ProfileStore.h"
#include "settings/ProgramState.h"
#include "settings/RecommendedIntake.h"
#include "ui/command/CommandIds.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/events/ProgramSignals.h"
#include "ui/personal/RecipeDlg.h"
#include "ui/qt/QtStrings.h"
#include "ui/qt/QtSurface.h"
#include "ui/view/BitmapButton.h"
#include "ui/view/ButtonFaces.h"
#include "ui/view/FieldWidthValidator.h"
#include "ui/view/FoodBrowser.h"
#include "ui/view/FoodListBox.h"
#include "ui/view/IntakePreferences.h"
#include "ui/view/MealPane.h"
#include "ui/view/PanelAccessible.h"
#include "ui/view/PanelPresenter.h"
#include "ui/view/ViewBackground.h"
#include "ui/view/ViewControls.h"
#include "ui/view/ViewLayout.h"
#include "ui/view/ViewPrinter.h"
#include "ui/view/ViewState.h"

#include <QColorDialog>
#include <QComboBox>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

#include <algorithm>
#include <optional>

namespace {

// The colour chooser's sixteen custom colour slots.
constexpr int CUSTOM_COLOR_COUNT = 16;

// Room for the longest amount forms ("1.25 units", "12.5 oz") with blanks to spare.
constexpr int AMOUNT_TEXT_LENGTH = 16;

// A drop-down list takes its own height; the rest of its rectangle is room for the list.
void PlaceSelector(QComboBox* combo, const CRect& rect, int lineHeight) {
    const int height = combo->sizeHint().height();
    combo->setGeometry(rect.left, rect.top, rect.Width(), height);
    combo->setMaxVisibleItems(std::max(1, (rect.Height() - height) / std::max(1, lineHeight)));
}

} // namespace

CPlnView::CPlnView(CEditedDay& day, QWidget* parent)
    : QWidget(parent), m_day(day), m_doc(day.GetDocument()), m_editor(day.GetEditor()) {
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
    ConnectParts();
    m_pBrowser->FillGroups();
    m_pMeals->FillMeals();
    m_eatButton->setFocus();
    ProgramState().LoadMouseOptions(Profile());
    m_pPanel->RedrawTotals();
    if (!LoadIntakePreferences(Profile(), IntakeState()))
        RunFirstUseDialogs(window());
    IntakeState().SetReferenceIntakes(AskRecommendedIntake(window()));
    m_pPanel->RedrawIntakeBars();
    m_pMeals->PublishCurrentEnergy(-1);
}

// The day, the program and the parts of the view tell the view what it shows and says.
void CPlnView::ConnectParts() {
    connect(&m_day, &CEditedDay::dayChanged, m_pMeals, &CMealPane::ShowDayChange);
    connect(&m_day, &CEditedDay::generationStatus, this,
            [this] { emit frameMessage(ID_MENU_GENERATION_MESSAGE); });
    connect(m_pMeals, &CMealPane::frameMessage, this, &CPlnView::frameMessage);
    connect(m_pMeals, &CMealPane::statusText, this, &CPlnView::statusText);
    const CProgramSignals& program = ProgramSignals();
    connect(&program, &CProgramSignals::personalListChanged, this, &CPlnView::RefreshPersonalFoods);
    connect(&program, &CProgramSignals::intakesChanged, this, &CPlnView::OnIntakesChanged);
    connect(&program, &CProgramSignals::screenColorChanged, this, [this] { update(); });
    connect(&program, &CProgramSignals::contrastChanged, this, &CPlnView::RepaintAll);
    connect(m_foodList, &QAbstractItemView::doubleClicked, this, &CPlnView::EatSelectedFood);
    connect(m_eatButton, &QAbstractButton::clicked, this, &CPlnView::EatSelectedFood);
}

CMealForRecipe CPlnView::GetMealForRecipe() const {
    const CPersonalFoodScope scope;
    const CMeal& meal = m_editor.GetMeal(m_editor.GetCurrentMeal());
    return {m_editor.GetCurrentMealTotals(), meal.GetServings(), GetMealDetails(meal)};
}

bool CPlnView::IsPyramidShown() const {
    return m_pPanel && m_pPanel->IsPyramidShown();
}

void CPlnView::EatFood(uint16_t food, uint16_t grams) {
    m_pMeals->EatFood(food, grams);
}

// The focus stays where it was, so that foods can be eaten one after another.
void CPlnView::EatSelectedFood() {
    if (const std::optional<uint16_t> food = m_pBrowser->SelectedFood())
        EatFood(*food);
}

void CPlnView::RefreshPersonalFoods() {
    m_pBrowser->RefreshPersonalFoods();
    m_pMeals->ShowAll();
}

void CPlnView::OnIntakesChanged() {
    IntakeState().SetReferenceIntakes(StoredRecommendedIntake(Profile()));
    m_pPanel->RedrawIntakeBars();
}

void CPlnView::Paint(CSurface& surface) {
    if (m_bInitialised)
        m_pPanel->Paint(surface);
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

const CViewLayout& CPlnView::Layout() const {
    return *ViewState().GetViewLayout();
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

    auto* mealCombo =
        adopt(new QComboBox(this), QStringLiteral("mealCombo"), IDC_MEAL_SELECTOR, true);
    PlaceSelector(mealCombo, layout.mealSelector, lineHeight);
    auto* groupCombo =
        adopt(new QComboBox(this), QStringLiteral("groupCombo"), IDC_GROUP_SELECTOR, true);
    PlaceSelector(groupCombo, layout.groupSelector, lineHeight);
    m_mealList = adopt(new CFoodListBox(this), QStringLiteral("mealList"), IDC_MEAL_LIST, true);
    m_mealList->setGeometry(ToQRect(layout.mealList));
    m_foodList = adopt(new CFoodListBox(this), QStringLiteral("foodList"), IDC_FOOD_LIST, true);
    m_foodList->setGeometry(ToQRect(layout.foodList));
    auto* deleteButton = adopt(pushButton(IDS_DELETE_BUTTON, layout.deleteButton),
                               QStringLiteral("deleteButton"), IDC_DELETE, true);
    m_searchEdit =
        adopt(lineEdit(layout.searchEdit), QStringLiteral("searchEdit"), IDC_SEARCH, false);
    m_searchEdit->setValidator(new CFieldWidthValidator(m_searchEdit));
    auto* eatButton = adopt(pushButton(IDS_EAT_BUTTON, layout.eatButton),
                            QStringLiteral("eatButton"), IDC_EAT, true);
    m_eatButton = eatButton;
    // The amount field scrolls rather than stopping at its width, so every amount form fits.
    auto* amountEdit =
        adopt(lineEdit(layout.amountEdit), QStringLiteral("amountEdit"), IDC_AMOUNT, true);
    amountEdit->setMaxLength(AMOUNT_TEXT_LENGTH);
    auto* amountOkButton = adopt(pushButton(IDS_AMOUNT_OK_BUTTON, layout.amountOkButton),
                                 QStringLiteral("amountOkButton"), IDC_AMOUNT_OK, true);
    auto* globalButton =
        adopt(bitmapButton(IDS_GLOBAL_BUTTON, {faces.nGlobal, faces.nGlobal}, layout.normalButton),
              QStringLiteral("globalButton"), IDC_GLOBAL, false);
    auto* localButton =
        adopt(bitmapButton(IDS_LOCAL_BUTTON, {faces.nLocal, faces.nLocal}, layout.reverseButton),
              QStringLiteral("localButton"), IDC_LOCAL, false);
    auto* normalButton = adopt(bitmapButton(IDS_NORMAL_BUTTON, faces.normal, layout.normalButton),
                               QStringLiteral("normalButton"), IDC_NORMAL, true);
    normalButton->SetActive(true);
    auto* reverseButton =
        adopt(bitmapButton(IDS_REVERSE_BUTTON, faces.reverse, layout.reverseButton),
              QStringLiteral("reverseButton"), IDC_REVERSE, true);
    auto* sortUpButton = adopt(bitmapButton(0, faces.sortUp, layout.sortUpButton, IDS_SORT_UP_TIP),
                               QStringLiteral("sortUpButton"), IDC_SORT_UP, true);
    auto* sortDownButton =
        adopt(bitmapButton(0, faces.sortDown, layout.sortDownButton, IDS_SORT_DOWN_TIP),
              QStringLiteral("sortDownButton"), IDC_SORT_DOWN, true);
    m_pPanelAccessible = new CPanelAccessible(*this, ToQRect(layout.panel.panel));
    m_pPanel = std::make_unique<CPanelPresenter>(*this, m_editor, *m_pPanelAccessible);
    m_pBrowser =
        new CFoodBrowser(*this, {groupCombo, m_foodList, m_searchEdit, normalButton, reverseButton,
                                 globalButton, localButton, sortUpButton, sortDownButton});
    m_pMeals =
        new CMealPane(*this, m_editor, *m_pPanel,
                      {mealCombo, m_mealList, deleteButton, eatButton, amountEdit, amountOkButton});
    NameControls(mealCombo, groupCombo, amountEdit, sortUpButton, sortDownButton);
}

void CPlnView::NameControls(QComboBox* mealCombo, QComboBox* groupCombo, QLineEdit* amountEdit,
                            QAbstractButton* sortUp, QAbstractButton* sortDown) {
    setAccessibleName(LoadString(IDS_DAY_VIEW_NAME));
    // The desktop's bridge reads a drop-down list's name as its current entry, so what the
    // selector is for goes into its description as well.
    for (QComboBox* combo : {mealCombo, groupCombo}) {
        combo->setAccessibleName(
            LoadString(combo == mealCombo ? IDS_MEAL_SELECTOR_NAME : IDS_GROUP_SELECTOR_NAME));
        combo->setAccessibleDescription(combo->accessibleName());
    }
    m_mealList->setAccessibleName(LoadString(IDS_MEAL_LIST_NAME));
    m_foodList->setAccessibleName(LoadString(IDS_FOOD_LIST_NAME));
    m_searchEdit->setAccessibleName(LoadString(IDS_SEARCH_FIELD_NAME));
    amountEdit->setAccessibleName(LoadString(IDS_AMOUNT_FIELD_NAME));
    // The sort buttons show no text: they are named by what they say when pointed at.
    sortUp->setAccessibleName(sortUp->toolTip());
    sortDown->setAccessibleName(sortDown->toolTip());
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

void CPlnView::Print() {
    CPrintedDay day =
        MakePrintedDay(m_editor, m_doc.GetTitle(), ProgramState().GetFatWarningLevel());
    // A diary day's title is its date.
    if (DiaryDateOfPath(m_doc.GetPathName()))
        day.nTitleLabel = IDS_PRINT_DATE;
    CViewPrinter(window()).Print(day);
}
