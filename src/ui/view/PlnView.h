#pragma once

#include "core/DayEditor.h"
#include "core/PlnDoc.h"
#include "ui/command/CommandTarget.h"
#include "ui/events/EditedDay.h"
#include "ui/personal/RecipeDlg.h"
#include "ui/view/MealLines.h"

#include <QWidget>

#include <cstdint>
#include <memory>
#include <optional>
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
// between them, and the analysis panel across the bottom. The child frame owns the day and its
// editor and creates one view for it. Every edit goes through the day's editor, which also keeps
// the day's undo history; the view shows what the editor reports.
class CPlnView : public QWidget, public CCommandTarget {
    Q_OBJECT

public:
    explicit CPlnView(CEditedDay& day, QWidget* parent = nullptr);
    ~CPlnView() override;

    // Once, after the child window has been shown (maximised, for the first day of the run).
    void OnInitialUpdate();
    CPlnDoc& GetDocument() const { return m_doc; }
    // The day the view shows, whose changes the windows that follow it hear of.
    CEditedDay& GetDay() const { return m_day; }
    // The current meal, the selected entry, the totals and the history of this day window.
    CDayEditor& GetEditor() { return m_editor; }
    const CDayEditor& GetEditor() const { return m_editor; }

    bool HasCommand(int id) const override;
    bool IsCommandEnabled(int id) const override;
    std::string GetCommandText(int id) const override;
    void OnCommand(int id) override;

    // The current meal's totals and servings, for keeping it as a recipe.
    CMealForRecipe GetMealForRecipe() const;
    // After the program changed the personal list: the food list names personal foods as they
    // are now and drops removed ones, and the meals and totals follow the new values.
    void RefreshPersonalFoods();
    // The Food column shows the day's food pyramid.
    bool IsPyramidShown() const { return m_bPyramidShown; }

    // Eats `food` into the current meal as one step to undo: `grams` of it, or as I Eat does one
    // portion for 0.
    void EatFood(uint16_t food, uint16_t grams = 0);

    // Everything the view draws over its background, in order: the panel frame, the Food column
    // while a meal entry is selected, the Meal and Day columns, the nutrient labels and units,
    // the intake bars. Nothing is drawn before the initial update.
    void Paint(CSurface& surface);

signals:
    // A status message for the main frame (the caloric equivalence or menu generation text),
    // delivered straight to it rather than through the routing chain.
    void frameMessage(int id);
    // A text for the main frame's status bar, such as why a typed amount was refused.
    void statusText(const QString& text);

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
    void KeepLayoutWhole();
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

    // The editor's current meal in the meal selector and the meal list, with its selected entry.
    void ShowMealEntries();
    // The selected entry in the amount field, the Food column and the caloric equivalence, or
    // none; `eaten` labels its amount as the one portion just eaten.
    void ShowSelectedEntry(bool eaten = false);
    // Whatever the editor reports as changed: the meal, the selection, the totals.
    void ShowDayChange(const CDayChange& change);
    // The line of the selected entry in the meal list, which shows the current meal already.
    void SelectMealLine();

    void EatSelectedFood();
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

    void CopyMeal();
    void CutMeal();
    void PasteMeal();
    void ClearMeal();
    void Undo();
    void Redo();

    // The stored caloric need or preferences changed: new reference intakes, redrawn bars.
    void OnIntakesChanged();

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

    CEditedDay& m_day;
    CPlnDoc& m_doc;
    CDayEditor& m_editor;
    // Nothing is shown or edited before the initial update.
    bool m_bInitialised = false;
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
    // The next change reported is the eating of one portion.
    bool m_bEating = false;
    // The meal and entry the meal list and the Food column show; none before the first.
    int m_nShownMeal = -1;
    int m_nShownEntry = CDayEditor::NO_ENTRY;

    QComboBox* m_mealCombo = nullptr;
    QComboBox* m_groupCombo = nullptr;
    CFoodListBox* m_mealList = nullptr;
    CMealLines m_mealLines;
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
