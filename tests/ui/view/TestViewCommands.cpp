// SPDX-License-Identifier: MIT
#include "support/ViewTest.h"

#include "support/DialogTest.h"

#include "analysis/Pyramid.h"
#include "core/Random.h"
#include "core/ReferenceIntake.h"
#include "settings/ProgramState.h"
#include "ui/command/CommandIds.h"
#include "ui/dialogs/SpinButton.h"

#include <QMainWindow>
#include <QSignalSpy>

// The day view's own commands: the tool and preference dialogs, the first use, the food
// pyramid and the menu generator.
class TestViewCommands : public QObject {
    Q_OBJECT

private slots:
    void init();
    void DialogCommandsOpenTheirDialogOverTheFrame_data();
    void DialogCommandsOpenTheirDialogOverTheFrame();
    void CaloricNeedRedrawsTheBarsOnlyAfterOk_data();
    void CaloricNeedRedrawsTheBarsOnlyAfterOk();
    void FirstDayAsksUntilTheSettingsAreStored_data();
    void FirstDayAsksUntilTheSettingsAreStored();
    void PyramidReplacesTheFoodColumnUntilItsNextUpdate();
    void TotalFatInTheFindMenuDoesNotOpenThePyramid();
    void GeneratedMenuFillsTheDayAndShowsThePyramid_data();
    void GeneratedMenuFillsTheDayAndShowsThePyramid();
};

namespace {

// Holds age, weight and activity as well as the intake limits, so opening a day view asks no
// first-use questions. The tests compute their expected intakes from the same 40, 180 and 5.
const QByteArray PREPARED_PROFILE =
    "[Caloric Need]\nAge=40\nIdeal Weight=180\nActivity=5\n"
    "[NIP]\nF1=1800\nF2=50\nF3=250\nF4=20\nT1=2400\nT2=90\nT3=400\nT4=70\n";

// A day view inside a main window, as the shell shows it, so dialogs have a frame to belong to.
struct CFramedDay {
    // The main window takes ownership of the view through setCentralWidget. The view is updated
    // only once the frame is active, so a dialog opened by the update already has its owner on
    // screen.
    explicit CFramedDay(const CPlnDoc& day = CPlnDoc()) : doc(day), view(new CPlnView(edited)) {
        frame.setCentralWidget(view);
        frame.resize(800, 600);
        frame.show();
        frame.activateWindow();
        if (!QTest::qWaitForWindowActive(&frame))
            qFatal("the frame is not shown");
        view->OnInitialUpdate();
    }
    // The order of the members matters: edited is built on doc and the view on edited. Destruction
    // runs the other way, so the frame takes the view down while edited and doc still exist.
    CPlnDoc doc;
    CEditedDay edited{doc};
    QMainWindow frame;
    CPlnView* view;
};

// Ten cups of milk at breakfast, 1490 kcal, and a glass of wine at dinner.
CPlnDoc MilkDay() {
    CPlnDoc day;
    for (int i = 0; i < 10; ++i)
        day.GetMeal(0).Add(CFood(0, 244));
    day.GetMeal(4).Add(CFood(642, 100));
    return day;
}

// The comparison std::equal uses for two recorded drawing calls. Kind, geometry, colour and text
// must all agree.
bool SameCall(const CRecordingSurface::CCall& a, const CRecordingSurface::CCall& b) {
    return a.kind == b.kind && a.rect == b.rect && a.from == b.from && a.to == b.to &&
           a.color == b.color && a.text == b.text;
}

// Whether the view's paint ends with the pyramid that DrawPyramid draws for its day.
bool PaintEndsWithThePyramid(CPlnView& view, const CPlnDoc& doc) {
    // The pyramid is drawn alone into one recorder and the whole view into another, then the end
    // of the second is compared with the first. With 40 pyramid calls and 100 painted ones, calls
    // 60 to 99 must match.
    CRecordingSurface pyramid;
    DrawPyramid(pyramid, ViewState().GetViewLayout()->panel, doc.GetDayServings(),
                view.GetEditor().GetDayTotals()[NUTRIENT_FAT]);
    CRecordingSurface painted;
    view.Paint(painted);
    const std::vector<CRecordingSurface::CCall>& tail = pyramid.Calls();
    const std::vector<CRecordingSurface::CCall>& calls = painted.Calls();
    // An empty pyramid would match any paint, so it counts as a failure. The sizes are compared
    // before the subtraction, which would otherwise step in front of the first call.
    return !tail.empty() && calls.size() >= tail.size() &&
           std::equal(tail.begin(), tail.end(), calls.end() - static_cast<long>(tail.size()),
                      SameCall);
}

// The texts of the % RDA column in drawing order: energy, protein, carbohydrate, fat.
QStringList IntakeBarTexts(CPlnView& view) {
    CRecordingSurface recorder;
    view.Paint(recorder);
    QStringList texts;
    // Only text calls are kept, so bars and lines drawn in the same column do not disturb the
    // list.
    for (const auto& call : recorder.CallsInside(ViewState().GetViewLayout()->panel.columnBody[4]))
        if (call.kind == CRecordingSurface::CALL_TEXT)
            texts.append(QString::fromStdString(call.text));
    return texts;
}

// Multiplies before dividing, since whole numbers would otherwise give 0 for anything below the
// reference. The rest is cut off, not rounded: 1490 of 2649 gives "56%". The reference must not be
// 0.
QString Percent(int32_t total, int32_t reference) {
    return QString::number(total * 100 / reference) + QLatin1Char('%');
}

QStringList NameStrings(const CMeal& meal) {
    QStringList names;
    for (const CFood& entry : meal.GetEntries())
        names.append(NameOf(entry.m_nFood));
    return names;
}

// Wraps a step so that the dialog's class name is noted before the step closes it. A wrong owner
// or a dialog that is not modal adds a further entry, so the caller's comparison fails. The list
// is held by reference and must outlive the driver.
CModalDriver::Step Noting(QStringList& seen, const QWidget* owner, CModalDriver::Step then) {
    return [&seen, owner, then](QDialog& dialog) {
        seen << QLatin1String(dialog.metaObject()->className());
        if (dialog.parentWidget() != owner || !dialog.isModal())
            seen << QStringLiteral("not modal over its owner");
        then(dialog);
    };
}

} // namespace

void TestViewCommands::init() {
    // Written before every test, so settings stored by one test do not reach the next. Tests that
    // need another profile overwrite the file before they build their view.
    WriteTestFile(TestPath(QStringLiteral("PLN.INI")), PREPARED_PROFILE);
}

void TestViewCommands::DialogCommandsOpenTheirDialogOverTheFrame_data() {
    QTest::addColumn<int>("command");
    // The class name the dialog's meta-object reports, not its window title.
    QTest::addColumn<QString>("dialog");
    QTest::newRow("desirable weight") << int{ID_DESIRABLE_WEIGHT} << "CDesirableWeightDlg";
    QTest::newRow("caloric need") << int{ID_CALORIC_NEED} << "CCaloricNeedDlg";
    QTest::newRow("intake preference") << int{ID_INTAKE_PREFERENCE} << "CIntakePreferenceDlg";
    QTest::newRow("fat warning") << int{ID_FAT_WARNING} << "CFatWarningDlg";
    QTest::newRow("options") << int{ID_MEALWISE_OPTIONS} << "CMenuOptionsDlg";
    QTest::newRow("about") << int{ID_APP_ABOUT} << "CAboutDlg";
}

// Cancel leaves the profile and the day as they were.
void TestViewCommands::DialogCommandsOpenTheirDialogOverTheFrame() {
    QFETCH(int, command);
    QFETCH(QString, dialog);
    CFramedDay day(MilkDay());
    QVERIFY(day.view->HasCommand(command));
    QVERIFY(day.view->IsCommandEnabled(command));
    QStringList seen;
    // The driver must exist before the command, because a modal dialog keeps OnCommand from
    // returning until a step has closed it.
    CModalDriver driver({Noting(seen, &day.frame, Cancel())});
    day.view->OnCommand(command);
    QCOMPARE(seen, QStringList{dialog});
    QVERIFY(driver.Unexpected().isEmpty());
    // A cancelled dialog must store nothing, which is checked by the length of the profile file.
    QCOMPARE(QFile(TestPath(QStringLiteral("PLN.INI"))).size(), PREPARED_PROFILE.size());
    QVERIFY(!day.doc.IsModified());
}

void TestViewCommands::CaloricNeedRedrawsTheBarsOnlyAfterOk_data() {
    QTest::addColumn<bool>("confirm");
    QTest::newRow("ok") << true;
    QTest::newRow("cancel") << false;
}

// Twenty years more lower the energy need; the bars show it at once, without another command.
void TestViewCommands::CaloricNeedRedrawsTheBarsOnlyAfterOk() {
    QFETCH(bool, confirm);
    CFramedDay day(MilkDay());
    const int32_t energy = day.view->GetEditor().GetDayTotals()[NUTRIENT_ENERGY];
    const CNutrients before = ComputeRecommendedIntake(40, 180, 5, CONDITION_MALE);
    const CNutrients after = ComputeRecommendedIntake(60, 180, 5, CONDITION_MALE);
    // Makes sure the view starts from the prepared profile, so a difference found later comes from
    // the dialog.
    QCOMPARE(IntakeState().GetReferenceIntakes(), before);
    // The two intakes must give different percentages after rounding down, or the bar's text could
    // not show which one was used.
    QVERIFY(Percent(energy, before[NUTRIENT_ENERGY]) != Percent(energy, after[NUTRIENT_ENERGY]));

    CModalDriver driver({[confirm](QDialog& dialog) {
        // Twenty presses take the age from 40 to 60. They are made before Cancel as well, so that
        // row checks that a changed value is really dropped.
        for (int i = 0; i < 20; ++i)
            QTest::keyClick(Child<CSpinButton>(dialog, "ageSpin"), Qt::Key_Up);
        confirm ? Accept()(dialog) : Cancel()(dialog);
    }});
    day.view->OnCommand(ID_CALORIC_NEED);
    // Exactly one dialog was handled, so the command opened it once and nothing asked again.
    QCOMPARE(driver.StepsTaken(), size_t{1});
    const CNutrients& expected = confirm ? after : before;
    QCOMPARE(IntakeState().GetReferenceIntakes(), expected);
    const QStringList bars = IntakeBarTexts(*day.view);
    QVERIFY(!bars.isEmpty());
    QCOMPARE(bars.first(), Percent(energy, expected[NUTRIENT_ENERGY]));
}

void TestViewCommands::FirstDayAsksUntilTheSettingsAreStored_data() {
    QTest::addColumn<QByteArray>("profile");
    // The number of dialogs to cancel first; the remaining ones are accepted. In both rows the
    // first caloric need dialog is cancelled and must come back.
    QTest::addColumn<int>("cancels");
    QTest::addColumn<QStringList>("dialogs");
    QTest::addColumn<int32_t>("energyFrom");
    const QString need = QStringLiteral("CCaloricNeedDlg");
    const QString intakes = QStringLiteral("CIntakePreferenceDlg");
    // The intake preference dialog proposes 90% to 110% of the 2649 kcal of the defaults.
    QTest::newRow("empty profile")
        << QByteArray() << 1 << QStringList{need, need, intakes} << int32_t{2384};
    // A stored intake limit is enough to skip the intake preference dialog, and the 1700 must
    // survive. The missing age still brings up the caloric need dialog.
    QTest::newRow("intakes without age")
        << QByteArray("[NIP]\nF1=1700\n") << 1 << QStringList{need, need} << int32_t{1700};
}

void TestViewCommands::FirstDayAsksUntilTheSettingsAreStored() {
    QFETCH(QByteArray, profile);
    QFETCH(int, cancels);
    QFETCH(QStringList, dialogs);
    QFETCH(int32_t, energyFrom);
    WriteTestFile(TestPath(QStringLiteral("PLN.INI")), profile);
    QStringList seen;
    // The steps are made before the window exists, so they hold this pointer by reference and read
    // it only when a dialog opens. Calling Noting directly here would fix the owner as null.
    QMainWindow* frame = nullptr;
    std::vector<CModalDriver::Step> steps;
    for (int i = 0; i < cancels; ++i)
        steps.push_back(
            [&seen, &frame](QDialog& dialog) { Noting(seen, frame, Cancel())(dialog); });
    for (qsizetype i = cancels; i < dialogs.size(); ++i)
        steps.push_back(
            [&seen, &frame](QDialog& dialog) { Noting(seen, frame, Accept())(dialog); });
    CModalDriver driver(steps);
    CPlnDoc doc;
    QMainWindow window;
    frame = &window;
    CEditedDay edited(doc);
    auto* view = new CPlnView(edited);
    window.setCentralWidget(view);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The first-use dialogs open inside this call and not through a command, so the driver with
    // its steps has to be ready by now.
    view->OnInitialUpdate();
    QCOMPARE(seen, dialogs);
    QVERIFY(driver.Unexpected().isEmpty());
    QCOMPARE(IntakeState().GetIntakeFrom()[NUTRIENT_ENERGY], energyFrom);
    // The accepted dialog was left untouched, so both rows end with the intakes for its starting
    // values of 40, 180 and 5.
    QCOMPARE(IntakeState().GetReferenceIntakes(),
             ComputeRecommendedIntake(40, 180, 5, CONDITION_MALE));
}

void TestViewCommands::PyramidReplacesTheFoodColumnUntilItsNextUpdate() {
    // A day without food has no pyramid to show, so the command has to be disabled.
    CFramedDay empty;
    QVERIFY(!empty.view->IsCommandEnabled(ID_FOOD_PYRAMID));

    CFramedDay day(MilkDay());
    QVERIFY(day.view->IsCommandEnabled(ID_FOOD_PYRAMID));
    auto* meals = day.view->findChild<CFoodListBox*>(QStringLiteral("mealList"));
    // An entry is selected first, so the food column has text which the pyramid can replace.
    ClickLine(meals, 1);
    QVERIFY(!FoodColumnTexts(*day.view).isEmpty());
    QVERIFY(!PaintEndsWithThePyramid(*day.view, day.doc));

    day.view->OnCommand(ID_FOOD_PYRAMID);
    // The emptied amount shows that the entry has been deselected and not just painted over.
    QVERIFY(day.view->findChild<QLineEdit*>(QStringLiteral("amountEdit"))->text().isEmpty());
    // Every later paint draws it again, in place of the selected entry.
    for (int paint = 0; paint < 2; ++paint) {
        QVERIFY(FoodColumnTexts(*day.view).isEmpty());
        QVERIFY(PaintEndsWithThePyramid(*day.view, day.doc));
    }
    QVERIFY(!day.doc.IsModified());

    // Selecting an entry updates the food column, which ends the pyramid and brings the texts
    // back.
    ClickLine(meals, 2);
    QVERIFY(!FoodColumnTexts(*day.view).isEmpty());
    QVERIFY(!PaintEndsWithThePyramid(*day.view, day.doc));
}

// The find menu's Total Fat carries the pyramid's command number.
void TestViewCommands::TotalFatInTheFindMenuDoesNotOpenThePyramid() {
    CFramedDay day(MilkDay());
    // Arranged before the command, which opens the find menu while it runs.
    const std::shared_ptr<CPopupSeen> seen = AnswerPopup(QStringLiteral("Total Fat"));
    day.view->OnCommand(ID_FIND_HIGHEST);
    QVERIFY(seen->bShown);
    QCOMPARE(day.view->GetEditor().GetCurrentMeal(), 0);
    // The find did its work: the milk is selected and described in the food column, where the
    // pyramid would have left no text.
    QVERIFY(!FoodColumnTexts(*day.view).isEmpty());
    QVERIFY(!PaintEndsWithThePyramid(*day.view, day.doc));
}

void TestViewCommands::GeneratedMenuFillsTheDayAndShowsThePyramid_data() {
    QTest::addColumn<uint32_t>("seed");
    // Fixed seeds make each run draw the same menu, so a failure can be repeated from the row's
    // name.
    for (uint32_t seed : {1u, 2024u, 65535u})
        QTest::addRow("seed %u", seed) << seed;
}

// The day held before is gone: wine is in no menu pool.
void TestViewCommands::GeneratedMenuFillsTheDayAndShowsThePyramid() {
    QFETCH(uint32_t, seed);
    WriteTestFile(TestPath(QStringLiteral("PLN.INI")),
                      PREPARED_PROFILE + "[Options]\nWiz calories=1800\n");
    CPlnDoc wine;
    wine.GetMeal(3).Add(CFood(642, 100));
    CFramedDay day(wine);
    QVERIFY(day.view->IsCommandEnabled(ID_PREPARE_MENU));
    // Connected before the command, since the spy records only signals sent from then on.
    QSignalSpy messages(day.view, &CPlnView::frameMessage);
    ProgramRandom().Seed(seed);
    day.view->OnCommand(ID_PREPARE_MENU);

    QVERIFY(messages.contains(QVariantList{int{ID_MENU_GENERATION_MESSAGE}}));
    QVERIFY(day.doc.IsModified());
    // A cursor override set during the generation must have been taken back, or it would stay over
    // the whole program.
    QCOMPARE(QApplication::overrideCursor(), nullptr);
    const int32_t energy = day.view->GetEditor().GetDayTotals()[NUTRIENT_ENERGY];
    // The menu may fall up to 10 kcal short of the target but never exceed it.
    QVERIFY2(energy >= 1790 && energy <= 1800, qPrintable(QString::number(energy)));
    const int current = day.view->GetEditor().GetCurrentMeal();
    // The view has to stand at breakfast, lunch or dinner, not at one of the meals between them.
    QVERIFY(current == 0 || current == 2 || current == 4);
    QCOMPARE(day.view->focusWidget(), day.view->findChild<QWidget*>(QStringLiteral("mealCombo")));
    QVERIFY(PaintEndsWithThePyramid(*day.view, day.doc));

    auto* combo = day.view->findChild<QComboBox*>(QStringLiteral("mealCombo"));
    auto* meals = day.view->findChild<CFoodListBox*>(QStringLiteral("mealList"));
    for (int meal = 0; meal < MEAL_COUNT; ++meal) {
        // Food 642 is the wine of the old day, so finding it would mean that old entries were
        // kept. The upper limit keeps personal foods out.
        for (const CFood& entry : day.doc.GetMeal(meal).GetEntries())
            QVERIFY(entry.m_nFood < BUILTIN_FOOD_COUNT && entry.m_nFood != 642);
        // Choosing a meal refills the list, so every meal is compared on screen with what the
        // document holds, in the same order.
        combo->setCurrentIndex(meal);
        QCOMPARE(Lines(meals), NameStrings(day.doc.GetMeal(meal)));
    }
}

MEALWISE_VIEW_TEST_MAIN(TestViewCommands)
#include "TestViewCommands.moc"
