// SPDX-License-Identifier: MIT
#include "ui/view/MealPane.h"

#include "analysis/PanelLayout.h"
#include "core/Amounts.h"
#include "core/DayEditor.h"
#include "core/Foods.h"
#include "core/MealClipboard.h"
#include "core/PersonalFoodScope.h"
#include "core/Strings.h"
#include "menugen/MenuGenerator.h"
#include "settings/ProgramState.h"
#include "ui/command/CommandIds.h"
#include "ui/qt/MessageBox.h"
#include "ui/qt/QtStrings.h"
#include "ui/qt/WaitCursor.h"
#include "ui/view/ControlFill.h"
#include "ui/view/FoodListBox.h"
#include "ui/view/PanelPresenter.h"
#include "ui/view/ViewControls.h"
#include "ui/view/ViewPopups.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include <limits>
#include <utility>

namespace {

std::string PortionsText(const CFood& entry) {
    return FormatPortions(GetFoodPortions(entry)) + std::string(GetString(IDS_UNITS));
}

bool IsQuickAmountCommand(int id) {
    return QuickAmountGrams(static_cast<uint16_t>(id), 1).has_value();
}

} // namespace

CMealPane::CMealPane(QWidget& view, CDayEditor& editor, CPanelPresenter& panel,
                     const CMealPaneControls& controls)
    : QObject(&view), m_view(view), m_editor(editor), m_panel(panel), m_mealCombo(controls.pMeals),
      m_mealList(controls.pEntries), m_deleteButton(controls.pDelete), m_eatButton(controls.pEat),
      m_amountEdit(controls.pAmount), m_amountOkButton(controls.pAmountOk) {
    ConnectControls();
}

// The meal list reports a selection only when the user changes it, as the platform's list
// boxes did: every selection the pane makes itself is made with the list's signals blocked.
void CMealPane::ConnectControls() {
    connect(m_mealCombo, &QComboBox::currentIndexChanged, this, &CMealPane::OnMealChange);
    connect(m_mealList, &CFoodListBox::LineSelectionChanged, this, &CMealPane::OnMealFoodSelect);
    connect(m_deleteButton, &QAbstractButton::clicked, this, &CMealPane::DeleteSelectedEntry);
    connect(m_amountOkButton, &QAbstractButton::clicked, this, &CMealPane::ApplyAmount);
    // Enter in the field does what a person expects after typing: take the amount.
    connect(m_amountEdit, &QLineEdit::returnPressed, this, &CMealPane::ApplyAmount);
}

void CMealPane::FillMeals() {
    FillSelector(m_mealCombo, IDS_MEAL_NAME, MEAL_COUNT);
    OnMealChange();
}

void CMealPane::ShowAll() {
    ShowMealEntries();
    ShowSelectedEntry();
    m_panel.RedrawTotals();
    m_panel.RedrawIntakeBars();
}

// No line is selected afterwards.
void CMealPane::OnMealChange() {
    const int selected = m_mealCombo->currentIndex();
    if (selected < 0) {
        PublishCurrentEnergy(-1);
        return;
    }
    // Choosing the meal shown already shows it afresh, as choosing another does.
    m_nShownMeal = -1;
    m_editor.SelectMeal(selected);
}

void CMealPane::OnMealFoodSelect() {
    const int line = m_mealList->GetSelectedLine();
    if (line < 0 || line >= m_editor.GetMeal(m_editor.GetCurrentMeal()).GetSize())
        return;
    m_editor.SelectEntry(line);
}

void CMealPane::ShowMealEntries() {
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

void CMealPane::SelectMealLine() {
    if (!m_editor.GetSelectedFood() || m_mealList->GetSelectedLine() == m_editor.GetSelectedEntry())
        return;
    const QSignalBlocker blocker(m_mealList);
    m_mealList->SelectLine(m_editor.GetSelectedEntry());
}

void CMealPane::ShowSelectedEntry(bool eaten) {
    m_nShownEntry = m_editor.GetSelectedEntry();
    const CFood* entry = m_editor.GetSelectedFood();
    if (!entry) {
        ClearFoodColumn();
        PublishCurrentEnergy(-1);
        return;
    }
    const CPersonalFoodScope scope;
    ShowAmountGrams(entry->m_nGrams);
    m_panel.SetAmountLabel(eaten ? ToUtf8(LoadString(IDS_ONE_UNIT) + QLatin1Char(' '))
                                 : PortionsText(*entry));
    m_panel.RedrawNutrientColumn(PANEL_FOOD);
    PublishCurrentEnergy(m_editor.GetSelectedEntryTotals()[NUTRIENT_ENERGY]);
}

// A save changes nothing the view shows; a move of the selection redraws the Meal column, an
// edit the Day column and the intake bars as well.
void CMealPane::ShowDayChange(const CDayChange& change) {
    const bool edited = change.meals.any();
    const bool eaten = std::exchange(m_bEating, false);
    if (!edited && change.nCurMeal == m_nShownMeal && change.nSelected == m_nShownEntry)
        return;
    if (edited || change.nCurMeal != m_nShownMeal)
        ShowMealEntries();
    else
        SelectMealLine();
    ShowSelectedEntry(eaten);
    if (edited) {
        m_panel.RedrawTotals();
        m_panel.RedrawIntakeBars();
    } else {
        m_panel.RedrawNutrientColumn(PANEL_MEAL);
    }
}

void CMealPane::EatFood(uint16_t food, uint16_t grams) {
    m_bEating = grams == 0;
    m_editor.AddEntry(food, grams);
}

void CMealPane::DeleteSelectedEntry() {
    if (m_editor.DeleteSelectedEntry())
        m_deleteButton->setFocus();
}

// Lines show no amounts, so the meal list reads as before; the field then shows the grams. Text
// that is no amount changes nothing and stays in the field, and the status bar says what is
// accepted.
void CMealPane::ApplyAmount() {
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

void CMealPane::ApplyQuickAmount(int command) {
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

void CMealPane::ShowAmountMenu(int button, QPoint globalPos) {
    const std::vector<CPopupItem> items =
        QuickAmountItems(ProgramState().GetMouseButtonMode(button));
    if (items.empty())
        return;
    const int command = TrackPopupMenu(&m_view, QStringLiteral("quickAmountMenu"), items, globalPos,
                                       POPUP_TOP_CENTRE_AT);
    if (IsQuickAmountCommand(command))
        ApplyQuickAmount(command);
}

void CMealPane::ShowFindMenu(bool highest) {
    const int command = TrackPopupMenu(&m_view, QStringLiteral("findMenu"), FindMenuItems(highest),
                                       ListMiddleLeft(*m_mealList), POPUP_TOP_LEFT_AT);
    SetFindMode(highest);
    if (command >= ID_FIND_NUTRIENT_FIRST && command <= ID_FIND_NUTRIENT_LAST)
        FindExtremeFood(command - ID_FIND_NUTRIENT_FIRST + NUTRIENT_ENERGY, highest);
}

void CMealPane::SetFindMode(bool highest) {
    if (m_bFindHighest != highest)
        m_nLastFoundMeal = -1;
    m_bFindHighest = highest;
}

// The search starts at the meal after the last result, so repeating it walks through the
// meals among entries that share the extreme value; the first entry found wins a tie.
void CMealPane::FindExtremeFood(int nutrient, bool highest) {
    SetFindMode(highest);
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
        CMessageBox::Show(&m_view, LoadString(IDS_NO_FOOD_IN_FILE));
        return;
    }
    m_nLastFoundMeal = foundMeal;
    // A found entry is shown afresh even when it was selected already.
    m_nShownMeal = -1;
    m_editor.SelectMealEntry(foundMeal, foundLine);
    m_amountEdit->selectAll();
    m_amountEdit->setFocus();
}

void CMealPane::CopyMeal() {
    if (!m_editor.CopyMeal(MealClipboard()))
        CMessageBox::Show(&m_view, LoadString(IDS_MEAL_EMPTY));
}

void CMealPane::CutMeal() {
    if (!m_editor.CutMeal(MealClipboard()))
        CMessageBox::Show(&m_view, LoadString(IDS_MEAL_EMPTY));
}

// At the line after the selected one, or at the top; the clipboard keeps its entries.
void CMealPane::PasteMeal() {
    if (!m_editor.PasteMeal(MealClipboard()))
        CMessageBox::Show(&m_view, LoadString(IDS_CLIPBOARD_EMPTY));
    m_eatButton->setFocus();
}

void CMealPane::ClearMeal() {
    if (!m_editor.ClearMeal())
        CMessageBox::Show(&m_view, LoadString(IDS_MEAL_EMPTY));
}

// The generator runs to its end without returning to the event loop; the new day, its
// clearing of the old one included, is one step to undo.
void CMealPane::PrepareMenu() {
    {
        const CWaitCursor wait;
        m_mealCombo->setFocus();
        m_editor.EditAsOneStep(std::string(GetString(IDS_STEP_PREPARE_MENU)), [this] {
            GenerateMenu(ProgramState().GetMenuCalorieOption(), m_editor);
        });
    }
    m_panel.ShowPyramid();
}

void CMealPane::ShowPyramid() {
    ClearFoodColumn();
    m_panel.ShowPyramid();
}

void CMealPane::ClearFoodColumn() {
    m_amountEdit->clear();
    m_panel.RedrawNutrientColumn(PANEL_FOOD);
}

void CMealPane::ShowAmountGrams(uint16_t grams) {
    m_amountEdit->setText(QString::number(grams) +
                          LoadString(IDS_NUTRIENT_UNIT_SYMBOL + NUTRIENT_WEIGHT));
}

void CMealPane::PublishCurrentEnergy(int32_t energy) {
    ProgramState().SetCurrentEnergy(energy);
    emit frameMessage(ID_CALORIC_EQUIVALENCE_MESSAGE);
}
