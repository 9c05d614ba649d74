// SPDX-License-Identifier: MIT
#include "support/ShellTest.h"

#include "core/DayFile.h"
#include "core/DiaryDate.h"
#include "core/Food.h"
#include "core/Foods.h"
#include "core/Nutrients.h"
#include "core/PersonalFoodFile.h"
#include "core/PlnDoc.h"
#include "settings/DiaryFolder.h"
#include "settings/ProgramState.h"
#include "support/PixelContrast.h"
#include "ui/app/ChildFrame.h"
#include "ui/command/CommandIds.h"
#include "ui/personal/PersonalFoodWriter.h"
#include "ui/qt/FileDialog.h"
#include "ui/qt/LongDate.h"
#include "ui/qt/MessageBox.h"
#include "ui/qt/QtSurface.h"
#include "ui/trends/TrendChartWidget.h"
#include "ui/trends/TrendsWindow.h"
#include "ui/view/PlnView.h"

#include <QAccessible>
#include <QComboBox>
#include <QDateEdit>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>

namespace {

// A QVERIFY in a helper marks the running test as failed but returns only from the helper, so the
// caller still goes on after a day that could not be written.
void SaveDiaryDay(const CDiaryDate& date, const CPlnDoc& doc) {
    QVERIFY(SaveDayFile(DiaryDayPath(date), doc).bOk);
}

// The entry goes into meal 0, so a day made here counts as one entry until something else is added
// to it.
CPlnDoc DayOf(uint16_t food, uint16_t grams) {
    CPlnDoc doc;
    doc.GetMeal(0).Add(CFood{food, grams});
    return doc;
}

// The pointer is followed without a check. init() verifies it before its first use, and cleanup()
// asks App() first because a test may have closed the window itself.
CTrendsWindow& Trends() {
    return *App().GetTrendsWindow();
}

// findChild gives null when the name or the type does not match, and the callers use the result at
// once, so a renamed widget stops the test with a crash instead of a failed comparison.
template <typename T> T* Child(const char* name) {
    return Trends().findChild<T*>(QString::fromLatin1(name));
}

// With MEALWISE_DIALOG_SHOTS set to a folder, the window's picture goes there as <name>.png.
void SaveShot(QWidget& window, const QString& name) {
    // An unset variable and an empty one read alike, and then no picture is taken. The folder has
    // to exist already, since saving a pixmap creates none and its result is not looked at.
    const QString folder = qEnvironmentVariable("MEALWISE_DIALOG_SHOTS");
    if (!folder.isEmpty())
        window.grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
}

// Negative offsets lie in the past. In the seven-day range day i of the series is DateOf(i - 6):
// index 0 is six days ago, index 4 is DateOf(-2) and index 6 is today.
QString DateOf(int daysFromToday) {
    return QString::fromStdString(FormatIsoDate(AddDays(LocalToday(), daysFromToday)));
}

} // namespace

// Drives the trends window through the running shell, over a diary folder that initTestCase()
// fills once and all tests share. Each test gets a window opened afresh by init() and closed by
// cleanup(). The slots run in the order declared here, not in that of their definitions, and a day
// file that one leaves behind is seen by the next, so a test that adds a day removes it again or
// the later ones must allow for it.
class TestTrendsWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void ShowsTheLastSevenDaysWithGapsAndNamesUnreadableOnes();
    void ChosenRangeAndTabsChangeTheChart();
    void ClickOnADayOpensIt();
    void SaveImageWritesThePng();
    void SaveImageLeavesDevicesAndPipesAlone();
    void TheChartReadsEachDayAndTheAverages();
    void TheKeyboardChoosesADayAndOpensIt();
    void TextsStayReadableUnderADarkPalette();
    void APersonalFoodEditShowsAtOnce();

private:
    QString m_strDiary;
};

// The week the tests count on: today has 100 g of food 46, yesterday's file is unreadable, two
// days ago has 244 g of food 0, three days ago is a day without entries, and the three days before
// that have no file.
void TestTrendsWindow::initTestCase() {
    m_strDiary = TestPath(QStringLiteral("trends-diary"));
    setenv("MEALWISE_DIARY", QFile::encodeName(m_strDiary).constData(), 1);
    QVERIFY(QDir().mkpath(m_strDiary));
    SaveDiaryDay(LocalToday(), DayOf(46, 100));
    SaveDiaryDay(AddDays(LocalToday(), -2), DayOf(0, 244));
    SaveDiaryDay(AddDays(LocalToday(), -3), CPlnDoc());
    WriteTestFile(
        QFile::decodeName(QByteArray::fromStdString(DiaryDayPath(AddDays(LocalToday(), -1)))),
        "not a day");
}

// The window is opened by its menu command after the profile is reset, so a range or tab chosen by
// an earlier test does not carry over. The pointer is verified before Trends() follows it, and the
// wait lets tests that paint or move the focus start with a window on the screen.
void TestTrendsWindow::init() {
    ResetProfile();
    App().InitInstance({QStringLiteral("-e")});
    Trigger(ID_TRENDS);
    QVERIFY(App().GetTrendsWindow());
    QVERIFY(QTest::qWaitForWindowExposed(&Trends()));
}

void TestTrendsWindow::cleanup() {
    // A test that ends with Escape has closed the window already.
    if (App().GetTrendsWindow())
        Trends().close();
    // Taking the texts also empties the record. A message that a test expects must therefore be
    // taken by that test, and one left over fails here.
    QVERIFY(CMessageBox::TakeShownTexts().isEmpty());
}

void TestTrendsWindow::ShowsTheLastSevenDaysWithGapsAndNamesUnreadableOnes() {
    const CTrendSeries& series = Trends().GetSeries();
    // Seven days ending today, so the first is today - 6, not today - 7.
    QCOMPARE(series.days.size(), size_t{7});
    QCOMPARE(series.days.back().date, LocalToday());
    QCOMPARE(series.days.front().date, AddDays(LocalToday(), -6));
    QCOMPARE(series.days[6].state, CDiaryDayState::Present);
    QCOMPARE(series.days[5].state, CDiaryDayState::Unreadable);
    QCOMPARE(series.days[3].state, CDiaryDayState::Present); // no entries: a day of 0
    QCOMPARE(series.days[0].state, CDiaryDayState::Missing);
    // The average is taken over days that could be read: indexes 3, 4 and 6. The empty day counts
    // as one of them, while the unreadable day and the missing ones do not.
    QCOMPARE(series.average.nDays, 3);
    const QLabel* message = Child<QLabel>("trendMessage");
    QVERIFY(message->isVisible());
    QVERIFY2(
        message->text().contains(QString::fromStdString(FormatIsoDate(AddDays(LocalToday(), -1))) +
                                 QStringLiteral(".mw4 cannot be read: Unexpected file format.")),
        qPrintable(message->text()));

    // Bringing the window forward again reads the days afresh.
    SaveDiaryDay(AddDays(LocalToday(), -6), DayOf(0, 244));
    // The file was written without the window's knowledge; the command finds the window open and
    // makes it read again, which turns the 3 counted days into 4.
    Trigger(ID_TRENDS);
    QCOMPARE(Trends().GetSeries().average.nDays, 4);
    // Later tests expect no day recorded six days ago, so the file has to go again.
    QVERIFY(QFile::remove(
        QFile::decodeName(QByteArray::fromStdString(DiaryDayPath(AddDays(LocalToday(), -6))))));
}

void TestTrendsWindow::ChosenRangeAndTabsChangeTheChart() {
    auto* range = Child<QComboBox>("rangeCombo");
    QVERIFY(!Child<QDateEdit>("fromDate")->isEnabled());
    range->setCurrentIndex(2);
    QCOMPARE(Trends().GetSeries().days.size(), size_t{90});
    // Only this last choice opens the date fields for editing; the check above shows them locked
    // under the range the window starts with.
    range->setCurrentIndex(3);
    QVERIFY(Child<QDateEdit>("fromDate")->isEnabled());
    Child<QDateEdit>("toDate")->setDate(QDate(2024, 3, 1));
    Child<QDateEdit>("fromDate")->setDate(QDate(2024, 2, 26));
    // Both ends count and 2024 is a leap year: 26, 27, 28 and 29 February and 1 March make 5 days,
    // with 29 February at index 3. Days without a file keep their place in the series.
    QCOMPARE(Trends().GetSeries().days.size(), size_t{5});
    QCOMPARE(Trends().GetSeries().days[3].date, (CDiaryDate{2024, 2, 29}));

    // The unit choice belongs to the second tab and stays hidden on the first.
    QVERIFY(!Child<QComboBox>("unitCombo")->isVisible());
    Child<QTabBar>("trendTabs")->setCurrentIndex(1);
    QVERIFY(Child<QComboBox>("unitCombo")->isVisible());
}

void TestTrendsWindow::ClickOnADayOpensIt() {
    auto* chart = Child<CTrendChartWidget>("trendChart");
    // Painting first makes sure that the slot read next is where the chart really drew today, and
    // the click goes to the middle of it.
    chart->repaint();
    const CRect slot = chart->GetLayout().Slot(6);
    QTest::mouseClick(chart, Qt::LeftButton, {},
                      QPoint((slot.left + slot.right) / 2, (slot.top + slot.bottom) / 2));
    QVERIFY(Frame().GetActiveDayWindow());
    QCOMPARE(Frame().GetActiveDayWindow()->GetTitle(), LongDateText(LocalToday()));
    QCOMPARE(Frame().GetActiveDayWindow()->GetDocument().GetEntryCount(), 1);

    // Saving the day shows it in the chart.
    CChildFrame& day = *Frame().GetActiveDayWindow();
    // The document is changed directly, past the day's editor, so the modified flag and the change
    // signal that an edit brings have to be raised by hand. The mask 0b10000 has bit 4 set, the
    // index of the meal changed here.
    day.GetDocument().GetMeal(4).Add(CFood{0, 244});
    day.GetDocument().SetModifiedFlag();
    emit day.GetDay().dayChanged({0b10000, 0, CDayEditor::NO_ENTRY, true, {}, {}});
    Trigger(ID_FILE_SAVE);
    // The entry from initTestCase() and the new one make 2. Today's file keeps both, which is why
    // later tests take today's energy from the series and not from a fixed number.
    QCOMPARE(Trends().GetSeries().days[6].nEntries, 2);
}

void TestTrendsWindow::SaveImageWritesThePng() {
    const QString path = TestPath(QStringLiteral("trends"));
    // The name is given without an extension; the picture is then looked for with .png added.
    CFileDialog::SetNextFileName(path);
    Child<QPushButton>("saveImageButton")->click();
    const QImage image(path + QStringLiteral(".png"));
    QVERIFY(!image.isNull());
    // The picture is that of the chart alone, without the tabs and buttons around it.
    QCOMPARE(image.size(), Child<CTrendChartWidget>("trendChart")->size());

    CFileDialog::SetNextFileName(TestPath(QStringLiteral("no-such-folder/trends.png")));
    // The answer has to be set before the save that brings up the message. Taking the text
    // afterwards keeps cleanup() from finding it.
    CMessageBox::SetNextAnswer(QMessageBox::Ok);
    QVERIFY(!Trends().SaveImage());
    const QStringList shown = CMessageBox::TakeShownTexts();
    QCOMPARE(shown.size(), 1);
    QVERIFY2(shown[0].startsWith(QStringLiteral("The image ")), qPrintable(shown[0]));
}

void TestTrendsWindow::SaveImageLeavesDevicesAndPipesAlone() {
    const QString pipe = MakePipe(QStringLiteral("trends-pipe.png"));
    const QString device = MakeDevice(QStringLiteral("trends-device.png"));
    for (const QString& target : {pipe, device}) {
        CFileDialog::SetNextFileName(target);
        CMessageBox::SetNextAnswer(QMessageBox::Ok);
        QVERIFY(!Trends().SaveImage());
        QCOMPARE(CMessageBox::TakeShownTexts(),
                 QStringList{target +
                             QStringLiteral(" is not a regular file; nothing was written to it.")});
    }
    // The message alone would not prove that the targets were left in place: a save that puts a
    // new file under the same name would turn both into regular files.
    QCOMPARE(FileTypeOf(pipe), mode_t{S_IFIFO});
    QCOMPARE(FileTypeOf(device), mode_t{S_IFCHR});
}

// What a screen reader reads of the chart: each day, then the averages of all and of each week.
void TestTrendsWindow::TheChartReadsEachDayAndTheAverages() {
    auto* chart = Child<CTrendChartWidget>("trendChart");
    QAccessibleInterface* words = QAccessible::queryAccessibleInterface(chart);
    QVERIFY(words->state().focusable);
    const CTrendSeries& series = Trends().GetSeries();
    QStringList lines = words->text(QAccessible::Description).split(u'\n');
    QCOMPARE(lines[0], DateOf(-6) + QStringLiteral(": no day recorded"));
    // A day without entries reads as 0 Cal, unlike a day without a file, which reads as not
    // recorded.
    QCOMPARE(lines[3], DateOf(-3) + QStringLiteral(": 0 Cal"));
    QCOMPARE(lines[5], DateOf(-1) + QStringLiteral(": cannot be read"));
    QCOMPARE(lines[6],
             DateOf(0) + QStringLiteral(": %1 Cal").arg(series.days[6].totals[NUTRIENT_ENERGY]));
    QVERIFY2(lines[7].startsWith(QStringLiteral("Average of 3 of 7 days: ")), qPrintable(lines[7]));
    QCOMPARE(lines[8], QStringLiteral("Weeks, Monday to Sunday"));
    // Seven days, one average and one heading make 9 lines, and each week of the series adds one.
    // Seven days may touch one or two calendar weeks, so the number is taken from the series.
    QCOMPARE(lines.size(), 9 + static_cast<int>(series.weeks.size()));

    Child<QTabBar>("trendTabs")->setCurrentIndex(1);
    // The description follows the chosen tab, so it has to be asked for again after the change.
    lines = words->text(QAccessible::Description).split(u'\n');
    QVERIFY2(lines[4].startsWith(DateOf(-2) + QStringLiteral(": Protein ")), qPrintable(lines[4]));
    QVERIFY2(lines[4].contains(QStringLiteral(" g, Carbohydrate ")), qPrintable(lines[4]));
    QVERIFY2(lines[4].contains(QStringLiteral(" g, Total Fat ")), qPrintable(lines[4]));
}

void TestTrendsWindow::TheKeyboardChoosesADayAndOpensIt() {
    auto* chart = Child<CTrendChartWidget>("trendChart");
    Trends().activateWindow();
    // The window system activates a window in its own time, so the check is repeated until it
    // holds; without an active window there is no focus widget to send keys to.
    QTRY_COMPARE(QApplication::activeWindow(), &Trends());
    Child<QPushButton>("saveImageButton")->setFocus();
    // Two steps of the Tab order lead from the button to the chart. Each key goes to the widget
    // that has the focus at that moment, not to the button twice.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), chart);
    // With no day chosen yet, the chart names the last one, today.
    QCOMPARE(
        chart->accessibleName(),
        QStringLiteral("Chart of the diary's days: ") + DateOf(0) +
            QStringLiteral(": %1 Cal").arg(Trends().GetSeries().days[6].totals[NUTRIENT_ENERGY]));
    QTest::keyClick(chart, Qt::Key_Left);
    QTest::keyClick(chart, Qt::Key_Left);
    // Two steps left of today is index 4, the day with 244 g of food 0, which is 149 Cal.
    QVERIFY2(chart->accessibleName().endsWith(DateOf(-2) + QStringLiteral(": 149 Cal")),
             qPrintable(chart->accessibleName()));
    SaveShot(Trends(), QStringLiteral("trends-keyboard"));
    QTest::keyClick(chart, Qt::Key_Home);
    // Home has already gone to the oldest day, so Left stays there and does not wrap round to
    // today.
    QTest::keyClick(chart, Qt::Key_Left);
    QVERIFY(chart->accessibleName().contains(DateOf(-6)));
    // End returns to today, so the two steps again lead to the day before yesterday, which Return
    // opens.
    QTest::keyClick(chart, Qt::Key_End);
    QTest::keyClick(chart, Qt::Key_Left);
    QTest::keyClick(chart, Qt::Key_Left);
    QTest::keyClick(chart, Qt::Key_Return);
    QVERIFY(Frame().GetActiveDayWindow());
    QCOMPARE(Frame().GetActiveDayWindow()->GetTitle(), LongDateText(AddDays(LocalToday(), -2)));

    Trends().activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), &Trends());
    QTest::keyClick(chart, Qt::Key_Escape);
    QVERIFY(!Trends().isVisible());
}

// The chart draws on its own white under any theme; with High Contrast Text even the coloured
// legend of the macro lines reaches 4.5:1 there.
void TestTrendsWindow::TextsStayReadableUnderADarkPalette() {
    Trends().setPalette(DarkPalette());
    auto* chart = Child<CTrendChartWidget>("trendChart");
    QFont font = chart->font();
    // Smoothed letters have edge pixels mixed with the white behind them, which would lower the
    // measured contrast whatever the text colour is.
    font.setStyleStrategy(QFont::NoAntialias);
    chart->setFont(font);
    Child<QTabBar>("trendTabs")->setCurrentIndex(1);
    const auto averages = [chart] {
        chart->repaint();
        SaveShot(Trends(), ProgramState().GetHighContrastText() ? QStringLiteral("trends-contrast")
                                                                : QStringLiteral("trends-dark"));
        // Only the column of averages with its legend is measured, so lines and grid of the plot
        // do not count as text.
        const CRect column = chart->GetLayout().averages;
        return LowestTextContrast(chart->grab().toImage().convertToFormat(QImage::Format_RGB32),
                                  ToQRect(column));
    };
    const CContrastSeen plain = averages();
    QCOMPARE(plain.background, qRgb(255, 255, 255));
    // The normal colours have to stay below the limit, or the second measurement would not show
    // that the setting makes a difference.
    QVERIFY2(plain.dLowest < READABLE_CONTRAST, qPrintable(QString::number(plain.dLowest)));
    ProgramState().SetHighContrastText(true);
    const CContrastSeen readable = averages();
    // The setting is put back before the checks, because a failing check leaves the function at
    // once and would keep it switched on.
    ProgramState().SetHighContrastText(false);
    QCOMPARE(readable.background, qRgb(255, 255, 255));
    QVERIFY2(readable.dLowest >= READABLE_CONTRAST, qPrintable(QString::number(readable.dLowest)));
}

MEALWISE_SHELL_TEST_MAIN(TestTrendsWindow)
// The days' totals follow an edited personal food without the window being asked to read again.
void TestTrendsWindow::APersonalFoodEditShowsAtOnce() {
    const QString foods = TestPath(QStringLiteral("userfood.txt"));
    WriteTestFile(foods, "\"Soup\",250,90,3,12,2,4\r\n");
    PersonalFoods().Open(QFile::encodeName(foods).toStdString());
    const CDiaryDate soupDay = AddDays(LocalToday(), -4);
    // Personal foods are numbered after the built-in ones, so BUILTIN_FOOD_COUNT is the first line
    // of the list. 250 g is the very weight that Soup's values are given for, so the day comes to
    // 90 Cal unscaled.
    SaveDiaryDay(soupDay, DayOf(BUILTIN_FOOD_COUNT, 250));
    // The day file was written outside the window, so this one time it is told to read. Four days
    // ago is index 2.
    Trends().Reload();
    QCOMPARE(Trends().GetSeries().days[2].totals[NUTRIENT_ENERGY], 90);

    // Only the energy differs from the line in the file, 120 for 90, so a changed total can come
    // from this edit alone.
    const CPersonalFoodChange change{
        CPersonalFoodChange::EKind::Edit, 0, {"Soup", CNutrients(250, 120, 3, 12, 2), 4, {}}};
    std::optional<CFileStamp> expected;
    QVERIFY(WritePersonalFoodAsking(&Trends(), change, expected));
    QCOMPARE(Trends().GetSeries().days[2].totals[NUTRIENT_ENERGY], 120);

    // The day and the list are taken away again, since the day's entry means nothing without the
    // list that gives the number its food.
    QFile::remove(QFile::decodeName(QByteArray::fromStdString(DiaryDayPath(soupDay))));
    PersonalFoods().Close();
    QFile::remove(foods);
}

#include "TestTrendsWindow.moc"
