// SPDX-License-Identifier: MIT
#include "support/ShellTest.h"

#include "core/DayFile.h"
#include "core/DiaryDate.h"
#include "core/PlnDoc.h"
#include "settings/DiaryFolder.h"
#include "ui/app/ChildFrame.h"
#include "ui/command/CommandIds.h"
#include "ui/qt/LongDate.h"
#include "ui/trends/TrendsWindow.h"
#include "ui/view/FoodListBox.h"
#include "ui/qt/QtSurface.h"
#include "ui/view/PlnView.h"
#include "ui/view/ViewLayout.h"
#include "ui/view/ViewState.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMessageBox>
#include <QScreen>
#include <QScrollArea>
#include <QTimer>

// A new user's first days as a person lives them on a desktop, run by UnderWindowManager.sh
// under fluxbox: the first start, three foods into breakfast and lunch, yesterday and back, the
// chart, quitting; then the day window restored smaller than its layout and three days under
// Cascade, where every control must still be reached. Any question the program asks is answered
// No and recorded. With MEALWISE_SCREENSHOTS naming a folder, the screen is saved there as PNG.
class TestDiaryWalk : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void NewUserRecordsTodayAndFindsItInTheDiary();
    void EveryControlIsReachedRestoredAndCascaded();

private:
    QTimer m_answers;
    QStringList m_questions;
};

namespace {

void SaveScreen(const QString& step) {
    const QString folder = qEnvironmentVariable("MEALWISE_SCREENSHOTS");
    if (folder.isEmpty())
        return;
    QTest::qWait(150);
    const QSize size = QGuiApplication::primaryScreen()->size();
    const QString name =
        QStringLiteral("%1/walk-%2x%3-%4.png").arg(folder).arg(size.width()).arg(size.height()).arg(step);
    QVERIFY(QGuiApplication::primaryScreen()->grabWindow(0).save(name));
}

CPlnView& ActiveView() {
    return Frame().GetActiveDayWindow()->GetView();
}

bool HasControls(const CChildFrame* day) {
    return day && day->GetView().findChild<CFoodListBox*>(QStringLiteral("mealList"));
}

QString DiaryFile(const CDiaryDate& date) {
    return QFile::decodeName(QByteArray::fromStdString(DiaryDayPath(date)));
}

void ClickFood(int line) {
    auto* list = ActiveView().findChild<CFoodListBox*>(QStringLiteral("foodList"));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->GetLineRect(line).center());
    QTest::mouseClick(ActiveView().findChild<QWidget*>(QStringLiteral("eatButton")),
                      Qt::LeftButton);
}

// The part of a widget that its window shows on the screen.
QRect VisibleOnScreen(const QWidget& widget) {
    QRect visible(widget.mapToGlobal(QPoint()), widget.size());
    for (const QWidget* w = widget.parentWidget(); w;
         w = w->isWindow() ? nullptr : w->parentWidget())
        visible &= QRect(w->mapToGlobal(QPoint()), w->size());
    return visible;
}

// Each control of the day, scrolled to, shows on the screen all that the layout shows of it in the
// client area it was computed for, or fills the window from its top left corner where it is
// larger than the window.
void CheckEveryControlIsReached(CChildFrame& day) {
    auto* scroller = day.findChild<QScrollArea*>(QStringLiteral("dayScroller"));
    QVERIFY(scroller);
    for (QWidget* control : day.GetView().findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!control->property("controlId").isValid() || control->isHidden())
            continue;
        const QRect place = control->geometry() & ToQRect(ViewState().GetViewLayout()->client);
        scroller->ensureVisible(place.right() + 1, place.bottom() + 1, 0, 0);
        scroller->ensureVisible(place.left(), place.top(), 0, 0);
        QCoreApplication::processEvents();
        const QSize viewport = scroller->viewport()->size();
        const QRect visible = VisibleOnScreen(*control);
        QVERIFY2(visible.width() >= std::min(place.width(), viewport.width()) &&
                     visible.height() >= std::min(place.height(), viewport.height()),
                 qPrintable(QStringLiteral("%1: %2x%3 of %4x%5 shown, viewport %6x%7")
                                .arg(control->objectName())
                                .arg(visible.width())
                                .arg(visible.height())
                                .arg(place.width())
                                .arg(place.height())
                                .arg(viewport.width())
                                .arg(viewport.height())));
    }
}

} // namespace

// Questions are answered No and kept; the first-use dialogs of a new profile are confirmed.
void TestDiaryWalk::initTestCase() {
    setenv("MEALWISE_DIARY", QFile::encodeName(TestPath(QStringLiteral("diary"))).constData(), 1);
    QVERIFY(QFile::remove(ProfilePath()));
    connect(&m_answers, &QTimer::timeout, this, [this] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            m_questions.append(box->text());
            box->done(QMessageBox::No);
        } else if (modal) {
            QMetaObject::invokeMethod(modal, "accept");
        }
    });
    m_answers.start(50);
}

void TestDiaryWalk::NewUserRecordsTodayAndFindsItInTheDiary() {
    App().InitInstance({});
    QVERIFY(QTest::qWaitForWindowExposed(&Frame()));
    QTRY_VERIFY_WITH_TIMEOUT(HasControls(Frame().GetActiveDayWindow()) &&
                                 !QApplication::activeModalWidget(),
                             10000);
    const QString today = LongDateText(LocalToday());
    QCOMPARE(Frame().GetActiveDayWindow()->GetTitle(), today);

    ClickFood(0);
    ClickFood(1);
    auto* meals = ActiveView().findChild<QComboBox*>(QStringLiteral("mealCombo"));
    meals->setCurrentIndex(2);
    ClickFood(2);
    QCOMPARE(Frame().GetActiveDayWindow()->GetDocument().GetMeal(0).GetSize(), 2);
    QCOMPARE(Frame().GetActiveDayWindow()->GetDocument().GetMeal(2).GetSize(), 1);
    SaveScreen(QStringLiteral("today"));

    Trigger(ID_DIARY_PREVIOUS_DAY);
    QCOMPARE(Frame().GetActiveDayWindow()->GetTitle(), LongDateText(AddDays(LocalToday(), -1)));
    QTRY_VERIFY(HasControls(Frame().GetActiveDayWindow()));
    Trigger(ID_DIARY_NEXT_DAY);
    QCOMPARE(Frame().GetActiveDayWindow()->GetTitle(), today);
    QTRY_VERIFY(HasControls(Frame().GetActiveDayWindow()));
    DeleteClosedWindows();
    QCOMPARE(Frame().GetDayWindows().size(), 1);
    QCOMPARE(Frame().GetActiveDayWindow()->GetDocument().GetMeal(0).GetSize(), 2);

    // The chart has today's three entries, and stays above the frame after a click in the day.
    Trigger(ID_TRENDS);
    CTrendsWindow* trends = App().GetTrendsWindow();
    QVERIFY(trends && QTest::qWaitForWindowExposed(trends));
    const auto& days = trends->GetSeries().days;
    QVERIFY(std::any_of(days.begin(), days.end(), [](const CDiaryDay& day) {
        return day.date == LocalToday() && day.nEntries == 3;
    }));
    auto* mealList = ActiveView().findChild<CFoodListBox*>(QStringLiteral("mealList"));
    QTest::mouseClick(mealList->viewport(), Qt::LeftButton, {}, mealList->GetLineRect(0).center());
    QTest::qWait(300);
    const QPoint middle = trends->mapToGlobal(trends->rect().center());
    QCOMPARE(QGuiApplication::topLevelAt(middle), trends->windowHandle());
    SaveScreen(QStringLiteral("trends"));

    Trigger(ID_APP_EXIT);
    QVERIFY(!Frame().isVisible());
    QCOMPARE(m_questions, QStringList());
    for (const QWidget* window : QApplication::topLevelWidgets())
        QVERIFY2(!window->isVisible(), qPrintable(window->objectName()));
    CPlnDoc doc;
    QVERIFY(LoadDayFile(QFile::encodeName(DiaryFile(LocalToday())).toStdString(), doc).bOk);
    QCOMPARE(doc.GetMeal(0).GetSize() + doc.GetMeal(2).GetSize(), 3);
}

// The main window restored to 900x560, and three days cascaded in it.
void TestDiaryWalk::EveryControlIsReachedRestoredAndCascaded() {
    App().InitInstance({});
    QVERIFY(QTest::qWaitForWindowExposed(&Frame()));
    QTRY_VERIFY_WITH_TIMEOUT(HasControls(Frame().GetActiveDayWindow()), 10000);
    Frame().showNormal();
    Frame().resize(900, 560);
    QTest::qWait(500);
    SaveScreen(QStringLiteral("restored"));
    CheckEveryControlIsReached(*Frame().GetActiveDayWindow());

    Trigger(ID_FILE_NEW);
    Trigger(ID_FILE_NEW);
    QTRY_VERIFY_WITH_TIMEOUT(HasControls(Frame().GetActiveDayWindow()), 10000);
    Trigger(ID_WINDOW_CASCADE);
    QTest::qWait(300);
    SaveScreen(QStringLiteral("cascade"));
    const QList<CChildFrame*> days = Frame().GetDayWindows();
    QCOMPARE(days.size(), 3);
    for (CChildFrame* day : days) {
        Frame().GetMdiArea().setActiveSubWindow(day);
        QTest::qWait(100);
        CheckEveryControlIsReached(*day);
    }
    QCOMPARE(m_questions, QStringList());
    m_answers.stop();
}

MEALWISE_SHELL_TEST_MAIN(TestDiaryWalk)
#include "TestDiaryWalk.moc"
