#pragma once

#include "ui/personal/RecipeDlg.h"
#include "core/Nutrients.h"
#include "core/PlnDoc.h"
#include "menugen/MenuHost.h"
#include "ui/app/CommandTarget.h"

#include <QWidget>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CBitmapButton;
class CFoodListBox;
class CPanelAccessible;
class CSortedValuePopup;
class CSurface;
struct CPanelLayout;
struct CViewLayout;
class QAbstractButton;
class QComboBox;
class QKeyEvent;
class QLineEdit;
class QPushButton;

// The window in which the user works on one day: meal selector and meal list on the left, food
// group selector (or search field) and food list on the right, buttons and the amount field
// between them, and the analysis panel across the bottom. The child frame owns the document and
// creates one view for it. The menu generator fills the day through the same operations.
class CPlnView : public QWidget, public CCommandTarget, public CMenuHost {
    Q_OBJECT

public:
    explicit CPlnView(CPlnDoc& doc, QWidget* parent = nullptr);
    ~CPlnView() override;

    // Once, after the child window has been shown (maximised, for the first day of the run).
    void OnInitialUpdate();
    CPlnDoc& GetDocument() const { return m_doc; }

    bool HasCommand(int id) const override;
    bool IsCommandEnabled(int id) const override;
    void OnCommand(int id) override;

    int GetCurrentMeal() const { return m_nCurMeal; }
    const CNutrients& GetCurrentFood() const { return m_curFood; }
    const CNutrients& GetMealTotals(int meal) const { return m_mealTotals[meal]; }
    // The current meal's totals and servings, for keeping it as a recipe.
    CMealForRecipe GetMealForRecipe() const;
    // After the program changed the personal list: the food list names personal foods as they
    // are now and drops removed ones, and the meals and totals follow the new values.
    void RefreshPersonalFoods();
    // The Food column shows the day's food pyramid.
    bool IsPyramidShown() const { return m_bPyramidShown; }

    // What the menu generator uses: choosing a meal as the meal selector does, adding a built-in
    // food to it without touching the amount field or the Food column, and emptying the day.
    void SelectMeal(int meal) override;
    void AddFood(uint16_t food, uint16_t grams) override;
    void ClearDay() override;
    CNutrients GetDayTotals() const override { return m_dayTotals; }
    CNutrients GetCurrentMealTotals() const override { return m_mealTotals[m_nCurMeal]; }
    const CMeal& GetMeal(int meal) const override { return m_doc.GetMeal(meal); }
    void ShowGenerationStatus() override;

    // Rebuilds the current entry's, the meals' and the day's totals from the document; the
    // current entry ends as the day's last entry.
    void RecomputeTotals();

    // Everything the view draws over its background, in order: the panel frame, the Food column
    // while a meal entry is selected, the Meal and Day columns, the nutrient labels and units,
    // the intake bars. Nothing is drawn before the initial update.
    void Paint(CSurface& surface);

signals:
    // After every change that marks the day modified.
    void documentModified();
    // Something the enabling of commands depends on has changed.
    void commandStatesChanged();
    // A status message for the main frame (the caloric equivalence or menu generation text),
    // delivered straight to it rather than through the routing chain.
    void frameMessage(int id);

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // A press on the view's own surface, outside its controls, offers the quick amounts.
    void mousePressEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    const CViewLayout& Layout() const;
    const CPanelLayout& Panel() const;
    void ComputeLayout();
    void CreateControls();
    // Names for assistive technology, from the texts the controls show or stand for.
    void NameControls();
    void FillSelectors();
    void ConnectControls();
    void OnGroupChange();
    void OnMealChange();
    void OnMealFoodSelect();

    void SetGroupOrder(bool reversed);
    void ShowSearchMode();
    void ShowGroupMode();
    // The group selector, Normal and Reverse, or the search field, Global and Local.
    void ShowModeControls(bool search);
    void SearchGlobal();
    void SearchLocal();
    void ShowPersonalList();
    // Selects line 0 of a refilled food list, as a refill does, without reporting a change.
    void SelectFirstFood();
    void FocusSearchText();

    void EatSelectedFood();
    // Appends `food` with `grams` (0: one portion) to the current meal as line `nameString`;
    // `eaten` is the user's I Eat, which also shows the entry in the amount field and Food column.
    void AddMealEntry(const QString& nameString, uint16_t food, uint16_t grams, bool eaten);
    void DeleteMealFood();
    void ApplyAmount();
    void ApplyQuickAmount(int command);
    void ShowAmountMenu(int button, QPoint globalPos);

    void ShowSortMenu(bool ascending);
    void SortFoodList(int nutrient);
    void SetSortedState(bool sorted);
    void ShowSortedValue();
    void ShowFindMenu(int mode);
    // Switching between lowest and highest starts the search at breakfast again.
    void SetFindMode(int mode);
    void RunNutrientCommand(bool sort, bool upward, int nutrient);
    void FindExtremeFood(int nutrient);

    // False, with a message, when the current meal has no entry to copy.
    bool CopyMeal();
    void CutMeal();
    void PasteMeal();
    void ClearMeal();
    void EmptyCurrentMeal();

    void MarkModified();
    // Recomputes the reference intakes when the stored caloric need or preferences changed.
    void RefreshReferenceIntakes();

    // Outside a paint these change what the next paint shows and invalidate its place.
    void RedrawNutrientColumn(int column);
    void RedrawIntakeBars();
    // The Meal and Day columns.
    void RedrawTotals();
    void ClearFoodColumn();
    void ShowAmountGrams(uint16_t grams);
    void PublishCurrentEnergy(int32_t energy);

    void ChooseScreenColor();
    // Every day window redraws its texts in the shades the option gives.
    void SetHighContrastText(bool on);
    void RepaintAll();

    // The caloric need or intake preference dialog has closed: every day window's intake bars
    // follow reference intakes that its OK marked for recomputing.
    void RedrawChangedIntakes();
    // The day's food pyramid in the Food column, until the next update of that column.
    void ShowPyramid();
    void HidePyramid();
    void PrepareMenu();
    void Print();

    // The visible button of this view whose mnemonic is the key, with Alt, of `event`.
    QAbstractButton* MnemonicButton(const QKeyEvent& event) const;
    // A key that a list of the view answers itself; true when it did.
    bool ListKey(QObject* watched, const QKeyEvent& event);
    // A key that reaches by keyboard what the mouse reaches; true when it did.
    bool KeyboardWayKey(QObject* watched, const QKeyEvent& event);
    // The left edge of a list at half its height, in global coordinates: where the sort, find
    // and sorted-value popups stand.
    QPoint ListMiddleLeft(const CFoodListBox* list) const;

    CPlnDoc& m_doc;
    CPlnDoc* m_pDoc = nullptr;
    int m_nCurMeal = 0;
    CNutrients m_curFood;
    std::array<CNutrients, MEAL_COUNT> m_mealTotals;
    CNutrients m_dayTotals;
    int m_nFindMode = 0; // 0 lowest, 1 highest
    int m_nLastFoundMeal = -1;
    bool m_bGroupsReversed = false;
    bool m_bSorted = false;
    bool m_bSortAscending = false;
    int m_nSortNutrient = 0;
    // The Food column's weight row while a meal entry is selected: "1 unit " just after eating,
    // else the entry's portions.
    std::string m_strAmountLabel;
    // The Food column shows the food pyramid instead of the selected entry.
    bool m_bPyramidShown = false;

    QComboBox* m_mealCombo = nullptr;
    QComboBox* m_groupCombo = nullptr;
    CFoodListBox* m_mealList = nullptr;
    CFoodListBox* m_foodList = nullptr;
    QPushButton* m_deleteButton = nullptr;
    QLineEdit* m_searchEdit = nullptr;
    QPushButton* m_eatButton = nullptr;
    QLineEdit* m_amountEdit = nullptr;
    QPushButton* m_amountOkButton = nullptr;
    CBitmapButton* m_globalButton = nullptr;
    CBitmapButton* m_localButton = nullptr;
    CBitmapButton* m_normalButton = nullptr;
    CBitmapButton* m_reverseButton = nullptr;
    CBitmapButton* m_sortUpButton = nullptr;
    CBitmapButton* m_sortDownButton = nullptr;
    // A window of its own rather than a child, so it can stand over the view's edge.
    std::unique_ptr<CSortedValuePopup> m_pSortedValuePopup;
    // The analysis panel as assistive technology reads it.
    CPanelAccessible* m_pPanelAccessible = nullptr;
    // Every control in creation order, for the tab order and the mnemonics.
    std::vector<QWidget*> m_controls;
};
