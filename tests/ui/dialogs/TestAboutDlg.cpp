// SPDX-License-Identifier: MIT
#include "support/DialogTest.h"
#include "ui/dialogs/AboutDlg.h"
#include "ui/dialogs/IconButton.h"
#include "ui/qt/Images.h"

#include <QImage>

// Checks the About dialog with system values handed to it and with those it reads itself, then the
// parser behind the memory figure and, pixel by pixel, the icon button. An empty optional stands
// for a query that failed, and the dialog has to put words in its place. Two of the tests run once
// for each row of their _data partner. Those rows travel through QVariant, so the optional type
// has to be declared to Qt here, before its first use as a column.
Q_DECLARE_METATYPE(std::optional<uint64_t>)

class TestAboutDlg : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void ShowsTheProgramAndTheSystemValues_data();
    void ShowsTheProgramAndTheSystemValues();
    void ReadsThisSystem();
    void MemAvailableIsReadFromItsOwnLine_data();
    void MemAvailableIsReadFromItsOwnLine();
    void IconButtonDrawsTheIconDoubledInAShadowedFrame();
    void ReadsCleanly();
};

namespace {

// Shifted as a 64-bit number, so that products such as 5 * 1024 * GIB stay in 64 bits too.
constexpr uint64_t GIB = uint64_t{1} << 30;

} // namespace

void TestAboutDlg::initTestCase() {
    PrepareTestFolder();
}

void TestAboutDlg::ShowsTheProgramAndTheSystemValues_data() {
    QTest::addColumn<std::optional<uint64_t>>("memory");
    QTest::addColumn<bool>("coprocessor");
    QTest::addColumn<std::optional<uint64_t>>("disk");
    // The three labels joined by bars: memory, coprocessor, disk. Bytes are shown as whole KB,
    // rounded down: 5 TiB + 1023 bytes gives 5368709120 KB and the odd 1023 bytes vanish.
    QTest::addColumn<QString>("texts");
    // Sizes past 4 GiB would wrap in 32 bits: 5 TiB would read as 0 KB.
    QTest::newRow("large sizes") << std::optional<uint64_t>(8 * GIB) << true
                                 << std::optional<uint64_t>(5 * 1024 * GIB + 1023)
                                 << "8388608 KB Free|Present|5368709120 KB Free";
    QTest::newRow("queries failed")
        << std::optional<uint64_t>() << false << std::optional<uint64_t>()
        << "Unavailable|Not present|Unavailable";
}

void TestAboutDlg::ShowsTheProgramAndTheSystemValues() {
    QFETCH(std::optional<uint64_t>, memory);
    QFETCH(bool, coprocessor);
    QFETCH(std::optional<uint64_t>, disk);
    CAboutDlg dialog(nullptr, {memory, coprocessor, disk});
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Mealwise Calorie Counter"));
    QCOMPARE(Text(dialog, "productText"), QStringLiteral("Calorie Counter for Linux"));
    QTEST(QStringList({Text(dialog, "memoryText"), Text(dialog, "coprocessorText"),
                       Text(dialog, "diskText")})
              .join(QLatin1Char('|')),
          "texts");
}

void TestAboutDlg::ReadsThisSystem() {
    CAboutDlg dialog(nullptr);
    // The amounts differ from machine to machine, so only the ending is checked. It still tells a
    // figure from "Unavailable".
    for (const char* name : {"memoryText", "diskText"})
        QVERIFY2(Text(dialog, name).endsWith(QStringLiteral(" KB Free")), name);
#if defined(__x86_64__)
    // Every x86-64 processor has a floating-point unit; for other processors nothing is claimed.
    QCOMPARE(Text(dialog, "coprocessorText"), QStringLiteral("Present"));
#endif
}

void TestAboutDlg::MemAvailableIsReadFromItsOwnLine_data() {
    QTest::addColumn<QByteArray>("meminfo");
    QTest::addColumn<std::optional<uint64_t>>("bytes");
    QTest::newRow("kernel text") << QByteArray("MemTotal:       16318092 kB\n"
                                               "MemFree:          443548 kB\n"
                                               "MemAvailable:    9811796 kB\n")
                                 << std::optional<uint64_t>(uint64_t{9811796} * 1024);
    // The name has to be found at the very start of the text too, with no line break before it.
    QTest::newRow("first line") << QByteArray("MemAvailable: 1 kB\n")
                                << std::optional<uint64_t>(1024);
    // A plain search for the name would hit inside this one and return 5120.
    QTest::newRow("only inside another name")
        << QByteArray("XMemAvailable: 5 kB\n") << std::optional<uint64_t>();
    // A line without digits gives no value, not a value of 0.
    QTest::newRow("no number") << QByteArray("MemAvailable: kB\n") << std::optional<uint64_t>();
    QTest::newRow("missing") << QByteArray("MemTotal: 100 kB\n") << std::optional<uint64_t>();
}

void TestAboutDlg::MemAvailableIsReadFromItsOwnLine() {
    QFETCH(QByteArray, meminfo);
    QTEST(ParseMemAvailable(std::string_view(meminfo.constData(), meminfo.size())), "bytes");
}

// The icon is enlarged pixel for pixel into the frame, 2 pixels in from its corner.
void TestAboutDlg::IconButtonDrawsTheIconDoubledInAShadowedFrame() {
    QWidget parent;
    // The white ground shows which pixels the button leaves undrawn.
    parent.setAutoFillBackground(true);
    QPalette palette = parent.palette();
    palette.setColor(QPalette::Window, Qt::white);
    parent.setPalette(palette);
    CIconButton button(&parent);
    // The doubled icon takes 64 pixels; the rest is for the frame and its shadow.
    QCOMPARE(button.size(), QSize(72, 72));
    parent.resize(100, 100);
    const QImage picture = parent.grab().toImage();
    const QImage icon = LoadImage(QStringLiteral("icons/mealwise-32.xpm")).toImage();
    QVERIFY(!icon.isNull());

    // The black frame runs from 0 to 67 and the grey shadow lies beyond it, right and below. The
    // shadow starts lower than the frame, so (70, 1) stays white.
    QCOMPARE(picture.pixelColor(0, 0), QColor(Qt::black));
    QCOMPARE(picture.pixelColor(67, 30), QColor(Qt::black));
    QCOMPARE(picture.pixelColor(70, 30), QColor(Qt::darkGray));
    QCOMPARE(picture.pixelColor(30, 70), QColor(Qt::darkGray));
    QCOMPARE(picture.pixelColor(70, 1), QColor(Qt::white));
    int opaque = 0;
    for (int y = 0; y < icon.height(); ++y) {
        for (int x = 0; x < icon.width(); ++x) {
            const QColor expected = icon.pixelColor(x, y);
            // Where the icon is not fully opaque the button's face shows through, so there is no
            // exact colour to expect.
            if (expected.alpha() != 255)
                continue;
            ++opaque;
            // Each icon pixel becomes a 2 by 2 block, checked at two opposite corners. Column 31
            // lands on 64 and 65.
            for (const QPoint& at : {QPoint(2 + 2 * x, 2 + 2 * y), QPoint(3 + 2 * x, 3 + 2 * y)})
                QCOMPARE(picture.pixelColor(at), expected);
        }
    }
    // Without this the test would pass on an icon whose pixels were all skipped.
    QVERIFY(opaque > 0);
}

void TestAboutDlg::ReadsCleanly() {
    // Big sizes make long texts: 64 TiB reads as 68719476736 KB, which has to fit its label.
    CAboutDlg dialog(nullptr, {std::optional<uint64_t>(512 * GIB), true,
                               std::optional<uint64_t>(64 * 1024 * GIB)});
    // Until the dialog is first shown its controls count as hidden, and LayoutProblems would skip
    // them all and find nothing.
    dialog.show();
    const QStringList problems = LayoutProblems(dialog);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("; "))));
    SaveShot(dialog, QStringLiteral("about"));
}

QTEST_MAIN(TestAboutDlg)
#include "TestAboutDlg.moc"
