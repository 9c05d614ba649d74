// SPDX-License-Identifier: MIT
#include "support/DialogTest.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/dialogs/SplashDlg.h"

#include <QPointer>
#include <QSignalSpy>
#include <QVBoxLayout>

// Shows the startup splash over a small frame and checks what makes it go: a key press, any of
// three mouse buttons, or the end of its time. The press must still reach the widget it was meant
// for. The splash deletes itself, so the tests watch it through a QPointer, which turns null at
// that moment.
class TestSplashDlg : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void KeyPressRemovesItAndStillTypes();
    void MouseButtonPressRemovesItAndStillActs_data();
    void MouseButtonPressRemovesItAndStillActs();
    void GoesAtTheFirstIdleMomentAfterItsTime();
    void ReadsCleanly();

private:
    // Owns the two widgets below through Qt's parent link, so their pointers are valid only from
    // init to cleanup.
    std::unique_ptr<QWidget> m_pFrame;
    QLineEdit* m_pField = nullptr;
    QPushButton* m_pButton = nullptr;
};

void TestSplashDlg::initTestCase() {
    PrepareTestFolder();
}

// A stand-in for the main frame, with a field that has the focus and a button.
void TestSplashDlg::init() {
    m_pFrame = std::make_unique<QWidget>();
    auto* layout = new QVBoxLayout(m_pFrame.get());
    m_pField = new QLineEdit;
    m_pButton = new QPushButton(QStringLiteral("Act"));
    // Adding a widget to the frame's layout also makes the frame its parent, which is why neither
    // is deleted by hand.
    layout->addWidget(m_pField);
    layout->addWidget(m_pButton);
    m_pFrame->resize(600, 400);
    m_pFrame->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_pFrame.get()));
    m_pField->setFocus();
}

void TestSplashDlg::cleanup() {
    m_pFrame.reset();
}

void TestSplashDlg::KeyPressRemovesItAndStillTypes() {
    QPointer<CSplashDlg> splash = ShowStartupSplash(m_pFrame.get());
    QVERIFY(splash->isVisible());
    QTest::keyClick(m_pField, Qt::Key_A);
    // Straight after the key the splash may be hidden or already deleted; either will do. The next
    // line runs the event loop until the deletion has happened.
    QVERIFY(!splash || !splash->isVisible());
    QTRY_VERIFY(splash.isNull());
    QCOMPARE(m_pField->text(), QStringLiteral("a"));
}

void TestSplashDlg::MouseButtonPressRemovesItAndStillActs_data() {
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<int>("clicks");
    QTest::newRow("left") << Qt::LeftButton << 1;
    // A push button emits clicked for the left button only, so no click is expected here although
    // the splash must still go.
    QTest::newRow("right") << Qt::RightButton << 0;
    QTest::newRow("middle") << Qt::MiddleButton << 0;
}

void TestSplashDlg::MouseButtonPressRemovesItAndStillActs() {
    QFETCH(Qt::MouseButton, button);
    QPointer<CSplashDlg> splash = ShowStartupSplash(m_pFrame.get());
    QSignalSpy clicked(m_pButton, &QPushButton::clicked);
    QTest::mouseClick(m_pButton, button);
    QTRY_VERIFY(splash.isNull());
    // The cast matches the column's type, as QTEST compares values of one type.
    QTEST(int(clicked.count()), "clicks");
}

void TestSplashDlg::GoesAtTheFirstIdleMomentAfterItsTime() {
    QPointer<CSplashDlg> splash = ShowStartupSplash(m_pFrame.get());
    // Half a second before its time is up the splash must still be there; after that it has 3
    // seconds to go.
    QTest::qWait(CSplashDlg::SHOW_MS - 500);
    QVERIFY(splash && splash->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(splash.isNull(), 3000);
}

void TestSplashDlg::ReadsCleanly() {
    CSplashDlg splash(m_pFrame.get());
    splash.show();
    const QStringList problems = LayoutProblems(splash);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("; "))));
    SaveShot(splash, QStringLiteral("splash"));
}

QTEST_MAIN(TestSplashDlg)
#include "TestSplashDlg.moc"
