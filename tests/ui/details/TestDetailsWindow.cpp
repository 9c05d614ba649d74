// SPDX-License-Identifier: MIT
#include "support/ShellTest.h"

#include "analysis/DetailRanking.h"
#include "support/PixelContrast.h"
#include "ui/app/ChildFrame.h"
#include "ui/command/CommandIds.h"
#include "ui/details/DetailsChartWidget.h"
#include "ui/details/DetailsWindow.h"
#include "ui/app/HelpController.h"
#include "ui/help/HelpWindow.h"
#include "ui/view/FoodListBox.h"
#include "ui/view/PlnView.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTreeWidget>

// The Nutrient Details window as the user opens it from a day: what it shows of the entry, the
// meal and the day as they change, and the ranking that eats into the day.
class TestDetailsWindow : public QObject {
    Q_OBJECT

private slots:
    // Runs before each test, ahead of the InitInstance call that every test makes for itself, so
    // the program starts with a fresh profile and a known user food file.
    void init();
    void CtrlDOpensItEvenFromAField();
    void FollowsTheEntryTheMealAndTheDay();
    void FollowsTheActiveDayAndItsClosing();
    void RankingEatsIntoTheCurrentMeal();
    void TheChartKeepsItsWhiteUnderADarkPalette();
    void TabReachesTheChartAndEscapeClosesTheWindow();
};

namespace {

// Asks the frame again on each call, so the answer changes when another day comes to the front.
// The day window is used unchecked: call this only while a day is open.
CPlnView& ActiveView() {
    return Frame().GetActiveDayWindow()->GetView();
}

// Ends the run when the window is missing, so callers can chain on the result without a check. A
// test that asks whether the window exists has to use Frame().GetDetailsWindow() itself.
CDetailsWindow& DetailsWindow() {
    CDetailsWindow* window = Frame().GetDetailsWindow();
    if (!window)
        qFatal("no details window");
    return *window;
}

// The columns stand in a fixed order the tests rely on: 0 is the selected entry, 1 the current
// meal, 2 the whole day. Call it again after each change instead of holding on to a column.
const std::vector<CDetailsColumn>& Columns() {
    return DetailsWindow()
        .findChild<CDetailsChartWidget*>(QStringLiteral("detailsChart"))
        ->GetColumns();
}

// Searches by object name and type together through the whole tree below the window, so a control
// of another type under the right name also ends the run.
template <typename T> T* Child(const char* name) {
    T* child = DetailsWindow().findChild<T*>(QString::fromLatin1(name));
    if (!child)
        qFatal("no child %s", name);
    return child;
}

// With MEALWISE_DIALOG_SHOTS set to a folder, the window's picture goes there as <name>.png.
void SaveShot(QWidget& window, const QString& name) {
    const QString folder = qEnvironmentVariable("MEALWISE_DIALOG_SHOTS");
    if (!folder.isEmpty())
        window.grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
}

} // namespace

void TestDetailsWindow::init() {
    ResetProfile();
    // The values are for one bar of 28 g. Eating 56 g doubles them: 1.5 g of fibre becomes 3 and
    // 95 mg of sodium becomes 190. Iron is left out on purpose of the count of unknown values in
    // FollowsTheEntryTheMealAndTheDay.
    WriteTestFile(TestPath(QStringLiteral("userfood.txt")),
                  "\"Granola bar [1 bar]\",28,120,2,18,5,6,fiber_g=1.5,sodium_mg=95\n");
}

void TestDetailsWindow::CtrlDOpensItEvenFromAField() {
    App().InitInstance({});
    // Activation arrives through the event loop, so it is polled for. The shortcut pressed below
    // is matched against the active window.
    QTRY_COMPARE(QApplication::activeWindow(), &Frame());
    auto* edit = ActiveView().findChild<QLineEdit*>(QStringLiteral("amountEdit"));
    QVERIFY(edit);
    // Qt offers a shortcut's keys to the focused widget in this event first. A widget that accepts
    // it gets the keys as plain typing, and the shortcut does not fire.
    QKeyEvent override(QEvent::ShortcutOverride, Qt::Key_D, Qt::ControlModifier);
    // Events start out accepted, so without this the check below would fail even if the field did
    // nothing.
    override.ignore();
    QCoreApplication::sendEvent(edit, &override);
    QVERIFY2(!override.isAccepted(), "the field must leave Ctrl+D to the frame");
    // The event sent by hand only asks the field and triggers nothing. This proves that the window
    // seen after the key click was opened by that click.
    QVERIFY(!Frame().GetDetailsWindow());
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_D, Qt::ControlModifier);
    QVERIFY(Frame().GetDetailsWindow());
    QVERIFY(DetailsWindow().isVisible());
    QVERIFY(!DetailsWindow().isModal());
    QVERIFY(DetailsWindow().isWindow());
    QCOMPARE(DetailsWindow().windowTitle(), QStringLiteral("Nutrient Details - MW1"));
    QCOMPARE(DetailsWindow().GetView(), &ActiveView());
    // F1 in the window shows the page of the tab in front.
    DetailsWindow().activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), &DetailsWindow());
    // Index 1 is the ranking tab, which is why the help page expected below ends in #ranking.
    Child<QTabWidget>("detailsTabs")->setCurrentIndex(1);
    Child<QComboBox>("rankValueCombo")->setFocus();
    QTest::keyClick(Child<QComboBox>("rankValueCombo"), Qt::Key_F1);
    QVERIFY(App().GetHelp().GetWindow());
    QCOMPARE(App().GetHelp().GetWindow()->GetPage(),
             QStringLiteral("nutrient-details.html#ranking"));
    App().GetHelp().GetWindow()->close();
    // Asking again shows the same window.
    Trigger(ID_NUTRIENT_DETAILS);
    // Counts the frame's children, hidden ones included, so a second window built behind the first
    // would give 2.
    QCOMPARE(Frame().findChildren<CDetailsWindow*>().size(), 1);
}

void TestDetailsWindow::FollowsTheEntryTheMealAndTheDay() {
    App().InitInstance({});
    Trigger(ID_NUTRIENT_DETAILS);
    CPlnView& view = ActiveView();
    // All three columns are there before anything is eaten; the day simply counts no entries.
    QCOMPARE(Columns().size(), size_t{3});
    QCOMPARE(Columns()[2].totals.GetEntryCount(), 0);

    view.EatFood(3, 100);  // reduced-fat milk: 41 mg sodium per 100 g
    view.EatFood(643, 56); // granola bar: 190 mg sodium, 3 g fibre, nothing else
    QCOMPARE(Columns()[1].strTitle, std::string("Meal: BREAKFAST"));
    QCOMPARE(Columns()[2].totals.GetEntryCount(), 2);
    // 100 g of milk bring 41 mg and the 56 g bar 190 mg, 231 together.
    QCOMPARE(Columns()[2].totals.Get(DETAIL_SODIUM), 231.0);
    // The bar states no iron, so it is counted as unknown for that value, while the milk's iron is
    // known.
    QCOMPARE(Columns()[2].totals.GetUnknownCount(DETAIL_IRON), 1);
    // The entry just added is the selected one.
    QCOMPARE(Columns()[0].totals.Get(DETAIL_FIBER), 3.0);

    auto* mealList = view.findChild<CFoodListBox*>(QStringLiteral("mealList"));
    QVERIFY(mealList);
    mealList->SelectLine(0);
    QCOMPARE(Columns()[0].totals.Get(DETAIL_SODIUM), 41.0);
    QCOMPARE(Child<QLabel>("entryLabel")->text(),
             QStringLiteral("Selected entry: Milk, reduced fat, 2% [1 cup], 100 g"));

    auto* meals = view.findChild<QComboBox*>(QStringLiteral("mealCombo"));
    // Changing the meal must also drop the selection: lunch is still empty, so both the meal and
    // the entry column fall to zero entries while the day keeps its two.
    meals->setCurrentIndex(2);
    QCOMPARE(Columns()[1].strTitle, std::string("Meal: LUNCH"));
    QCOMPARE(Columns()[1].totals.GetEntryCount(), 0);
    QCOMPARE(Columns()[0].totals.GetEntryCount(), 0);
    QCOMPARE(Child<QLabel>("entryLabel")->text(),
             QStringLiteral("No entry is selected in the meal list."));
    // An amount of 0 still adds an entry: these two calls take the day from 2 entries to 4.
    view.EatFood(428, 0); // high-fibre bran cereal
    view.EatFood(48, 0);  // egg drop soup: no fibre value
    // Only the soup counts as unknown here; the cereal has a fibre value.
    QCOMPARE(Columns()[1].totals.GetUnknownCount(DETAIL_FIBER), 1);
    QCOMPARE(Columns()[2].totals.GetEntryCount(), 4);
    // Selects the cereal, so that the picture is taken with an entry in the first column.
    mealList->SelectLine(0);
    DetailsWindow().resize(DetailsWindow().sizeHint());
    SaveShot(DetailsWindow(), QStringLiteral("details-values"));
}

void TestDetailsWindow::FollowsTheActiveDayAndItsClosing() {
    App().InitInstance({});
    Trigger(ID_NUTRIENT_DETAILS);
    // Kept for comparison only. It is used before the closes below, after which the view may be
    // gone.
    CPlnView* first = &ActiveView();
    Trigger(ID_FILE_NEW);
    QCOMPARE(DetailsWindow().GetView(), &ActiveView());
    QVERIFY(DetailsWindow().GetView() != first);
    QCOMPARE(DetailsWindow().windowTitle(), QStringLiteral("Nutrient Details - MW2"));
    // One day came with the start and one with ID_FILE_NEW, so two closes leave none. From here on
    // ActiveView() must not be called.
    Trigger(ID_FILE_CLOSE);
    Trigger(ID_FILE_CLOSE);
    DeleteClosedWindows();
    QCOMPARE(DetailsWindow().GetView(), nullptr);
    QVERIFY(Child<QLabel>("noDayLabel")->isVisible());
    QCOMPARE(DetailsWindow().windowTitle(), QStringLiteral("Nutrient Details"));
    // With no day there is no meal to eat into.
    QVERIFY(!Child<QPushButton>("rankEatButton")->isEnabled());
    // The ranking still answers without a day.
    QVERIFY(Child<QTreeWidget>("rankList")->topLevelItemCount() > 0);
}

void TestDetailsWindow::RankingEatsIntoTheCurrentMeal() {
    App().InitInstance({});
    Trigger(ID_NUTRIENT_DETAILS);
    Child<QTabWidget>("detailsTabs")->setCurrentIndex(1);
    auto* combo = Child<QComboBox>("rankValueCombo");
    auto* list = Child<QTreeWidget>("rankList");
    QCOMPARE(combo->currentText(), QStringLiteral("Fibre"));
    // The list stops at 50 foods, the same limit that is passed to RankFoods below.
    QCOMPARE(list->topLevelItemCount(), 50);
    QCOMPARE(list->topLevelItem(0)->text(1), QStringLiteral("Bran cereal, high fiber [1/2 cup]"));

    // The detail's number serves as the combo's index, so the items have to stay in the order of
    // the DETAIL_ values.
    combo->setCurrentIndex(DETAIL_VITAMIN_C);
    // A click, unlike setChecked(), also emits clicked(). This button stands for Per100kcal, the
    // basis of the expected list.
    Child<QRadioButton>("rankBasis1")->click();
    // The expectation comes from RankFoods itself, so this test covers how the window passes on
    // the value and basis and fills its rows, not whether the ranking is right. Fewer than 50
    // foods may qualify, hence the comparison with its size.
    const std::vector<CRankedFood> expected =
        RankFoods(DETAIL_VITAMIN_C, ERankBasis::Per100kcal, 50);
    QCOMPARE(list->topLevelItemCount(), static_cast<int>(expected.size()));
    // Column 0 carries the food's number as user data, column 1 shows the name and column 2 the
    // value with its unit.
    QCOMPARE(list->topLevelItem(0)->data(0, Qt::UserRole).toInt(),
             static_cast<int>(expected[0].nFood));
    QVERIFY(list->topLevelItem(0)->text(2).endsWith(QStringLiteral(" mg")));
    SaveShot(DetailsWindow(), QStringLiteral("details-ranking"));

    auto* meals = ActiveView().findChild<QComboBox*>(QStringLiteral("mealCombo"));
    meals->setCurrentIndex(4);
    // The second row is taken on purpose: a button that always ate the top food would add
    // expected[0] and fail below.
    list->setCurrentItem(list->topLevelItem(1));
    auto* eat = Child<QPushButton>("rankEatButton");
    QVERIFY(eat->isEnabled());
    eat->click();
    // Index 4 in the meal combo and meal 4 in the document are the same meal.
    const CMeal& dinner = ActiveView().GetDocument().GetMeal(4);
    QCOMPARE(dinner.GetSize(), 1);
    QCOMPARE(static_cast<int>(dinner.GetAt(0).m_nFood), static_cast<int>(expected[1].nFood));
    QVERIFY(ActiveView().GetDocument().IsModified());
    // The window follows its own change too: the meal column counts the food just eaten.
    QCOMPARE(Columns()[1].totals.GetEntryCount(), 1);
}

// The chart's black texts were chosen for white: under a dark theme they keep it.
void TestDetailsWindow::TheChartKeepsItsWhiteUnderADarkPalette() {
    App().InitInstance({});
    Trigger(ID_NUTRIENT_DETAILS);
    DetailsWindow().setPalette(DarkPalette());
    auto* chart = Child<CDetailsChartWidget>("detailsChart");
    QFont font = chart->font();
    // Smoothed letters have edge pixels between the text colour and the white, which would read as
    // weaker contrast than the text really has.
    font.setStyleStrategy(QFont::NoAntialias);
    chart->setFont(font);
    chart->repaint();
    // This format keeps alpha at 255, as qRgb() does, so the colours compare as plain numbers.
    const QImage image = chart->grab().toImage().convertToFormat(QImage::Format_RGB32);
    SaveShot(*chart, QStringLiteral("details-dark"));
    // Over the whole picture only the background is checked, since the chart also draws things
    // other than text.
    QCOMPARE(LowestTextContrast(image, image.rect()).background, qRgb(255, 255, 255));
    // The heading line holds texts only.
    const QRect heading(0, 8, image.width(), QFontMetrics(font).height());
    const CContrastSeen seen = LowestTextContrast(image, heading);
    QCOMPARE(seen.background, qRgb(255, 255, 255));
    QVERIFY2(seen.dLowest >= READABLE_CONTRAST, qPrintable(QString::number(seen.dLowest)));
}

void TestDetailsWindow::TabReachesTheChartAndEscapeClosesTheWindow() {
    App().InitInstance({});
    Trigger(ID_NUTRIENT_DETAILS);
    // Without an active window QApplication::focusWidget() is null, and the key clicks below would
    // have no target.
    QTRY_COMPARE(QApplication::activeWindow(), &DetailsWindow());
    // Starting from the tab bar, a single Tab has to land on the chart itself, not on the scroll
    // area around it.
    Child<QTabWidget>("detailsTabs")->tabBar()->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    auto* chart = Child<CDetailsChartWidget>("detailsChart");
    QCOMPARE(QApplication::focusWidget(), chart);
    const QScrollBar* bar = Child<QScrollArea>("detailsScroll")->verticalScrollBar();
    // Makes sure the chart is taller than its view. Otherwise Page Down could not move the bar and
    // the next check would say nothing about the key.
    QVERIFY(bar->maximum() > 0);
    QTest::keyClick(chart, Qt::Key_PageDown);
    QVERIFY(bar->value() > 0);
    QTest::keyClick(chart, Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(Child<QTabWidget>("detailsTabs")->currentIndex(), 1);
    // The chart's tab is no longer in front, so the focus widget is asked for anew.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    // Closing hides the window but keeps the object; DetailsWindow() would end the run if it were
    // gone.
    QVERIFY(!DetailsWindow().isVisible());
}

MEALWISE_SHELL_TEST_MAIN(TestDetailsWindow)
#include "TestDetailsWindow.moc"
