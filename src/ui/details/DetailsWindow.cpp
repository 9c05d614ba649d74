// SPDX-License-Identifier: MIT
#include "ui/details/DetailsWindow.h"

#include "analysis/DetailRanking.h"
#include "core/FoodDetails.h"
#include "core/Foods.h"
#include "core/PersonalFoodScope.h"
#include "core/Strings.h"
#include "ui/details/DetailsChartWidget.h"
#include "ui/events/ProgramSignals.h"
#include "ui/help/HelpTopics.h"
#include "ui/qt/QtStrings.h"
#include "ui/qt/WaitCursor.h"
#include "ui/view/PlnView.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Builds a tool window with two tabs: a chart of nutrient values for the selected entry, its meal
// and the day, and a ranking of foods by one nutrient. SetView chooses the day to follow; its
// change signal leads to Refresh, which rewrites the title, the chart and the state of the eat
// button. The ranking runs on its own path: the combo box and the radio buttons call FillRanking,
// and a chosen row goes through EatSelectedFood into the followed view. Both paths share m_pView,
// which may be null at any time, so each reader tests it first.
constexpr uint16_t IDS_DETAILS_TITLE = 26663;          // Nutrient Details
constexpr uint16_t IDS_DETAILS_TITLE_WITH_DAY = 26664; // Nutrient Details - %1
constexpr uint16_t IDS_DETAILS_VALUES_TAB = 26665;
constexpr uint16_t IDS_DETAILS_RANKING_TAB = 26666;
constexpr uint16_t IDS_DETAILS_ENTRY = 26667;
constexpr uint16_t IDS_DETAILS_MEAL = 26668; // Meal: %1
constexpr uint16_t IDS_DETAILS_DAY = 26669;
constexpr uint16_t IDS_DETAILS_NO_DAY = 26670;
constexpr uint16_t IDS_RANK_VALUE = 26671;
constexpr uint16_t IDS_RANK_BASIS = 26672; // per 100 g, per 100 kcal, per portion
constexpr uint16_t IDS_RANK_EAT = 26675;
constexpr uint16_t IDS_RANK_COLUMN = 26676; // #, Food, Amount
constexpr uint16_t IDS_RANK_NONE = 26679;
constexpr uint16_t IDS_DETAILS_ENTRY_NAMED = 26680; // Selected entry: %1, %2 g
constexpr uint16_t IDS_DETAILS_NO_ENTRY = 26681;

constexpr int RANK_TOP = 50;
// Item data role under which column 0 of a ranking row keeps its food number. The row shown for an
// empty ranking has no such data, and that is how the two kinds are told apart.
constexpr int FOOD_ROLE = Qt::UserRole;
// Indexed by the radio button ids, so the order must match the strings from IDS_RANK_BASIS on: id
// 1 takes string 26673 and Per100kcal.
const ERankBasis RANK_BASES[] = {ERankBasis::Per100g, ERankBasis::Per100kcal,
                                 ERankBasis::PerPortion};

// Without an entry nothing is added, so the chart still gets a first column, with an entry count
// it can recognise as empty.
CDetailTotals EntryTotals(const std::optional<CFood>& entry) {
    CDetailTotals totals;
    if (entry)
        totals.Add(GetEntryDetails(*entry));
    return totals;
}

} // namespace

// A tool window of the main frame: it stays above it, also after a click in a day.
CDetailsWindow::CDetailsWindow(QWidget* parent) : QWidget(parent, Qt::Tool) {
    setObjectName(QStringLiteral("detailsWindow"));
    setProperty(HELP_PAGE_PROPERTY, QStringLiteral("nutrient-details.html"));
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("detailsTabs"));
    m_tabs->setAccessibleName(LoadString(IDS_DETAILS_TITLE));
    // The pages are created without a parent; addTab takes ownership of them. CreateRankingTab
    // already fills its list, so everything FillRanking touches must exist by the end of that
    // call.
    m_tabs->addTab(CreateValuesTab(), LoadString(IDS_DETAILS_VALUES_TAB));
    m_tabs->addTab(CreateRankingTab(), LoadString(IDS_DETAILS_RANKING_TAB));
    // A window of its own beside the days: Escape puts it away as it does a dialog.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
    // An edited personal food changes the values of the entries that are that food.
    connect(&ProgramSignals(), &CProgramSignals::personalListChanged, this,
            &CDetailsWindow::Refresh);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs);
    // Only the title is set here, because Refresh does nothing while the window is hidden. The
    // first showEvent fills in the rest.
    RefreshTitle();
}

// Creates the widgets that RefreshValues later fills. Both labels go into the layout, and
// RefreshValues shows one and hides the other depending on whether there is a view.
QWidget* CDetailsWindow::CreateValuesTab() {
    auto* page = new QWidget;
    page->setProperty(HELP_PAGE_PROPERTY, QStringLiteral("nutrient-details.html#values"));
    m_noDayLabel = new QLabel(LoadString(IDS_DETAILS_NO_DAY));
    m_noDayLabel->setObjectName(QStringLiteral("noDayLabel"));
    m_entryLabel = new QLabel;
    m_entryLabel->setObjectName(QStringLiteral("entryLabel"));
    m_entryLabel->setTextFormat(Qt::PlainText);
    m_chart = new CDetailsChartWidget;
    auto* scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("detailsScroll"));
    scroll->setWidget(m_chart);
    // The chart grows with the scroll area, but its own minimum size keeps it from shrinking below
    // its natural size; scroll bars appear instead.
    scroll->setWidgetResizable(true);
    // The chart takes the focus; the keys it leaves scroll it all the same.
    scroll->setFocusPolicy(Qt::NoFocus);
    // Wide enough for the whole chart; as tall as most of the screen allows, scrolling below that.
    const int bar = scroll->verticalScrollBar()->sizeHint().width();
    // The width of the vertical bar is added so that the chart still fits across when that bar
    // appears.
    scroll->setMinimumWidth(m_chart->sizeHint().width() + bar + 4);
    // The cap is two thirds of the usable screen height: with 1080 pixels available, the minimum
    // is the chart's height plus 4 or 720, whichever is less. Without a screen, 768 stands in and
    // gives 512.
    const int screenHeight = screen() ? screen()->availableGeometry().height() : 768;
    scroll->setMinimumHeight(std::min(m_chart->sizeHint().height() + 4, screenHeight * 2 / 3));
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(m_noDayLabel);
    layout->addWidget(m_entryLabel);
    layout->addWidget(scroll);
    return page;
}

// Builds the controls first, connects them next and fills the list last, since FillRanking reads
// the combo box and the button group and writes the list and the eat button.
QWidget* CDetailsWindow::CreateRankingTab() {
    auto* page = new QWidget;
    page->setProperty(HELP_PAGE_PROPERTY, QStringLiteral("nutrient-details.html#ranking"));
    m_rankValueCombo = new QComboBox;
    m_rankValueCombo->setObjectName(QStringLiteral("rankValueCombo"));
    for (int d = 0; d < DETAIL_COUNT; ++d)
        m_rankValueCombo->addItem(FromUtf8(GetDetailName(d)), d);
    // The items were added in detail order, so a detail number is also its index. No signal is
    // connected yet, so this does not start a ranking before the list exists.
    m_rankValueCombo->setCurrentIndex(DETAIL_FIBER);
    auto* valueLabel = new QLabel(LoadString(IDS_RANK_VALUE));
    valueLabel->setBuddy(m_rankValueCombo);

    auto* top = new QHBoxLayout;
    top->addWidget(valueLabel);
    top->addWidget(m_rankValueCombo, 1);
    // The ids 0 to 2 given to the buttons below are what FillRanking reads back through checkedId.
    m_rankBasisGroup = new QButtonGroup(page);
    for (int b = 0; b < 3; ++b) {
        auto* button = new QRadioButton(LoadString(static_cast<uint16_t>(IDS_RANK_BASIS + b)));
        button->setObjectName(QStringLiteral("rankBasis%1").arg(b));
        m_rankBasisGroup->addButton(button, b);
        top->addWidget(button);
    }
    m_rankBasisGroup->button(0)->setChecked(true);

    m_rankList = new QTreeWidget;
    m_rankList->setObjectName(QStringLiteral("rankList"));
    m_rankList->setAccessibleName(LoadString(IDS_DETAILS_RANKING_TAB));
    m_rankList->setRootIsDecorated(false);
    m_rankList->setUniformRowHeights(true);
    m_rankList->setAllColumnsShowFocus(true);
    m_rankList->setHeaderLabels({LoadString(IDS_RANK_COLUMN), LoadString(IDS_RANK_COLUMN + 1),
                                 LoadString(IDS_RANK_COLUMN + 2)});
    // With the last section stretching, the amount column would take the spare width, which is
    // meant for the food names in column 1.
    m_rankList->header()->setStretchLastSection(false);
    m_rankList->header()->setSectionResizeMode(1, QHeaderView::Stretch);
    m_rankList->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    m_rankList->header()->setSectionResizeMode(2, QHeaderView::ResizeToContents);

    m_eatButton = new QPushButton(LoadString(IDS_RANK_EAT));
    m_eatButton->setObjectName(QStringLiteral("rankEatButton"));
    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(m_eatButton);

    auto* layout = new QVBoxLayout(page);
    layout->addLayout(top);
    layout->addWidget(m_rankList, 1);
    layout->addLayout(bottom);

    // These signals carry an index or an id that FillRanking does not take; Qt drops the surplus
    // argument, and the slot reads the controls itself.
    connect(m_rankValueCombo, &QComboBox::currentIndexChanged, this, &CDetailsWindow::FillRanking);
    connect(m_rankBasisGroup, &QButtonGroup::idClicked, this, &CDetailsWindow::FillRanking);
    connect(m_rankList, &QTreeWidget::itemSelectionChanged, this, &CDetailsWindow::UpdateEatButton);
    // Activating a row and clicking the button share one slot. Activation does not depend on the
    // button being enabled, so the slot repeats the checks.
    connect(m_rankList, &QTreeWidget::itemActivated, this, &CDetailsWindow::EatSelectedFood);
    connect(m_eatButton, &QPushButton::clicked, this, &CDetailsWindow::EatSelectedFood);
    FillRanking();
    return page;
}

// Passing the current view again returns early, and any other view first drops the old
// connections, so one change of the day never causes two refreshes. Null is allowed and leaves the
// window without a day.
void CDetailsWindow::SetView(CPlnView* view) {
    if (view == m_pView)
        return;
    ForgetView();
    m_pView = view;
    if (view) {
        // The connections are kept so that ForgetView can cut exactly these; otherwise a day no
        // longer followed would go on refreshing the window.
        m_viewConnections.push_back(
            connect(&view->GetDay(), &CEditedDay::dayChanged, this, &CDetailsWindow::Refresh));
        // The day's window may close while this one stays open; half destroyed, the view is
        // no longer one to compare or read.
        m_viewConnections.push_back(connect(view, &QObject::destroyed, this, [this] {
            // Forgetting comes first, so that Refresh finds no view and shows the state without a
            // day.
            ForgetView();
            Refresh();
        }));
    }
    Refresh();
}

// Harmless without a view: the list of connections is then empty and the pointer already null.
void CDetailsWindow::ForgetView() {
    for (const QMetaObject::Connection& connection : m_viewConnections)
        disconnect(connection);
    m_viewConnections.clear();
    m_pView.clear();
}

void CDetailsWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Qt marks the widget visible before it delivers this event, so the visibility test in Refresh
    // passes.
    Refresh();
}

// A hidden window does no work; showing it catches up.
void CDetailsWindow::Refresh() {
    if (!isVisible())
        return;
    RefreshTitle();
    RefreshValues();
    UpdateEatButton();
}

void CDetailsWindow::RefreshTitle() {
    setWindowTitle(m_pView ? FromUtf8(FormatString(IDS_DETAILS_TITLE_WITH_DAY,
                                                   {m_pView->GetDocument().GetTitle()}))
                           : LoadString(IDS_DETAILS_TITLE));
}

// Fills the chart from the editor of the followed day. Without a view it empties the chart and
// returns before anything of the day is read.
void CDetailsWindow::RefreshValues() {
    m_noDayLabel->setVisible(!m_pView);
    m_entryLabel->setVisible(m_pView);
    if (!m_pView) {
        m_chart->SetColumns({});
        return;
    }
    const CDayEditor& editor = m_pView->GetEditor();
    const int meal = editor.GetCurrentMeal();
    const CPersonalFoodScope scope;
    const CFood* selected = editor.GetSelectedFood();
    // Copies the selected food, so the label and the first column work from the same values and
    // need no null pointer test later.
    const std::optional<CFood> entry = selected ? std::optional<CFood>(*selected) : std::nullopt;
    if (entry) {
        const std::string name = GetFoodName(entry->m_nFood);
        // Shows the name from after its first semicolon: "a;b" becomes "b". Without a semicolon,
        // find returns npos, and npos + 1 wraps to 0, so the whole name is kept.
        m_entryLabel->setText(
            FromUtf8(FormatString(IDS_DETAILS_ENTRY_NAMED, {name.substr(name.find(';') + 1),
                                                            std::to_string(entry->m_nGrams)})));
    } else {
        m_entryLabel->setText(LoadString(IDS_DETAILS_NO_ENTRY));
    }
    const std::string mealName(GetString(static_cast<uint16_t>(IDS_MEAL_NAME + meal)));
    // Three columns, the number for which the chart widget computes its size.
    m_chart->SetColumns({
        {std::string(GetString(IDS_DETAILS_ENTRY)), EntryTotals(entry)},
        {FormatString(IDS_DETAILS_MEAL, {mealName}), editor.GetMealDetails(meal)},
        {std::string(GetString(IDS_DETAILS_DAY)), editor.GetDayDetails()},
    });
}

// Rebuilds the whole list from the chosen value and basis. It does not depend on the followed day,
// which matters only to the button updated at the end.
void CDetailsWindow::FillRanking() {
    const CWaitCursor wait;
    const int detail = m_rankValueCombo->currentData().toInt();
    // checkedId gives -1 when no button is checked; the maximum turns that into 0, the first
    // basis, instead of an index before the array.
    const ERankBasis basis = RANK_BASES[std::max(m_rankBasisGroup->checkedId(), 0)];
    const std::vector<CRankedFood> ranked = RankFoods(detail, basis, RANK_TOP);
    const QString unit = FromUtf8(GetDetailUnitSymbol(detail));
    m_rankList->clear();
    const CPersonalFoodScope scope;
    for (size_t i = 0; i < ranked.size(); ++i) {
        const std::string name = GetFoodName(ranked[i].nFood);
        // Passing the list as parent appends the row and hands over ownership. Positions count
        // from 1, so i = 0 shows "1".
        auto* item = new QTreeWidgetItem(
            m_rankList, {QString::number(i + 1), FromUtf8(name.substr(name.find(';') + 1)),
                         FromUtf8(FormatDetailAmount(ranked[i].dValue)) + QLatin1Char(' ') + unit});
        item->setData(0, FOOD_ROLE, ranked[i].nFood);
        item->setTextAlignment(0, Qt::AlignRight);
        item->setTextAlignment(2, Qt::AlignRight);
    }
    // This row only carries a message. It gets no food number, so it cannot be eaten even when the
    // user selects it.
    if (ranked.empty())
        new QTreeWidgetItem(m_rankList, {QString(), LoadString(IDS_RANK_NONE), QString()});
    // Makes the best ranked food current, so that it can be eaten without selecting a row first.
    if (m_rankList->topLevelItemCount() > 0 && !ranked.empty())
        m_rankList->setCurrentItem(m_rankList->topLevelItem(0));
    UpdateEatButton();
}

// Enabled only with a day to eat into and a current row that holds a food. It must run after a
// change of either, hence the calls from Refresh and FillRanking.
void CDetailsWindow::UpdateEatButton() {
    const QTreeWidgetItem* item = m_rankList->currentItem();
    m_eatButton->setEnabled(m_pView && item && item->data(0, FOOD_ROLE).isValid());
}

// One portion into the current meal, through the day view's own way of adding a food.
void CDetailsWindow::EatSelectedFood() {
    const QTreeWidgetItem* item = m_rankList->currentItem();
    if (!m_pView || !item || !item->data(0, FOOD_ROLE).isValid())
        return;
    m_pView->EatFood(static_cast<uint16_t>(item->data(0, FOOD_ROLE).toUInt()));
}
