// SPDX-License-Identifier: MIT
#include "ui/view/FoodBrowser.h"

#include "core/FoodSearch.h"
#include "core/FoodSort.h"
#include "core/Foods.h"
#include "core/PersonalFoodScope.h"
#include "core/Strings.h"
#include "settings/PersonalFoodPath.h"
#include "ui/command/CommandIds.h"
#include "ui/qt/MessageBox.h"
#include "ui/qt/QtStrings.h"
#include "ui/qt/WaitCursor.h"
#include "ui/view/BitmapButton.h"
#include "ui/view/ControlFill.h"
#include "ui/view/FoodListBox.h"
#include "ui/view/SortedValuePopup.h"
#include "ui/view/ViewControls.h"
#include "ui/view/ViewPopups.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>

#include <charconv>
#include <new>

namespace {

// Sorting and the sorted-value popup compare foods by their content in this many grams.
constexpr uint16_t SORT_GRAMS = 100;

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

} // namespace

CFoodBrowser::CFoodBrowser(QWidget& view, const CFoodBrowserControls& controls)
    : QObject(&view), m_view(view), m_groupCombo(controls.pGroups), m_foodList(controls.pFoods),
      m_searchEdit(controls.pSearch), m_normalButton(controls.pNormal),
      m_reverseButton(controls.pReverse), m_globalButton(controls.pGlobal),
      m_localButton(controls.pLocal), m_sortUpButton(controls.pSortUp),
      m_sortDownButton(controls.pSortDown),
      m_pSortedValuePopup(std::make_unique<CSortedValuePopup>()) {
    ConnectControls();
}

CFoodBrowser::~CFoodBrowser() = default;

// Both lists report a selection only when the user changes it, as the platform's list boxes
// did: every selection the browser makes itself is made with the list's signals blocked.
void CFoodBrowser::ConnectControls() {
    connect(m_groupCombo, &QComboBox::currentIndexChanged, this, &CFoodBrowser::OnGroupChange);
    connect(m_foodList, &CFoodListBox::LineSelectionChanged, this, &CFoodBrowser::ShowSortedValue);
    connect(m_sortUpButton, &QAbstractButton::clicked, this, [this] { ShowSortMenu(true); });
    connect(m_sortDownButton, &QAbstractButton::clicked, this, [this] { ShowSortMenu(false); });
    connect(m_normalButton, &QAbstractButton::clicked, this, [this] { SetGroupOrder(false); });
    connect(m_reverseButton, &QAbstractButton::clicked, this, [this] { SetGroupOrder(true); });
    connect(m_globalButton, &QAbstractButton::clicked, this, &CFoodBrowser::SearchGlobal);
    connect(m_localButton, &QAbstractButton::clicked, this, &CFoodBrowser::SearchLocal);
    // Enter in the field does what a person expects after typing: search.
    connect(m_searchEdit, &QLineEdit::returnPressed, this, &CFoodBrowser::SearchGlobal);
}

void CFoodBrowser::FillGroups() {
    FillSelector(m_groupCombo, IDS_FOOD_GROUP_NAME, FOOD_GROUP_COUNT);
    OnGroupChange();
}

// A line the list shows from before a food was removed outside the program is no food.
std::optional<uint16_t> CFoodBrowser::SelectedFood() const {
    const int line = m_foodList->GetSelectedLine();
    if (line < 0)
        return std::nullopt;
    const std::optional<uint16_t> food = m_foodList->GetLineFood(line);
    if (!food || IsRemovedFood(*food))
        return std::nullopt;
    return food;
}

void CFoodBrowser::ReverseGroupOrder() {
    SetGroupOrder(!m_bGroupsReversed);
}

void CFoodBrowser::FocusSearch() {
    if (m_searchEdit->isVisible())
        FocusSearchText();
    else
        ShowSearchMode();
}

void CFoodBrowser::LeaveSearch() {
    ShowGroupMode();
    m_groupCombo->setFocus(Qt::OtherFocusReason);
}

// The sort and find items of the Options menu do what the buttons' and the tool bar's popups
// do when the same direction and nutrient are chosen there.
void CFoodBrowser::SortBy(int nutrient, bool ascending) {
    m_bSortAscending = ascending;
    SortFoodList(nutrient);
}

// The totals are the entries' sums as they read now, so only the lines need naming again.
void CFoodBrowser::RefreshPersonalFoods() {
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

// A group holds at most a few dozen built-in foods: too quick for a wait cursor, whose first
// showing loads the cursor theme.
void CFoodBrowser::OnGroupChange() {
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

void CFoodBrowser::SetGroupOrder(bool reversed) {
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
void CFoodBrowser::ShowSearchMode() {
    ShowModeControls(true);
    m_searchEdit->setText(LoadString(IDS_SEARCH_PROMPT));
    FocusSearchText();
}

void CFoodBrowser::ShowGroupMode() {
    ShowModeControls(false);
    OnGroupChange();
}

void CFoodBrowser::ShowModeControls(bool search) {
    m_groupCombo->setVisible(!search);
    m_normalButton->setVisible(!search);
    m_reverseButton->setVisible(!search);
    m_searchEdit->setVisible(search);
    m_globalButton->setVisible(search);
    m_localButton->setVisible(search);
}

// Every built-in food whose name matches, then every matching personal entry; a list that is
// full keeps what it has and says so.
void CFoodBrowser::SearchGlobal() {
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
        CMessageBox::Show(&m_view, LoadString(IDS_NOT_ENOUGH_MEMORY_LIST));
    if (found > 0)
        SelectFirstFood();
    else
        CMessageBox::Show(&m_view, LoadString(IDS_NO_ENTRY_FOUND));
    FocusSearchText();
    SetSortedState(false);
}

// Removes the lines that do not match; the rest keep their order, and a sorted list stays so.
void CFoodBrowser::SearchLocal() {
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
void CFoodBrowser::ShowPersonalList() {
    const CPersonalFoodScope scope;
    const uint16_t count = PersonalFoods().GetCount();
    if (count == 0) {
        CMessageBox::Show(&m_view, LoadString(IDS_NO_PERSONAL_FOODS) + u'\n' +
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
        CMessageBox::Show(&m_view, LoadString(IDS_NOT_ENOUGH_MEMORY_LIST));
    SelectFirstFood();
    SetSortedState(false);
}

void CFoodBrowser::SelectFirstFood() {
    const QSignalBlocker blocker(m_foodList);
    m_foodList->SelectLine(0);
}

void CFoodBrowser::FocusSearchText() {
    m_searchEdit->selectAll();
    m_searchEdit->setFocus();
}

// The pressed button's direction holds from the moment its menu closes, chosen or not.
void CFoodBrowser::ShowSortMenu(bool ascending) {
    const int command =
        TrackPopupMenu(&m_view, QStringLiteral("sortMenu"), SortMenuItems(ascending),
                       ListMiddleLeft(*m_foodList), POPUP_TOP_LEFT_AT);
    m_bSortAscending = ascending;
    if (command >= ID_SORT_FIRST && command <= ID_SORT_LAST)
        SortFoodList(command - ID_SORT_FIRST + NUTRIENT_ENERGY);
}

// Re-orders whatever the food list shows by the nutrient in 100 g of each food; no line is
// selected afterwards.
void CFoodBrowser::SortFoodList(int nutrient) {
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
        CMessageBox::Show(&m_view,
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
void CFoodBrowser::SetSortedState(bool sorted) {
    m_bSorted = sorted;
    m_sortUpButton->SetActive(sorted && m_bSortAscending);
    m_sortDownButton->SetActive(sorted && !m_bSortAscending);
    if (!sorted)
        m_pSortedValuePopup->hide();
}

void CFoodBrowser::ShowSortedValue() {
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
                                ListMiddleLeft(*m_foodList));
}
