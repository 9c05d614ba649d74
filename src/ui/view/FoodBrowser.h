// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>

#include <cstdint>
#include <memory>
#include <optional>

class CBitmapButton;
class CFoodListBox;
class CSortedValuePopup;
class QComboBox;
class QLineEdit;
class QWidget;

// The controls of the day view's right side, which the view creates and lays out.
struct CFoodBrowserControls {
    QComboBox* pGroups;
    CFoodListBox* pFoods;
    QLineEdit* pSearch;
    CBitmapButton* pNormal;
    CBitmapButton* pReverse;
    CBitmapButton* pGlobal;
    CBitmapButton* pLocal;
    CBitmapButton* pSortUp;
    CBitmapButton* pSortDown;
};

// The food list and what fills it: the food groups in either order, the search over every food
// or within the list, the personal list, and sorting by a nutrient with the sorted value beside
// the selected line. Its messages and popups belong to the day view.
class CFoodBrowser : public QObject {
    Q_OBJECT

public:
    CFoodBrowser(QWidget& view, const CFoodBrowserControls& controls);
    ~CFoodBrowser() override;

    // The group names in the selector and the first group in the list.
    void FillGroups();
    // The food of the selected line, if it still is one.
    std::optional<uint16_t> SelectedFood() const;

    void ShowSearchMode();
    void ShowGroupMode();
    void ShowPersonalList();
    void ReverseGroupOrder();
    // Into the search field, which shows the search mode first if it is hidden.
    void FocusSearch();
    // Back from the search field to the groups, the focus on their selector.
    void LeaveSearch();
    // As a sort button's menu does for the nutrient chosen there.
    void SortBy(int nutrient, bool ascending);
    // Personal foods named as they are now; removed ones go.
    void RefreshPersonalFoods();

private:
    void ConnectControls();
    void OnGroupChange();
    void SetGroupOrder(bool reversed);
    // The group selector, Normal and Reverse, or the search field, Global and Local.
    void ShowModeControls(bool search);
    void SearchGlobal();
    void SearchLocal();
    // Selects line 0 of a refilled food list, as a refill does, without reporting a change.
    void SelectFirstFood();
    void FocusSearchText();
    void ShowSortMenu(bool ascending);
    void SortFoodList(int nutrient);
    void SetSortedState(bool sorted);
    void ShowSortedValue();

    QWidget& m_view;
    QComboBox* m_groupCombo;
    CFoodListBox* m_foodList;
    QLineEdit* m_searchEdit;
    CBitmapButton* m_normalButton;
    CBitmapButton* m_reverseButton;
    CBitmapButton* m_globalButton;
    CBitmapButton* m_localButton;
    CBitmapButton* m_sortUpButton;
    CBitmapButton* m_sortDownButton;
    // A window of its own rather than a child, so it can stand over the view's edge.
    std::unique_ptr<CSortedValuePopup> m_pSortedValuePopup;
    bool m_bGroupsReversed = false;
    bool m_bSorted = false;
    bool m_bSortAscending = false;
    int m_nSortNutrient = 0;
};
