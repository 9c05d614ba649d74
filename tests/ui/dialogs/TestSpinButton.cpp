// SPDX-License-Identifier: MIT
#include "ui/dialogs/SpinArrow.h"
#include "ui/dialogs/SpinButton.h"

#include <QAccessible>
#include <QSignalSpy>
#include <QTest>

// Drives a spin button by mouse on its two arrows, by keys and by named properties, and counts the
// spinUp and spinDown signals with spies. Every test builds its own control, so nothing carries
// over between them. The repeat test depends on real time and on the control's own first pause,
// FIRST_REPEAT_MS.
class TestSpinButton : public QObject {
    Q_OBJECT

private slots:
    void PressSpinsOnceThenRepeatsWhileHeld();
    void ArrowsAndKeysFollowTheOrientation_data();
    void ArrowsAndKeysFollowTheOrientation();
    void PropertiesAreSetByNameAndUnknownOnesDropped();
};

void TestSpinButton::PressSpinsOnceThenRepeatsWhileHeld() {
    CSpinButton spin;
    // A short interval of 50 ms keeps the wait for repeats brief.
    QVERIFY(spin.SetProperty(QStringLiteral("Delay"), 50));
    spin.resize(30, 30);
    spin.show();
    QSignalSpy up(&spin, &CSpinButton::spinUp);
    QSignalSpy down(&spin, &CSpinButton::spinDown);

    QTest::mousePress(spin.GetUpArrow(), Qt::LeftButton);
    QCOMPARE(up.count(), 1);
    // Held less than the first pause: still one step, so that a click is never two.
    QTest::qWait(CSpinButton::FIRST_REPEAT_MS - 150);
    QCOMPARE(up.count(), 1);
    // One step comes from the press, one after the first pause, and two more at 50 ms each, so
    // four arrive well within the limit.
    QTRY_VERIFY_WITH_TIMEOUT(up.count() >= 4, 2000);
    QTest::mouseRelease(spin.GetUpArrow(), Qt::LeftButton);
    const qsizetype held = up.count();
    // Four repeat intervals: a timer that survived the release would have added steps by now.
    QTest::qWait(200);
    QCOMPARE(up.count(), held);
    QCOMPARE(down.count(), 0);

    QTest::mouseClick(spin.GetDownArrow(), Qt::LeftButton);
    QCOMPARE(down.count(), 1);
    QCOMPARE(up.count(), held);
}

void TestSpinButton::ArrowsAndKeysFollowTheOrientation_data() {
    QTest::addColumn<int>("orientation");
    QTest::addColumn<QPoint>("upArrowFromDownArrow");
    // Screen y grows downwards, so -1 means that the up arrow lies above the down arrow.
    QTest::newRow("vertical") << 0 << QPoint(0, -1);
    QTest::newRow("horizontal") << 1 << QPoint(1, 0);
}

void TestSpinButton::ArrowsAndKeysFollowTheOrientation() {
    QFETCH(int, orientation);
    QFETCH(QPoint, upArrowFromDownArrow);
    CSpinButton spin;
    QVERIFY(spin.SetProperty(QStringLiteral("SpinOrientation"), orientation));
    spin.resize(40, 40);
    spin.show();
    // Only the sign of the distance between the centres is compared, so the arrows' exact size and
    // spacing do not matter.
    const QPoint offset =
        spin.GetUpArrow()->geometry().center() - spin.GetDownArrow()->geometry().center();
    QCOMPARE(QPoint(offset.x() > 0   ? 1
                    : offset.x() < 0 ? -1
                                     : 0,
                    offset.y() > 0   ? 1
                    : offset.y() < 0 ? -1
                                     : 0),
             upArrowFromDownArrow);
    QVERIFY(!spin.GetUpArrow()->geometry().intersects(spin.GetDownArrow()->geometry()));

    QSignalSpy up(&spin, &CSpinButton::spinUp);
    QSignalSpy down(&spin, &CSpinButton::spinDown);
    // Both rows expect the same counts: Up and Right step up, Down and Left step down, whichever
    // way the arrows are laid out. The letter A below must count for neither.
    for (Qt::Key key : {Qt::Key_Up, Qt::Key_Right, Qt::Key_Up})
        QTest::keyClick(&spin, key);
    for (Qt::Key key : {Qt::Key_Down, Qt::Key_Left})
        QTest::keyClick(&spin, key);
    QTest::keyClick(&spin, Qt::Key_A);
    QCOMPARE(up.count(), 3);
    QCOMPARE(down.count(), 2);

    QCOMPARE(spin.focusPolicy(), Qt::StrongFocus);
    QCOMPARE(QAccessible::queryAccessibleInterface(spin.GetUpArrow())->text(QAccessible::Name),
             QStringLiteral("Step up"));
    QCOMPARE(QAccessible::queryAccessibleInterface(spin.GetDownArrow())->text(QAccessible::Name),
             QStringLiteral("Step down"));
}

void TestSpinButton::PropertiesAreSetByNameAndUnknownOnesDropped() {
    CSpinButton spin;
    // Lower case here and "Delay" elsewhere reach the same property, so names match regardless of
    // case.
    QVERIFY(spin.SetProperty(QStringLiteral("delay"), 150));
    // This value reads the same from either end, so it cannot show the byte order; the next colour
    // does.
    QVERIFY(spin.SetProperty(QStringLiteral("ForeColor"), 0xFF00FF));
    QVERIFY(spin.SetProperty(QStringLiteral("BorderThickness"), 1));
    QVERIFY(spin.SetProperty(QStringLiteral("TdThickness"), 2));
    QCOMPARE(spin.GetDelay(), 150);
    QCOMPARE(spin.GetUpArrow()->autoRepeatInterval(), 150);
    // 150 ms is shorter than the first pause, which therefore stays as it was.
    QCOMPARE(spin.GetUpArrow()->autoRepeatDelay(), CSpinButton::FIRST_REPEAT_MS);
    QCOMPARE(spin.GetForeColor(), QColor(255, 0, 255));
    // Red is the low byte of the value.
    QVERIFY(spin.SetProperty(QStringLiteral("ForeColor"), 0x0000FF));
    QCOMPARE(spin.GetForeColor(), QColor(255, 0, 0));
    QCOMPARE(spin.GetBorderThickness(), 1);
    QCOMPARE(spin.GetBevelThickness(), 2);

    // An unknown name is refused, and so are known names with a value out of range. The getters
    // below confirm that a refused call changes nothing.
    QVERIFY(!spin.SetProperty(QStringLiteral("Value"), 3));
    QVERIFY(!spin.SetProperty(QStringLiteral("Delay"), 0));
    QVERIFY(!spin.SetProperty(QStringLiteral("SpinOrientation"), 2));
    QVERIFY(!spin.SetProperty(QStringLiteral("ForeColor"), -1));
    QCOMPARE(spin.GetDelay(), 150);
    QCOMPARE(spin.GetOrientation(), Qt::Vertical);
    QCOMPARE(spin.GetForeColor(), QColor(255, 0, 0));

    // A delay longer than the first pause makes the first pause as long.
    QVERIFY(spin.SetProperty(QStringLiteral("Delay"), 700));
    QCOMPARE(spin.GetUpArrow()->autoRepeatDelay(), 700);
}

QTEST_MAIN(TestSpinButton)
#include "TestSpinButton.moc"
