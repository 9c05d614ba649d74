#pragma once

#include "core/Nutrients.h"
#include "core/PlnDoc.h"
#include "ui/app/CommandTarget.h"

#include <QWidget>

#include <array>
#include <cstdint>
#include <vector>

class CBitmapButton;
class CFoodListBox;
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
// creates one view for it.
class CPlnView : public QWidget, public CCommandTarget {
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
    const CNutrients& GetDayTotals() const { return m_dayTotals; }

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

private:
    const CViewLayout& Layout() const;
    const CPanelLayout& Panel() const;
    void ComputeLayout();
    void CreateControls();
    void FillSelectors();
    void ConnectControls();
    void OnGroupChange();
    void OnMealChange();
    void OnMealFoodSelect();
    // Recomputes the reference intakes when the stored caloric need or preferences changed.
    void RefreshReferenceIntakes();

    // Outside a paint these change what the next paint shows and invalidate its place.
    void RedrawNutrientColumn(int column);
    void RedrawIntakeBars();
    void ClearFoodColumn();
    void ShowAmountGrams(uint16_t grams);
    void PublishCurrentEnergy(int32_t energy);

    void ChooseScreenColor();
    // The visible button of this view whose mnemonic is the key, with Alt, of `event`.
    QAbstractButton* MnemonicButton(const QKeyEvent& event) const;

    CPlnDoc& m_doc;
    CPlnDoc* m_pDoc = nullptr;
    int m_nCurMeal = 0;
    bool m_bGroupsReversed = false;
    CNutrients m_curFood;
    std::array<CNutrients, MEAL_COUNT> m_mealTotals;
    CNutrients m_dayTotals;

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
    // Every control in creation order, for the tab order and the mnemonics.
    std::vector<QWidget*> m_controls;
};
