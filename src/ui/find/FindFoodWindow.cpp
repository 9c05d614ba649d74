// SPDX-License-Identifier: MIT
#include "ui/find/FindFoodWindow.h"

#include "core/Amounts.h"
#include "core/CatalogueStrings.h"
#include "core/FoodHistory.h"
#include "core/PersonalFoodFile.h"
#include "core/UsdaAdoption.h"
#include "settings/FoodHistoryFiles.h"
#include "ui/events/ProgramSignals.h"
#include "ui/help/HelpTopics.h"
#include "ui/qt/MessageBox.h"
#include "ui/qt/QtStrings.h"
#include "ui/view/PlnView.h"

#include <QApplication>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScreen>
#include <QMouseEvent>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace {

// Searches the foods as the user types and has the day view eat the chosen one. FillResults puts
// the foods found into m_shown and gives each list row its index there; SelectedFood leads from
// the current row back to the food, on which the measures, the values and eating depend.
// PrepareFinder has to run before FillResults for the list to reflect changed files. The measure
// picked for a food is remembered in m_chosenMeasure, so it survives a new search.
constexpr uint16_t IDS_FIND_TITLE = 27506;
constexpr uint16_t IDS_FIND_PLACEHOLDER = 27507;
constexpr uint16_t IDS_FIND_AMOUNT = 27508;
constexpr uint16_t IDS_FIND_MEASURE = 27509;
constexpr uint16_t IDS_FIND_EAT = 27510;
constexpr uint16_t IDS_FIND_NONE = 27513;
// LineText adds the numeric value of the food's source to this number, so the strings must stay
// consecutive and in the order of EFoodSource.
constexpr uint16_t IDS_SOURCE_FIRST = 27514; // built-in, personal, USDA
constexpr uint16_t IDS_FIND_VALUES = 27517;
constexpr uint16_t IDS_FIND_AMOUNT_HELP = 27518;
constexpr uint16_t IDS_FAVOURITE_ADD = 27521;
constexpr uint16_t IDS_FAVOURITE_REMOVE = 27522;

// As many lines as a person reads; more words find fewer.
constexpr size_t SHOWN_LINES = 100;
// Holds a row's index into m_shown. A row without it stands for no food.
constexpr int INDEX_ROLE = Qt::UserRole;
// Both marks open a line of the list, and eventFilter measures this one to tell whether a click
// hit the star.
const QString STAR = QStringLiteral("\u2605 ");
const QString NO_STAR = QStringLiteral("\u2606 ");

} // namespace

CFindFoodWindow::CFindFoodWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("findFoodWindow"));
    setWindowTitle(LoadString(IDS_FIND_TITLE));
    setProperty(HELP_PAGE_PROPERTY, QStringLiteral("finding-foods.html#any-food"));
    m_field = new QLineEdit;
    m_field->setObjectName(QStringLiteral("findFoodField"));
    m_field->setPlaceholderText(LoadString(IDS_FIND_PLACEHOLDER));
    m_field->setAccessibleName(LoadString(IDS_FIND_PLACEHOLDER));
    m_field->installEventFilter(this);
    m_results = new QListWidget;
    m_results->setObjectName(QStringLiteral("findResultList"));
    m_results->setAccessibleName(LoadString(IDS_FIND_TITLE));
    // Mouse presses arrive at the list's viewport but keys at the list itself, so both are
    // watched.
    m_results->viewport()->installEventFilter(this);
    m_results->installEventFilter(this);
    m_measures = new QComboBox;
    m_measures->setObjectName(QStringLiteral("findMeasureCombo"));
    m_amount = new QLineEdit(QStringLiteral("1"));
    m_amount->setObjectName(QStringLiteral("findAmountField"));
    m_amount->setToolTip(LoadString(IDS_FIND_AMOUNT_HELP));
    m_amount->installEventFilter(this);
    m_values = new QLabel;
    m_values->setObjectName(QStringLiteral("findValuesLabel"));
    m_favouriteButton = new QPushButton(LoadString(IDS_FAVOURITE_ADD));
    m_favouriteButton->setObjectName(QStringLiteral("findFavouriteButton"));
    m_eatButton = new QPushButton(LoadString(IDS_FIND_EAT));
    m_eatButton->setObjectName(QStringLiteral("findEatButton"));

    auto* form = new QFormLayout;
    form->addRow(LoadString(IDS_FIND_MEASURE), m_measures);
    form->addRow(LoadString(IDS_FIND_AMOUNT), m_amount);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_favouriteButton);
    buttons->addStretch();
    buttons->addWidget(m_eatButton);
    // Installing the layout makes this window the parent of the widgets created above without one,
    // so they are deleted with it.
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_field);
    layout->addWidget(m_results, 1);
    layout->addLayout(form);
    layout->addWidget(m_values);
    layout->addLayout(buttons);
    // Room for long USDA names, within a small screen with its window frame.
    const QSize room = screen()->availableGeometry().size() * 4 / 5;
    // On an available area of 1920 by 1080 the window gets its full 560 by 480; on 640 by 480 it
    // shrinks to 512 by 384.
    resize(std::min(560, room.width()), std::min(480, room.height()));

    connect(m_field, &QLineEdit::textChanged, this, &CFindFoodWindow::FillResults);
    connect(m_results, &QListWidget::currentRowChanged, this, &CFindFoodWindow::ShowSelectedFood);
    connect(m_results, &QListWidget::itemDoubleClicked, this, &CFindFoodWindow::EatSelectedFood);
    connect(m_measures, &QComboBox::currentIndexChanged, this, [this](int index) {
        // ShowSelectedFood fills the box with its signals blocked, so refilling it does not count
        // as a choice. The line is rewritten because it names the measure and its energy; index is
        // -1 when nothing is selected.
        if (const std::optional<CCatalogueFood> food = SelectedFood(); food && index >= 0) {
            m_chosenMeasure[food->ref] = index;
            m_results->currentItem()->setText(LineText(*food));
        }
        ShowValues();
    });
    connect(m_amount, &QLineEdit::textChanged, this, &CFindFoodWindow::ShowValues);
    connect(m_eatButton, &QPushButton::clicked, this, &CFindFoodWindow::EatSelectedFood);
    connect(m_favouriteButton, &QPushButton::clicked, this,
            [this] { ToggleFavourite(m_results->currentItem()); });
    // A shortcut acts for the whole window, whichever child has the focus.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
    // What the finder knows of personal foods and favourites follows the files.
    for (auto signal : {&CProgramSignals::personalListChanged, &CProgramSignals::favouritesChanged,
                        &CProgramSignals::diaryFolderChanged})
        connect(&ProgramSignals(), signal, this, [this] {
            // A hidden window skips the work, as showEvent prepares and fills everything anew.
            if (isVisible()) {
                PrepareFinder();
                FillResults();
            }
        });
}

void CFindFoodWindow::SetView(CPlnView* view) {
    // Without a view the list can still be searched, but eating is disabled.
    m_pView = view;
    m_eatButton->setEnabled(m_pView && !m_shown.empty());
}

// The favourites and the diary may have changed while the window was closed.
void CFindFoodWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    PrepareFinder();
    FillResults();
    m_field->setFocus();
    m_field->selectAll();
}

// Without a window manager nobody else gives the keys back to the days.
void CFindFoodWindow::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    if (parentWidget())
        parentWidget()->window()->activateWindow();
}

void CFindFoodWindow::PrepareFinder() {
    // Override cursors are stacked, so each one set must be matched by one restore.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    std::string message;
    PrepareFoodFinder(m_finder, message);
    QApplication::restoreOverrideCursor();
    if (!message.empty())
        m_values->setText(FromUtf8(message));
}

QString CFindFoodWindow::LineText(const CCatalogueFood& food) const {
    const auto chosen = m_chosenMeasure.find(food.ref);
    // The first measure stands in until the user picks another, so a food must have at least one.
    const CCatalogueMeasure& measure =
        food.measures[chosen == m_chosenMeasure.end() ? 0 : static_cast<size_t>(chosen->second)];
    const QString source = LoadString(
        static_cast<uint16_t>(IDS_SOURCE_FIRST + static_cast<int>(food.ref.eSource)));
    // Here arg applies to the last piece alone, so a percent sign in a food's name or measure
    // cannot be taken for a placeholder.
    return (m_finder.IsFavourite(food.ref) ? STAR : NO_STAR) + source + QStringLiteral(": ") +
           FromUtf8(food.strName) + QStringLiteral(" \u2014 ") + FromUtf8(measure.strText) +
           QStringLiteral(", %1 kcal").arg(MeasureValues(food, measure)[0]);
}

// At every keystroke; the first line is selected.
void CFindFoodWindow::FillResults() {
    const std::string text = m_field->text().toStdString();
    // A field that is empty or holds just blanks lists the suggestions instead of searching.
    const std::vector<CFoodRef> found =
        text.find_first_not_of(" \t") == std::string::npos ? m_finder.Suggestions()
                                                           : m_finder.Find(text, SHOWN_LINES);
    m_shown.clear();
    for (const CFoodRef& ref : found) {
        // Foods that cannot be described are left out, so row indexes count m_shown and not found.
        if (std::optional<CCatalogueFood> food = DescribeFood(ref))
            m_shown.push_back(std::move(*food));
    }
    // Until the list is cleared, its rows carry indexes into the former m_shown. With the signals
    // blocked, clearing and filling cannot call ShowSelectedFood on such a row; it is called once
    // at the end instead.
    const QSignalBlocker block(m_results);
    m_results->clear();
    for (size_t i = 0; i < m_shown.size(); ++i) {
        auto* item = new QListWidgetItem(LineText(m_shown[i]), m_results);
        item->setData(INDEX_ROLE, static_cast<int>(i));
    }
    // This line gets no INDEX_ROLE, so it can be selected but neither eaten nor made a favourite.
    if (m_shown.empty() && !text.empty())
        new QListWidgetItem(LoadString(IDS_FIND_NONE), m_results);
    m_results->setCurrentRow(0);
    ShowSelectedFood();
}

// Gives a copy, which stays valid when a refill replaces m_shown while the caller is still at
// work.
std::optional<CCatalogueFood> CFindFoodWindow::SelectedFood() const {
    const QListWidgetItem* item = m_results->currentItem();
    if (!item || !item->data(INDEX_ROLE).isValid())
        return std::nullopt;
    return m_shown[static_cast<size_t>(item->data(INDEX_ROLE).toInt())];
}

void CFindFoodWindow::ShowSelectedFood() {
    const std::optional<CCatalogueFood> food = SelectedFood();
    {
        // Adding the first item makes it current. Unblocked, that would store index 0 as the
        // choice for this food and wipe out the remembered one before it is read below.
        const QSignalBlocker block(m_measures);
        m_measures->clear();
        if (food) {
            for (const CCatalogueMeasure& measure : food->measures)
                m_measures->addItem(FromUtf8(measure.strText));
            const auto chosen = m_chosenMeasure.find(food->ref);
            m_measures->setCurrentIndex(chosen == m_chosenMeasure.end() ? 0 : chosen->second);
        }
    }
    m_measures->setEnabled(food.has_value());
    m_favouriteButton->setEnabled(food.has_value());
    m_favouriteButton->setText(LoadString(food && m_finder.IsFavourite(food->ref)
                                              ? IDS_FAVOURITE_REMOVE
                                              : IDS_FAVOURITE_ADD));
    m_eatButton->setEnabled(food && m_pView);
    ShowValues();
}

// The energy, protein, carbohydrate and fat of the amount typed, or of one measure while the
// amount cannot be read.
void CFindFoodWindow::ShowValues() {
    const std::optional<CCatalogueFood> food = SelectedFood();
    // No measure is current when no food is selected, and an index of -1 must not reach the lookup
    // below.
    if (!food || m_measures->currentIndex() < 0) {
        m_values->clear();
        return;
    }
    CCatalogueMeasure measure = food->measures[static_cast<size_t>(m_measures->currentIndex())];
    // Rounds to whole grams, at least 1: 28350 mg become 28 g, and 400 mg become 1 g rather than
    // 0, by which the count below would divide.
    const CPortion portion{std::max(1, (measure.nMilligrams + 500) / 1000), measure.strText};
    const CAmountReading amount = ReadMeasureAmount(m_amount->text().toStdString(), portion);
    if (amount) {
        // A count of the measure keeps the measure's own weight.
        const double count = static_cast<double>(amount.nGrams) / portion.nGrams;
        // For that measure of 28350 mg, a reading of 56 g is a count of 2 and gives 56700 mg,
        // where the rounded grams would give 56000.
        measure.nMilligrams = static_cast<int32_t>(count * measure.nMilligrams + 0.5);
    }
    const std::array<int32_t, 4> values = MeasureValues(*food, measure);
    m_values->setText(LoadString(IDS_FIND_VALUES)
                          .arg(values[0])
                          .arg(values[1])
                          .arg(values[2])
                          .arg(values[3]));
}

void CFindFoodWindow::ToggleFavourite(QListWidgetItem* item) {
    if (!item || !item->data(INDEX_ROLE).isValid())
        return;
    const CCatalogueFood& food = m_shown[static_cast<size_t>(item->data(INDEX_ROLE).toInt())];
    // The leading colons pick the free function that changes the file, not this method.
    const CFavouriteToggle toggle = ::ToggleFavourite(FavouritesFilePath(), food.ref);
    if (!toggle.strMessage.empty()) {
        CMessageBox::Show(this, FromUtf8(toggle.strMessage));
        return;
    }
    // The row is noted first because the refill deletes the item. A visible window refills in its
    // own handler of the signal; a hidden one ignores the signal and is refilled here.
    const int row = m_results->row(item);
    emit ProgramSignals().favouritesChanged();
    if (!isVisible()) {
        PrepareFinder();
        FillResults();
    }
    // A refill selects the first line, so the old row is restored. The list may have become
    // shorter, hence the limit; an empty one gives -1, which selects nothing.
    m_results->setCurrentRow(std::min(row, m_results->count() - 1));
}

// A USDA food is eaten as its personal line, made or found again; nothing is eaten when the line
// cannot be written.
std::optional<uint16_t> CFindFoodWindow::FoodToEat(const CCatalogueFood& food,
                                                   const CCatalogueMeasure& measure) {
    // Foods from the other sources already have a number that the day can use.
    if (food.ref.eSource != EFoodSource::Usda)
        return static_cast<uint16_t>(food.ref.nNumber);
    const CUsdaFood usda = *FindUsdaFood(food.ref.nNumber);
    const std::optional<CUsdaMeasure> chosen = usda.FindMeasure(measure.strText);
    const std::string path = PersonalFoods().GetPath();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const CUsdaAdoption adoption = AdoptUsdaFood(path, usda, *chosen);
    QApplication::restoreOverrideCursor();
    if (!adoption.Ok()) {
        CMessageBox::Show(this, FromUtf8(UsdaAdoptionMessage(adoption, usda, path)));
        return std::nullopt;
    }
    // Only a newly written line changes the personal list. The signal makes this window refill its
    // list at once, so the caller's food and measure must be copies.
    if (!adoption.bReused)
        emit ProgramSignals().personalListChanged();
    return adoption.nFood;
}

void CFindFoodWindow::EatSelectedFood() {
    const std::optional<CCatalogueFood> food = SelectedFood();
    if (!food || !m_pView || m_measures->currentIndex() < 0)
        return;
    const CCatalogueMeasure measure =
        food->measures[static_cast<size_t>(m_measures->currentIndex())];
    // The same portion as in ShowValues, so a typed amount is read alike for display and for
    // eating.
    const CPortion portion{std::max(1, (measure.nMilligrams + 500) / 1000), measure.strText};
    const CAmountReading amount = ReadMeasureAmount(m_amount->text().toStdString(), portion);
    // Checked before FoodToEat, so that a refused amount does not add a line to the personal list.
    if (!amount) {
        CMessageBox::Show(this, FromUtf8(AmountRefusalText(*amount.refusal, portion)));
        m_amount->setFocus();
        return;
    }
    const std::optional<uint16_t> number = FoodToEat(*food, measure);
    if (!number)
        return;
    m_pView->EatFood(*number, amount.nGrams);
    // The old search is left selected, so typing the next food replaces it.
    m_field->setFocus();
    m_field->selectAll();
}

// Enter eats from the field, the list and the amount; the arrow keys move through the list from
// the field; a click on a line's star toggles it.
bool CFindFoodWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            EatSelectedFood();
            // The key ends here; otherwise the field or the list would act on Enter as well.
            return true;
        }
        if (watched == m_field && (key->key() == Qt::Key_Down || key->key() == Qt::Key_Up)) {
            // The list moves its selection while the focus stays in the field, so typing can go
            // on. The event passes this filter again with the list as its target, fails the test
            // for the field and reaches the list.
            QApplication::sendEvent(m_results, event);
            return true;
        }
    }
    if (watched == m_results->viewport() && event->type() == QEvent::MouseButtonPress) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        QListWidgetItem* item = m_results->itemAt(mouse->position().toPoint());
        // The position is relative to the viewport, where the star opens the line; the 4 pixels
        // allow for a small margin.
        if (item && mouse->position().x() < m_results->fontMetrics().horizontalAdvance(STAR) + 4) {
            m_results->setCurrentItem(item);
            ToggleFavourite(item);
            // A successful toggle has refilled the list and deleted the item, so it must not be
            // used after this call.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
