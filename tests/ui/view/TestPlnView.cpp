// SPDX-License-Identifier: MIT
#include "RecordingSurface.h"

#include "analysis/PanelLayout.h"
#include "core/Foods.h"
#include "core/ReferenceIntake.h"
#include "settings/IntakeState.h"
#include "settings/ProfileStore.h"
#include "settings/ProgramState.h"
#include "ui/command/CommandIds.h"
#include "ui/qt/QtSurface.h"
#include "ui/view/BitmapButton.h"
#include "ui/view/FoodListBox.h"
#include "ui/view/PlnView.h"
#include "ui/view/ViewState.h"

#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

// One day window as the shell makes it: a document and its view, shown, then initialised.
struct CDayWindow {
    // Members are built in declaration order, doc, then edited, then view, because edited refers
    // to doc and the view works on edited. The size is set before show(), so the window first
    // appears at its final size. OnInitialUpdate() is left to the caller.
    explicit CDayWindow(const CPlnDoc& day, QSize size) : doc(day), view(edited) {
        view.resize(size);
        view.show();
    }
    CPlnDoc doc;
    CEditedDay edited{doc};
    CPlnView view;
};

// The tests work mainly on one shared window, and those that need another size or a menu bar build
// their own beside it. Whatever a test changes in the profile, the mode or the chosen meal is seen
// by the tests after it unless it is put back.
class TestPlnView : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls initTestCase() once and runs the remaining slots in declaration order. It
    // wraps init() and cleanup() around each test function and, where there is a _data slot,
    // around each row.
    void initTestCase();
    void init();
    void ConstructionAndInitialUpdateLoadTheSettings();
    void ControlsAreCreatedInOrder_data();
    void ControlsAreCreatedInOrder();
    void ControlsTakeTheFirstWindowsLayout();
    void SelectorsAndListsShowTheDay();
    void TotalsAreSummedFromTheDocument();
    void ChoosingAnotherMealShowsItsEntries();
    void PaintShowsTheFoodColumnOnlyForASelectedEntry();
    void PaintFollowsTheOrderOfThePanel();
    void BackgroundComesFromTheProfile();
    void ChosenColourRepaintsEveryView();
    void TabGoesRoundTheVisibleTabStops();
    void AltMnemonicsPressVisibleButtonsOnly_data();
    void AltMnemonicsPressVisibleButtonsOnly();
    void MnemonicsWinOverTheMenuBar();
    void FocusGivenToTheViewGoesToIEat();
    void cleanup();

private:
    // Looks in the shared window only. findChild() gives null when no child has both this name and
    // this type, and the callers use the result unchecked, so a renamed control needs its name
    // changed here in the tests too.
    template <typename T> T* Find(const QString& name) const {
        return m_pWindow->view.findChild<T*>(name);
    }
    void ShowSearchMode(bool search) const;
    QStringList TabWalk(const QString& start, int steps, bool forward) const;
    QColor BackgroundOf(CPlnView& view) const;

    // Declared before m_pWindow and so destroyed after it: the profile folder is still there while
    // the window goes down.
    QTemporaryDir m_folder;
    // Made by the first init() and kept for all later tests and data rows.
    std::unique_ptr<CDayWindow> m_pWindow;
};

namespace {

// Used both to size the window and to compute the layout expected of it, so the two cannot drift
// apart.
constexpr QSize FIRST_WINDOW(800, 560);

// Breakfast is a cup of milk, lunch two entries, the other meals are empty.
CPlnDoc SampleDay() {
    // Meals are numbered from 0, so lunch is meal 2. The second argument of CFood is the amount in
    // grams: 244 for the milk, 125 and 30 for the two lunch entries.
    CPlnDoc day;
    day.GetMeal(0).Add(CFood(0, 244));
    day.GetMeal(2).Add(CFood(46, 125));
    day.GetMeal(2).Add(CFood(8, 30));
    return day;
}

// Keeps the order weight, energy, protein, carbohydrate, fat, so expected values can be written as
// one row of numbers.
CNutrients Values(int32_t weight, int32_t energy, int32_t protein, int32_t carbohydrate,
                  int32_t fat) {
    return CNutrients(weight, energy, protein, carbohydrate, fat);
}

// Collects the lines from top to bottom, so one comparison checks their number, their order and
// their text.
QStringList Lines(const CFoodListBox* list) {
    QStringList lines;
    for (int i = 0; i < list->GetLineCount(); ++i)
        lines.append(list->GetLineText(i));
    return lines;
}

// Builds the lines a meal list should show from the document itself, in entry order, for
// comparison with Lines().
QStringList NameStrings(const CMeal& meal) {
    QStringList names;
    for (const CFood& entry : meal.GetEntries())
        names.append(QString::fromStdString(GetFoodName(entry.m_nFood)));
    return names;
}

QRect QtRect(const CRect& rect) {
    return ToQRect(rect);
}

// Spans from the top left corner of the first value row to the bottom right corner of the last,
// which takes in the whole column.
CRect FoodColumn(const CPanelLayout& panel) {
    return {panel.valueRect[0][PANEL_FOOD].left, panel.valueRect[0][PANEL_FOOD].top,
            panel.valueRect[PANEL_ROW_COUNT - 1][PANEL_FOOD].right,
            panel.valueRect[PANEL_ROW_COUNT - 1][PANEL_FOOD].bottom};
}

// Answers the colour chooser as soon as it is up: the colour, or Cancel when it is invalid.
void AnswerColorDialog(const QColor& answer) {
    // A modal chooser blocks its caller, so the answer has to be queued beforehand and is
    // delivered by the event loop once that runs. The colour is captured by value because this
    // function returns before the timer fires.
    QTimer::singleShot(0, [answer] {
        auto* dialog = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
        if (!dialog) {
            // The timer can fire before the chooser is the active modal widget. It then queues
            // itself again and tries on the next round of the event loop.
            AnswerColorDialog(answer);
            return;
        }
        // The chooser is expected to come up with white in each of its custom colour slots.
        for (int i = 0; i < QColorDialog::customCount(); ++i)
            QCOMPARE(QColorDialog::customColor(i), QColor(Qt::white));
        // An invalid QColor stands for Cancel, which lets one helper serve both outcomes.
        if (answer.isValid()) {
            dialog->setCurrentColor(answer);
            dialog->accept();
        } else {
            dialog->reject();
        }
    });
}

} // namespace

void TestPlnView::initTestCase() {
    QVERIFY(m_folder.isValid());
    const QString profile = m_folder.filePath(QStringLiteral("PLN.INI"));
    // Has to be set, and the file written, before the first view exists, because constructing a
    // view already reads settings from the profile.
    qputenv("MEALWISE_PROFILE", QFile::encodeName(profile));
    QFile file(profile);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The values differ from what the tests put into the program state beforehand, so a setting
    // that was not loaded shows up. There is no [Color] section, which leaves the background at
    // its default for the colour tests.
    file.write("[Caloric Need]\nAge=40\nIdeal Weight=180\nActivity=5\n"
               "[NIP]\nF1=1800\nF2=50\nF3=250\nF4=20\nT1=2400\nT2=90\nT3=400\nT4=70\n"
               "[Options]\nFat Warning Percent=25\nWiz calories=1800\n"
               "[Mouse Option]\nLeft=3\nRight=0\n");
}

// Every test starts from the window of the run's first day, which fixes the layout.
void TestPlnView::init() {
    // Created once only, since the layout computed for the first window is kept for later ones. A
    // window made earlier with another size would change the rectangles that the layout test
    // expects.
    if (!m_pWindow) {
        m_pWindow = std::make_unique<CDayWindow>(SampleDay(), FIRST_WINDOW);
        QVERIFY(QTest::qWaitForWindowExposed(&m_pWindow->view));
        m_pWindow->view.OnInitialUpdate();
    }
    // Done before each test because other tests open windows of their own, and the focus and key
    // tests need this one to be active.
    m_pWindow->view.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&m_pWindow->view));
}

void TestPlnView::cleanup() {
    // Puts back group mode and breakfast, the state the tests expect at their start. The combo box
    // reports a change only when the index really differs from the current one.
    ShowSearchMode(false);
    Find<QComboBox>(QStringLiteral("mealCombo"))->setCurrentIndex(0);
}

// Swaps the two sets of three controls by visibility alone, without going through a command of the
// view. Group mode is the state in which a new view comes up.
void TestPlnView::ShowSearchMode(bool search) const {
    for (const char* name : {"groupCombo", "normalButton", "reverseButton"})
        Find<QWidget>(QString::fromLatin1(name))->setVisible(!search);
    for (const char* name : {"searchEdit", "globalButton", "localButton"})
        Find<QWidget>(QString::fromLatin1(name))->setVisible(search);
}

QStringList TestPlnView::TabWalk(const QString& start, int steps, bool forward) const {
    // Each key goes to whatever has the focus at that moment, so the walk follows the real tab
    // chain. The result holds the name reached after each step and leaves out the start.
    Find<QWidget>(start)->setFocus();
    QStringList visited;
    for (int i = 0; i < steps; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab,
                        forward ? Qt::NoModifier : Qt::ShiftModifier);
        visited.append(QApplication::focusWidget()->objectName());
    }
    return visited;
}

// A pixel of the view's own surface, left of the meal selector.
QColor TestPlnView::BackgroundOf(CPlnView& view) const {
    // grab() paints the widget afresh into a pixmap, so a changed colour is seen without waiting
    // for a repaint on screen.
    return view.grab(QRect(0, 0, 4, 4)).toImage().pixelColor(1, 1);
}

void TestPlnView::ConstructionAndInitialUpdateLoadTheSettings() {
    // Values the profile does not hold are planted first, so the checks below can pass only if the
    // view replaces them.
    ProgramState().SetFatWarningLevel(0);
    ProgramState().SetMenuCalorieOption(0);
    ProgramState().SetCurrentEnergy(5);
    CPlnDoc day;
    CEditedDay edited(day);
    CPlnView view(edited);
    // Checked before the window is shown: these two settings are loaded by the constructor, while
    // the ones further down are checked after OnInitialUpdate().
    QCOMPARE(ProgramState().GetFatWarningLevel(), 25);
    QCOMPARE(ProgramState().GetMenuCalorieOption(), 1800);

    // Connected before OnInitialUpdate(), so that messages sent during it are counted.
    QSignalSpy messages(&view, &CPlnView::frameMessage);
    view.resize(FIRST_WINDOW);
    view.show();
    view.OnInitialUpdate();
    QCOMPARE(ProgramState().GetMouseButtonMode(MOUSE_BUTTON_LEFT), 3);
    QCOMPARE(ProgramState().GetMouseButtonMode(MOUSE_BUTTON_RIGHT), 0);
    // F1 to F4 become energy, protein, carbohydrate and fat of the lower limit, and T1 to T4 those
    // of the upper one. The profile has no weight, which stays 0.
    QCOMPARE(IntakeState().GetIntakeFrom(), Values(0, 1800, 50, 250, 20));
    QCOMPARE(IntakeState().GetIntakeTo(), Values(0, 2400, 90, 400, 70));
    // 40, 180 and 5 are the Age, Ideal Weight and Activity written to the profile.
    QCOMPARE(IntakeState().GetReferenceIntakes(), ComputeRecommendedIntake(40, 180, 5, 0));
    // The planted 5 gives way to -1, the value that means no entry is selected.
    QCOMPARE(ProgramState().GetCurrentEnergy(), -1);
    QVERIFY(!messages.isEmpty());
    // Only the last message is fixed; others may come before it.
    QCOMPARE(messages.last().at(0).toInt(), int{ID_CALORIC_EQUIVALENCE_MESSAGE});
}

void TestPlnView::ControlsAreCreatedInOrder_data() {
    // The row tag is the control's position counted from 1, and the test turns it back into a
    // number. A control added in the middle means renumbering the rows after it and raising the
    // expected count.
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("visible");
    QTest::newRow("1") << QStringLiteral("mealCombo") << 2 << QString() << true;
    QTest::newRow("2") << QStringLiteral("groupCombo") << 3 << QString() << true;
    QTest::newRow("3") << QStringLiteral("mealList") << 4 << QString() << true;
    QTest::newRow("4") << QStringLiteral("foodList") << 5 << QString() << true;
    QTest::newRow("5") << QStringLiteral("deleteButton") << 57 << QStringLiteral("&Delete") << true;
    QTest::newRow("6") << QStringLiteral("searchEdit") << 60 << QString() << false;
    QTest::newRow("7") << QStringLiteral("eatButton") << 56 << QStringLiteral("I &Eat") << true;
    QTest::newRow("8") << QStringLiteral("amountEdit") << 110 << QString() << true;
    QTest::newRow("9") << QStringLiteral("amountOkButton") << 58 << QStringLiteral("Amt. O&K")
                       << true;
    QTest::newRow("10") << QStringLiteral("globalButton") << 118 << QStringLiteral("&Global")
                        << false;
    QTest::newRow("11") << QStringLiteral("localButton") << 119 << QStringLiteral("&Local")
                        << false;
    QTest::newRow("12") << QStringLiteral("normalButton") << 116 << QStringLiteral("&Normal")
                        << true;
    QTest::newRow("13") << QStringLiteral("reverseButton") << 117 << QStringLiteral("&Reverse")
                        << true;
    QTest::newRow("14") << QStringLiteral("sortUpButton") << 114 << QString() << true;
    QTest::newRow("15") << QStringLiteral("sortDownButton") << 115 << QString() << true;
}

void TestPlnView::ControlsAreCreatedInOrder() {
    QFETCH(QString, name);
    QFETCH(int, id);
    QFETCH(bool, visible);
    // The analysis panel's accessible stand-in is a child too, but no control.
    QList<QWidget*> controls =
        m_pWindow->view.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    controls.removeIf([](const QWidget* child) { return !child->property("controlId").isValid(); });
    // Tag "9", for example, becomes index 8, which has to be amountOkButton.
    const int order = QString::fromLatin1(QTest::currentDataTag()).toInt();
    // Comes before the access by index, so a missing control ends the test here instead of reading
    // past the list.
    QCOMPARE(controls.size(), 15);
    // New children are appended to the parent's child list, so position stands for creation order.
    // Raising or lowering a control would move it within that list.
    QWidget* control = controls.at(order - 1);
    QCOMPARE(control->objectName(), name);
    QCOMPARE(control->property("controlId").toInt(), id);
    QCOMPARE(control->isVisible(), visible);
    // Combo boxes, lists and edits have no button text, so the text column is compared for buttons
    // only. The empty text of the two sort buttons is checked as well.
    if (auto* button = qobject_cast<QAbstractButton*>(control))
        QTEST(button->text(), "text");
}

void TestPlnView::ControlsTakeTheFirstWindowsLayout() {
    // Relies on init() having run OnInitialUpdate() on the first window, which is when the shared
    // layout is in place.
    const CViewLayout& layout = *ViewState().GetViewLayout();
    const CFontMetrics metrics = GetQtFontMetrics(m_pWindow->view.font());
    const int icon = m_pWindow->view.style()->pixelMetric(QStyle::PM_LargeIconSize);
    // Recomputes the layout from the inputs of the first window: its client area, the line height
    // with external leading, the average character width, the large icon size and the class of the
    // screen.
    const CViewLayout expected = ComputeViewLayout(
        {0, 0, FIRST_WINDOW.width(), FIRST_WINDOW.height()},
        metrics.nHeight + metrics.nExternalLeading, metrics.nAverageCharWidth, {icon, icon},
        ClassifyScreen(m_pWindow->view.screen()->geometry().height()));
    QCOMPARE(layout.mealList, expected.mealList);
    QCOMPARE(layout.panel.nTop, expected.panel.nTop);

    // A later window of another size keeps the first window's rectangles.
    CDayWindow second(CPlnDoc(), QSize(500, 380));
    second.view.OnInitialUpdate();
    for (const char* name :
         {"mealCombo", "groupCombo", "mealList", "foodList", "deleteButton", "searchEdit",
          "eatButton", "amountEdit", "amountOkButton", "globalButton", "localButton",
          "normalButton", "reverseButton", "sortUpButton", "sortDownButton"}) {
        const QString object = QString::fromLatin1(name);
        QCOMPARE(second.view.findChild<QWidget*>(object)->geometry(),
                 Find<QWidget>(object)->geometry());
    }

    // These checks on the first window come after the second one was opened, so they also show
    // that it moved nothing here.
    QCOMPARE(Find<QWidget>(QStringLiteral("mealList"))->geometry(), QtRect(expected.mealList));
    QCOMPARE(Find<QWidget>(QStringLiteral("eatButton"))->geometry(), QtRect(expected.eatButton));
    QCOMPARE(Find<QWidget>(QStringLiteral("amountEdit"))->geometry(), QtRect(expected.amountEdit));
    // Bitmap buttons stand at their corners, as large as their faces; Global shares Normal's.
    const auto* normal = Find<CBitmapButton>(QStringLiteral("normalButton"));
    QCOMPARE(normal->pos(), QPoint(expected.normalButton.x, expected.normalButton.y));
    QCOMPARE(normal->size(), QSize(29, 23));
    // Of the pair Normal and Reverse, Normal is the one that starts active.
    QVERIFY(normal->IsActive());
    QVERIFY(!Find<CBitmapButton>(QStringLiteral("reverseButton"))->IsActive());
    QCOMPARE(Find<QWidget>(QStringLiteral("globalButton"))->pos(), normal->pos());
    const auto* sortDown = Find<CBitmapButton>(QStringLiteral("sortDownButton"));
    QCOMPARE(sortDown->pos(), QPoint(expected.sortDownButton.x, expected.sortDownButton.y));
    QCOMPARE(sortDown->size(), QSize(30, 30));
}

void TestPlnView::SelectorsAndListsShowTheDay() {
    const auto* meals = Find<QComboBox>(QStringLiteral("mealCombo"));
    QCOMPARE(meals->count(), 6);
    QCOMPARE(meals->itemText(0), QStringLiteral("BREAKFAST"));
    QCOMPARE(meals->itemText(5), QStringLiteral("SNACK - Evening"));
    QCOMPARE(meals->currentIndex(), 0);
    const auto* groups = Find<QComboBox>(QStringLiteral("groupCombo"));
    QCOMPARE(groups->count(), 30);
    QCOMPARE(groups->itemText(29), QStringLiteral("Beverages, alcoholic"));
    QCOMPARE(groups->currentIndex(), 0);

    const auto* foods = Find<CFoodListBox>(QStringLiteral("foodList"));
    QCOMPARE(foods->GetLineCount(), 19);
    // GetLineText() returns the whole food name, including the part before the semicolon.
    QCOMPARE(foods->GetLineText(0), QStringLiteral("0;Milk [1 cup]"));
    QCOMPARE(foods->GetLineText(18), QString::fromStdString(GetFoodName(18)));
    // The two lists start differently: the food list has its first line selected, the meal list
    // has none, given as -1.
    QCOMPARE(foods->GetSelectedLine(), 0);

    const auto* mealList = Find<CFoodListBox>(QStringLiteral("mealList"));
    QCOMPARE(Lines(mealList), QStringList{QStringLiteral("0;Milk [1 cup]")});
    QCOMPARE(mealList->GetSelectedLine(), -1);
}

void TestPlnView::TotalsAreSummedFromTheDocument() {
    const CPlnView& view = m_pWindow->view;
    // The milk is written out as plain numbers to tie the sums to known values. Lunch is built
    // from the food table with the amounts of SampleDay(), and the day is the sum of both because
    // the other meals are empty.
    const CNutrients milk = Values(244, 149, 8, 11, 8);
    CNutrients lunch = GetFoodNutrients(46, 125);
    lunch += GetFoodNutrients(8, 30);
    CNutrients day = milk;
    day += lunch;
    QCOMPARE(view.GetEditor().GetMealTotals(0), milk);
    QCOMPARE(view.GetEditor().GetMealTotals(2), lunch);
    // An empty meal gives the same result as a default CNutrients, and so does the selected entry
    // when nothing is selected.
    QCOMPARE(view.GetEditor().GetMealTotals(1), CNutrients());
    QCOMPARE(view.GetEditor().GetDayTotals(), day);
    QCOMPARE(view.GetEditor().GetSelectedEntryTotals(), CNutrients());
}

void TestPlnView::ChoosingAnotherMealShowsItsEntries() {
    auto* mealList = Find<CFoodListBox>(QStringLiteral("mealList"));
    auto* amount = Find<QLineEdit>(QStringLiteral("amountEdit"));
    QSignalSpy messages(&m_pWindow->view, &CPlnView::frameMessage);
    // Selecting by program has the same effect as a user's choice: the amount field, the current
    // energy and the entry totals follow at once.
    mealList->SelectLine(0);
    QCOMPARE(amount->text(), QStringLiteral("244g"));
    QCOMPARE(ProgramState().GetCurrentEnergy(), 149);
    QCOMPARE(m_pWindow->view.GetEditor().GetSelectedEntryTotals(), Values(244, 149, 8, 11, 8));

    // Changing the meal drops the selection, and with it the amount text and the current energy,
    // so nothing of the milk is left beside the lunch entries.
    Find<QComboBox>(QStringLiteral("mealCombo"))->setCurrentIndex(2);
    QCOMPARE(m_pWindow->view.GetEditor().GetCurrentMeal(), 2);
    QCOMPARE(Lines(mealList), NameStrings(m_pWindow->doc.GetMeal(2)));
    QCOMPARE(mealList->GetSelectedLine(), -1);
    QCOMPARE(amount->text(), QString());
    QCOMPARE(ProgramState().GetCurrentEnergy(), -1);
    // One selection and one change of meal send two messages in all. An extra refresh in either
    // step would fail here.
    QCOMPARE(messages.size(), 2);

    // Meal 4 has no entries, so the list must be emptied and not go on showing lunch.
    Find<QComboBox>(QStringLiteral("mealCombo"))->setCurrentIndex(4);
    QVERIFY(Lines(mealList).isEmpty());
}

void TestPlnView::PaintShowsTheFoodColumnOnlyForASelectedEntry() {
    const CPanelLayout& panel = ViewState().GetViewLayout()->panel;
    // Paints into a new recorder on each call, so the texts of one painting never mix with those
    // of another.
    const auto textsInFoodColumn = [&] {
        CRecordingSurface recorder;
        m_pWindow->view.Paint(recorder);
        QStringList texts;
        // Fills and lines inside the column are passed over, since only text tells whether values
        // are shown.
        for (const CRecordingSurface::CCall& call : recorder.CallsInside(FoodColumn(panel))) {
            if (call.kind == CRecordingSurface::CALL_TEXT)
                texts.append(QString::fromStdString(call.text));
        }
        return texts;
    };
    // Needs a start without a selected entry, which holds as long as the test before it ends on
    // another meal than breakfast.
    QVERIFY(textsInFoodColumn().isEmpty());
    Find<CFoodListBox>(QStringLiteral("mealList"))->SelectLine(0);
    // Energy, protein, carbohydrate and fat of the cup of milk, then its amount label.
    QCOMPARE(textsInFoodColumn(),
             (QStringList{QStringLiteral("149"), QStringLiteral("8"), QStringLiteral("11"),
                          QStringLiteral("8"), QStringLiteral("1.0 units")}));
}

void TestPlnView::PaintFollowsTheOrderOfThePanel() {
    const CPanelLayout& panel = ViewState().GetViewLayout()->panel;
    // Without a selected entry the food column has no text, and the order check below would find
    // nothing there.
    Find<CFoodListBox>(QStringLiteral("mealList"))->SelectLine(0);
    CRecordingSurface recorder;
    m_pWindow->view.Paint(recorder);
    const std::vector<CRecordingSurface::CCall>& calls = recorder.Calls();
    QVERIFY(!calls.empty());
    // The fill of the whole panel has to come first, because it would wipe out anything painted
    // before it.
    QCOMPARE(calls.front().kind, CRecordingSurface::CALL_FILL);
    QCOMPARE(calls.front().rect, panel.panel);

    // Gives the position in the recording of the first text drawn in exactly this rectangle, or -1
    // if there is none. Comparing two positions therefore compares painting order.
    const auto firstTextIn = [&](const CRect& rect) {
        for (size_t i = 0; i < calls.size(); ++i) {
            if (calls[i].kind == CRecordingSurface::CALL_TEXT && calls[i].rect == rect)
                return static_cast<int>(i);
        }
        return -1;
    };
    const int food = firstTextIn(panel.valueRect[NUTRIENT_ENERGY][PANEL_FOOD]);
    const int meal = firstTextIn(panel.valueRect[NUTRIENT_ENERGY][PANEL_MEAL]);
    const int day = firstTextIn(panel.valueRect[NUTRIENT_ENERGY][PANEL_DAY]);
    const int label = firstTextIn(panel.labelRect[NUTRIENT_WEIGHT]);
    const int unit = firstTextIn(panel.unitRect[NUTRIENT_WEIGHT]);
    // Position 0 is the background fill, so this rejects both a missing text and a text in its
    // place. The chain below then proves the others were found too, as each must be greater than
    // the one before.
    QVERIFY(food > 0);
    QVERIFY(food < meal && meal < day && day < label && label < unit);
    // The positions serve as indexes only after the checks above have ruled out -1. The milk is
    // the sole entry of breakfast, so the meal's energy equals the entry's 149.
    QCOMPARE(calls[meal].text, std::string("149"));
    QCOMPARE(calls[day].text,
             std::to_string(m_pWindow->view.GetEditor().GetDayTotals()[NUTRIENT_ENERGY]));
    // The intake bars come last: the fat row's percentage of its reference is the final text.
    const CRecordingSurface::CCall& last = calls.back();
    QCOMPARE(last.kind, CRecordingSurface::CALL_TEXT);
    // Multiplies before dividing, so the whole number division cuts off only the fraction of a
    // percent: 30 g against a reference of 70 g would give 3000 / 70 = 42.
    const int32_t fatPercent = m_pWindow->view.GetEditor().GetDayTotals()[NUTRIENT_FAT] * 100 /
                               IntakeState().GetReferenceIntakes()[NUTRIENT_FAT];
    QCOMPARE(last.text, std::to_string(fatPercent) + "%");
}

void TestPlnView::BackgroundComesFromTheProfile() {
    // Yellow is the colour used when the profile has no entry for it.
    QCOMPARE(BackgroundOf(m_pWindow->view), QColor(255, 255, 0));
    // The colour is split into two words: the low one holds green above red, the high one holds
    // blue. 0x8080 with 0x0080 gives 128 for all three, a medium grey.
    QVERIFY(Profile().WriteProfileInt("Color", "View LW", 0x8080));
    QVERIFY(Profile().WriteProfileInt("Color", "View HW", 0x0080));
    // No command or update is sent after writing, so the view must take the colour from the
    // profile when it paints.
    QCOMPARE(BackgroundOf(m_pWindow->view), QColor(128, 128, 128));
    // Writes the default yellow back, red and green 255 and blue 0, because the profile outlives
    // this test.
    QVERIFY(Profile().WriteProfileInt("Color", "View LW", 0xFFFF));
    QVERIFY(Profile().WriteProfileInt("Color", "View HW", 0));
    QCOMPARE(BackgroundOf(m_pWindow->view), QColor(255, 255, 0));
}

void TestPlnView::ChosenColourRepaintsEveryView() {
    CDayWindow second(CPlnDoc(), QSize(400, 300));
    second.view.OnInitialUpdate();
    QVERIFY(m_pWindow->view.HasCommand(ID_SCREEN_COLOR));
    QVERIFY(m_pWindow->view.IsCommandEnabled(ID_SCREEN_COLOR));

    // Queued before the command, since OnCommand() does not return until the chooser is closed.
    // Cancel must leave the colour as it was, also in the other window.
    AnswerColorDialog(QColor());
    m_pWindow->view.OnCommand(ID_SCREEN_COLOR);
    QCOMPARE(BackgroundOf(second.view), QColor(255, 255, 0));

    AnswerColorDialog(Qt::white);
    m_pWindow->view.OnCommand(ID_SCREEN_COLOR);
    // The low word of white is 0xFFFF, which reads back as a signed 16-bit number and so as -1.
    // The high word 0x00FF keeps its value of 255.
    QCOMPARE(Profile().GetProfileInt("Color", "View LW", 0), -1);
    QCOMPARE(Profile().GetProfileInt("Color", "View HW", 0), 255);
    QCOMPARE(BackgroundOf(m_pWindow->view), QColor(Qt::white));
    QCOMPARE(BackgroundOf(second.view), QColor(Qt::white));

    // cleanup() does not touch the profile, so yellow is restored here.
    QVERIFY(Profile().WriteProfileInt("Color", "View LW", 0xFFFF));
    QVERIFY(Profile().WriteProfileInt("Color", "View HW", 0));
}

void TestPlnView::TabGoesRoundTheVisibleTabStops() {
    // Eight steps lead through the eight tab stops and back to the start. The hidden search field
    // is skipped, and the bitmap buttons are visible but are not tab stops.
    QCOMPARE(TabWalk(QStringLiteral("mealCombo"), 8, true),
             (QStringList{QStringLiteral("groupCombo"), QStringLiteral("mealList"),
                          QStringLiteral("foodList"), QStringLiteral("deleteButton"),
                          QStringLiteral("eatButton"), QStringLiteral("amountEdit"),
                          QStringLiteral("amountOkButton"), QStringLiteral("mealCombo")}));
    // Going backwards from the first stop wraps round to the last one.
    QCOMPARE(TabWalk(QStringLiteral("mealCombo"), 2, false),
             (QStringList{QStringLiteral("amountOkButton"), QStringLiteral("amountEdit")}));

    ShowSearchMode(true);
    // In search mode the group selector drops out and the search field takes its turn between
    // Delete and I Eat, matching the order of creation.
    QCOMPARE(TabWalk(QStringLiteral("mealCombo"), 5, true),
             (QStringList{QStringLiteral("mealList"), QStringLiteral("foodList"),
                          QStringLiteral("deleteButton"), QStringLiteral("searchEdit"),
                          QStringLiteral("eatButton")}));
}

void TestPlnView::AltMnemonicsPressVisibleButtonsOnly_data() {
    // Letters are tried in the mode that hides their button as well as in the one that shows it.
    // Delete is visible in both modes, so it must answer in search mode too.
    QTest::addColumn<char>("letter");
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("searchMode");
    QTest::addColumn<bool>("pressed");
    QTest::newRow("N in group mode") << 'N' << QStringLiteral("normalButton") << false << true;
    QTest::newRow("N in search mode") << 'N' << QStringLiteral("normalButton") << true << false;
    QTest::newRow("R in group mode") << 'R' << QStringLiteral("reverseButton") << false << true;
    QTest::newRow("G in group mode") << 'G' << QStringLiteral("globalButton") << false << false;
    QTest::newRow("G in search mode") << 'G' << QStringLiteral("globalButton") << true << true;
    QTest::newRow("L in search mode") << 'L' << QStringLiteral("localButton") << true << true;
    QTest::newRow("E") << 'E' << QStringLiteral("eatButton") << false << true;
    QTest::newRow("D") << 'D' << QStringLiteral("deleteButton") << true << true;
    QTest::newRow("K") << 'K' << QStringLiteral("amountOkButton") << false << true;
}

void TestPlnView::AltMnemonicsPressVisibleButtonsOnly() {
    QFETCH(char, letter);
    QFETCH(QString, button);
    QFETCH(bool, searchMode);
    QFETCH(bool, pressed);
    ShowSearchMode(searchMode);
    QSignalSpy clicks(Find<QAbstractButton>(button), &QAbstractButton::clicked);
    // A list, an edit field and a combo box each handle letter keys in their own way, and the
    // mnemonic must get past all three. A visible button is therefore clicked three times, a
    // hidden one never.
    for (const char* focus : {"mealList", "amountEdit", "mealCombo"}) {
        Find<QWidget>(QString::fromLatin1(focus))->setFocus();
        // Turns the letter into its key code: 'N' - 'A' is 13, and Qt::Key_A + 13 is Qt::Key_N.
        // This works for capital letters only.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(Qt::Key_A + (letter - 'A')),
                        Qt::AltModifier);
    }
    QCOMPARE(clicks.size(), pressed ? 3 : 0);
}

// The main window's Edit menu and I Eat share Alt+E; inside the day view the button wins.
void TestPlnView::MnemonicsWinOverTheMenuBar() {
    // The shared day window has no menu bar, so the conflict needs a frame of its own.
    QMainWindow frame;
    QMenu* edit = frame.menuBar()->addMenu(QStringLiteral("&Edit"));
    edit->addAction(QStringLiteral("&Copy"));
    CPlnDoc day;
    CEditedDay edited(day);
    auto* view = new CPlnView(edited);
    frame.setCentralWidget(view);
    frame.resize(FIRST_WINDOW);
    frame.show();
    frame.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&frame));
    view->OnInitialUpdate();
    // Counts openings of the menu, to show that the key press did not reach the menu bar in
    // addition to the button.
    QSignalSpy menuShown(edit, &QMenu::aboutToShow);
    QSignalSpy eaten(view->findChild<QPushButton*>(QStringLiteral("eatButton")),
                     &QAbstractButton::clicked);
    view->findChild<QWidget*>(QStringLiteral("mealList"))->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_E, Qt::AltModifier);
    QCOMPARE(eaten.size(), 1);
    QCOMPARE(menuShown.size(), 0);
}

void TestPlnView::FocusGivenToTheViewGoesToIEat() {
    // Places the focus on another control first, so that its arrival at I Eat is a real move.
    Find<QWidget>(QStringLiteral("amountEdit"))->setFocus();
    m_pWindow->view.setFocus();
    QCOMPARE(QApplication::focusWidget(), Find<QWidget>(QStringLiteral("eatButton")));
}

QTEST_MAIN(TestPlnView)
#include "TestPlnView.moc"
