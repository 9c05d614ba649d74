// SPDX-License-Identifier: MIT
#include "support/ShellTest.h"

#include "ui/app/ChildFrame.h"
#include "ui/command/CommandIds.h"
#include "ui/app/MainStatusBar.h"
#include "ui/find/FindFoodWindow.h"
#include "ui/qt/QtSurface.h"
#include "ui/view/FoodListBox.h"
#include "ui/view/PlnView.h"
#include "ui/view/ViewLayout.h"
#include "ui/view/ViewState.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QSet>
#include <QStyle>
#include <QTimer>

// The program as a person starts it on a desktop: run by UnderWindowManager.sh on a real X
// server, under a window manager or without one, with MEALWISE_DESKTOP_START saying how it is
// started: "new" (no file: a new day), "day" (a day file on the command line) or "empty" ("-e",
// then File > New). Everything is read from the running program's widgets. With
// MEALWISE_SCREENSHOTS naming a folder, the screen is saved there as PNG at each step.
class TestDesktop : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void PanelLiesInsideTheDayAboveTheStatusBar();
    void ControlsSitWhereTheLayoutPutsThemForTheClientArea();
    void TypingIntoADialogFieldReplacesItsValue();
    void FindFoodTakesTheKeysAndEatsIntoTheDay();
    void CascadeLeavesDaysToWorkIn();
};

namespace {

QString StartKind() {
    return qEnvironmentVariable("MEALWISE_DESKTOP_START", QStringLiteral("new"));
}

void SaveScreen(const QString& step) {
    const QString folder = qEnvironmentVariable("MEALWISE_SCREENSHOTS");
    if (folder.isEmpty())
        return;
    QCoreApplication::processEvents();
    const QSize size = QGuiApplication::primaryScreen()->size();
    const QString name = QStringLiteral("%1/%2-%3x%4-%5.png")
                             .arg(folder, StartKind())
                             .arg(size.width())
                             .arg(size.height())
                             .arg(step);
    QVERIFY(QGuiApplication::primaryScreen()->grabWindow(0).save(name));
}

CPlnView& ActiveView() {
    return Frame().GetActiveDayWindow()->GetView();
}

bool HasControls(const CChildFrame* day) {
    return day && day->GetView().findChild<CFoodListBox*>(QStringLiteral("mealList"));
}

// Where the view's area lies on the screen, as far as it can be seen inside its day window.
QRect VisibleOnScreen(const QWidget& widget) {
    QRect visible(widget.mapToGlobal(QPoint()), widget.size());
    for (const QWidget* w = widget.parentWidget(); w;
         w = w->isWindow() ? nullptr : w->parentWidget())
        visible &= QRect(w->mapToGlobal(QPoint()), w->size());
    return visible;
}

QList<QRect> PanelRows(const CPanelLayout& panel) {
    QList<QRect> rows;
    for (int row = 0; row < PANEL_ROW_COUNT; ++row) {
        rows << ToQRect(panel.labelRect[row]) << ToQRect(panel.intakeBarRect[row])
             << ToQRect(panel.unitRect[row]);
        for (const CRect& value : panel.valueRect[row])
            rows << ToQRect(value);
    }
    return rows;
}

int ColourCount(const QImage& image) {
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            colours.insert(image.pixel(x, y));
    }
    return static_cast<int>(colours.size());
}

} // namespace

void TestDesktop::initTestCase() {
    const QString kind = StartKind();
    QStringList arguments;
    if (kind == QStringLiteral("day")) {
        const QString day = TestPath(QStringLiteral("day.mw4"));
        WriteTestFile(day, QByteArray(12, '\0'));
        arguments << day;
    } else if (kind == QStringLiteral("empty")) {
        arguments << QStringLiteral("-e");
    }
    App().InitInstance(arguments);
    QVERIFY(QTest::qWaitForWindowExposed(&Frame()));
    if (kind == QStringLiteral("empty")) {
        QTest::qWait(200);
        Trigger(ID_FILE_NEW);
    }
    QTRY_VERIFY_WITH_TIMEOUT(HasControls(Frame().GetActiveDayWindow()), 5000);
    // Some foods, the fatty last, so that every row of the panel shows values and bars.
    ActiveView().GetEditor().AddFood(0, 244);
    ActiveView().GetEditor().AddFood(8, 300);
    ActiveView().update();
    QTest::qWait(100);
    SaveScreen(QStringLiteral("day"));
}

void TestDesktop::PanelLiesInsideTheDayAboveTheStatusBar() {
    const CPlnView& view = ActiveView();
    const CPanelLayout& panel = ViewState().GetViewLayout()->panel;
    const QRect shown = VisibleOnScreen(view);
    const QRect panelOnScreen(view.mapToGlobal(ToQRect(panel.panel).topLeft()),
                              ToQRect(panel.panel).size());
    const QWidget& statusBar = Frame().GetStatusBar();
    const int statusTop = statusBar.mapToGlobal(QPoint()).y();
    qInfo("screen %dx%d, day client %dx%d, panel bottom %d, status bar top %d",
          QGuiApplication::primaryScreen()->size().width(),
          QGuiApplication::primaryScreen()->size().height(), view.width(), view.height(),
          panelOnScreen.bottom(), statusTop);
    QVERIFY2(panelOnScreen.bottom() < statusTop, "the panel runs under the status bar");
    QVERIFY(shown.contains(panelOnScreen));
    for (const QRect& row : PanelRows(panel))
        QVERIFY(view.rect().contains(row));
    // What the screen shows there: the nutrient names in their box, not the day's background.
    const QRect names(view.mapToGlobal(ToQRect(panel.columnBox[0]).topLeft()),
                      ToQRect(panel.columnBox[0]).size());
    const QImage drawn = QGuiApplication::primaryScreen()
                             ->grabWindow(0, names.x(), names.y(), names.width(), names.height())
                             .toImage();
    QVERIFY(ColourCount(drawn) > 2);
}

// The layout is the one computed from the client area the day shows now, not an earlier one.
void TestDesktop::ControlsSitWhereTheLayoutPutsThemForTheClientArea() {
    CPlnView& view = ActiveView();
    const CFontMetrics metrics = GetQtFontMetrics(view.font());
    const int icon = view.style()->pixelMetric(QStyle::PM_LargeIconSize, nullptr, &view);
    const CViewLayout expected =
        ComputeViewLayout(CRect{0, 0, view.width(), view.height()},
                          metrics.nHeight + metrics.nExternalLeading, metrics.nAverageCharWidth,
                          {icon, icon}, ClassifyScreen(view.screen()->geometry().height()));
    const CViewLayout& layout = *ViewState().GetViewLayout();
    QCOMPARE(ToQRect(layout.panel.panel), ToQRect(expected.panel.panel));
    QCOMPARE(ToQRect(layout.mealList), ToQRect(expected.mealList));
    QCOMPARE(ToQRect(layout.foodList), ToQRect(expected.foodList));
    QCOMPARE(ToQRect(layout.amountEdit), ToQRect(expected.amountEdit));
    QCOMPARE(view.findChild<QWidget*>(QStringLiteral("mealList"))->geometry(),
             ToQRect(expected.mealList));
    QCOMPARE(view.findChild<QWidget*>(QStringLiteral("foodList"))->geometry(),
             ToQRect(expected.foodList));
    QCOMPARE(view.findChild<QWidget*>(QStringLiteral("eatButton"))->geometry(),
             ToQRect(expected.eatButton));
}

// "Mealwise Options" opens with its field focused by the window manager's activation.
void TestDesktop::TypingIntoADialogFieldReplacesItsValue() {
    QString typed;
    QTimer::singleShot(0, this, [&typed] {
        QTRY_VERIFY_WITH_TIMEOUT(qobject_cast<QLineEdit*>(QApplication::focusWidget()), 5000);
        auto* field = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        QTest::keyClicks(field, QStringLiteral("2000"));
        typed = field->text();
        SaveScreen(QStringLiteral("dialog"));
        QTest::keyClick(field->window(), Qt::Key_Escape);
    });
    Trigger(ID_MEALWISE_OPTIONS);
    QCOMPARE(typed, QStringLiteral("2000"));
}

// Under a window manager the window must come up on the screen, active, with the keys in its
// field, and Enter must eat into the day behind it.
void TestDesktop::FindFoodTakesTheKeysAndEatsIntoTheDay() {
    Trigger(ID_FIND_ANY_FOOD);
    CFindFoodWindow* window = Frame().GetFindFoodWindow();
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), window, 5000);
    auto* field = window->findChild<QLineEdit*>(QStringLiteral("findFoodField"));
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), field, 5000);
    QVERIFY(window->screen()->availableGeometry().contains(window->frameGeometry()));
    const int entries = ActiveView().GetEditor().GetDocument().GetEntryCount();
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("chedar chese"));
    QTest::qWait(100);
    SaveScreen(QStringLiteral("find-food"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(ActiveView().GetEditor().GetDocument().GetEntryCount(), entries + 1);
    QVERIFY(window->isVisible());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTRY_VERIFY(!window->isVisible());
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), &Frame(), 5000);
    QVERIFY(ActiveView().GetEditor().Undo());
}

void TestDesktop::CascadeLeavesDaysToWorkIn() {
    Trigger(ID_FILE_NEW);
    Trigger(ID_FILE_NEW);
    Trigger(ID_WINDOW_CASCADE);
    QTest::qWait(100);
    SaveScreen(QStringLiteral("cascade"));
    const QRect area = Frame().GetMdiArea().viewport()->rect();
    for (const QMdiSubWindow* day : Frame().GetMdiArea().subWindowList()) {
        QVERIFY(day->isVisible() && !day->isMinimized() && !day->isMaximized());
        QVERIFY(day->width() * 3 >= area.width() * 2);
        QVERIFY(day->height() * 3 >= area.height() * 2);
        QVERIFY(area.contains(day->geometry()));
    }
}

MEALWISE_SHELL_TEST_MAIN(TestDesktop)
#include "TestDesktop.moc"
