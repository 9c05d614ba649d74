// SPDX-License-Identifier: MIT
#pragma once

#include "ui/view/MealLines.h"

#include <QObject>
#include <QPoint>

#include <cstdint>

struct CDayChange;
class CDayEditor;
class CFoodListBox;
class CPanelPresenter;
class QComboBox;
class QLineEdit;
class QPushButton;
class QWidget;

// The controls of the day view's left side and middle, which the view creates and lays out.
struct CMealPaneControls {
    QComboBox* pMeals;
    CFoodListBox* pEntries;
    QPushButton* pDelete;
    QPushButton* pEat;
    QLineEdit* pAmount;
    QPushButton* pAmountOk;
};

// The meals of the day: the meal selector and its entries, the selected entry's amount, and the
// edits of the day made there, from eating to a generated menu. Every edit goes to the day's
// editor; what the editor reports is shown here and in the panel.
class CMealPane : public QObject {
    Q_OBJECT

public:
    CMealPane(QWidget& view, CDayEditor& editor, CPanelPresenter& panel,
              const CMealPaneControls& controls);

    // The meal names in the selector and breakfast in the list.
    void FillMeals();
    void ShowDayChange(const CDayChange& change);
    // Everything again, after the values of personal foods changed under the same entries.
    void ShowAll();

    // `grams` of the food, or as I Eat does one portion for 0.
    void EatFood(uint16_t food, uint16_t grams);
    void DeleteSelectedEntry();
    void ApplyAmount();
    // The quick amounts of a mouse button's mode, at `globalPos`.
    void ShowAmountMenu(int button, QPoint globalPos);
    void ShowFindMenu(bool highest);
    // As the find menu does for the nutrient chosen there.
    void FindExtremeFood(int nutrient, bool highest);
    void CopyMeal();
    void CutMeal();
    void PasteMeal();
    void ClearMeal();
    // The day's food pyramid in the Food column instead of the selected entry.
    void ShowPyramid();
    void PrepareMenu();
    void PublishCurrentEnergy(int32_t energy);

signals:
    // The caloric equivalence or menu generation message, straight to the main frame.
    void frameMessage(int id);
    // A text for the main frame's status bar, such as why a typed amount was refused.
    void statusText(const QString& text);

private:
    void ConnectControls();
    void OnMealChange();
    void OnMealFoodSelect();
    // The editor's current meal in the meal selector and the meal list, with its selected entry.
    void ShowMealEntries();
    // The line of the selected entry in the meal list, which shows the current meal already.
    void SelectMealLine();
    // The selected entry in the amount field, the Food column and the caloric equivalence, or
    // none; `eaten` labels its amount as the one portion just eaten.
    void ShowSelectedEntry(bool eaten = false);
    void ApplyQuickAmount(int command);
    // Switching between lowest and highest starts the search at breakfast again.
    void SetFindMode(bool highest);
    void ClearFoodColumn();
    void ShowAmountGrams(uint16_t grams);

    QWidget& m_view;
    CDayEditor& m_editor;
    CPanelPresenter& m_panel;
    QComboBox* m_mealCombo;
    CFoodListBox* m_mealList;
    QPushButton* m_deleteButton;
    QPushButton* m_eatButton;
    QLineEdit* m_amountEdit;
    QPushButton* m_amountOkButton;
    CMealLines m_mealLines;
    bool m_bFindHighest = false;
    int m_nLastFoundMeal = -1;
    // The next change reported is the eating of one portion.
    bool m_bEating = false;
    // The meal and entry the meal list and the Food column show; none before the first.
    int m_nShownMeal = -1;
    int m_nShownEntry = -1;
};
