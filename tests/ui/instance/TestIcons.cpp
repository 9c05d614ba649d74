// SPDX-License-Identifier: MIT
#include "ui/qt/Images.h"

#include <QImage>
#include <QTest>

// The icons are hand-written XPM text: a slip in a colour line or a row of the wrong width makes
// Qt refuse the whole image, which nothing else would notice until a desktop showed a blank.
class TestIcons : public QObject {
    Q_OBJECT

private slots:
    void loadsAtItsSizeWithAClearBackground_data();
    void loadsAtItsSizeWithAClearBackground();
};

void TestIcons::loadsAtItsSizeWithAClearBackground_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("size");
    for (const int size : {16, 32, 48}) {
        for (const char* icon : {"mealwise", "day"}) {
            const QString name =
                QStringLiteral("icons/%1-%2.xpm").arg(QLatin1StringView(icon)).arg(size);
            QTest::newRow(qPrintable(name)) << name << size;
        }
    }
}

void TestIcons::loadsAtItsSizeWithAClearBackground() {
    QFETCH(QString, name);
    QFETCH(int, size);

    const QImage image = LoadImage(name).toImage();
    QCOMPARE(image.size(), QSize(size, size));
    QVERIFY(image.hasAlphaChannel());
    QCOMPARE(qAlpha(image.pixel(0, size - 1)), 0);
    QCOMPARE(qAlpha(image.pixel(size / 2, size / 2)), 255);
}

QTEST_MAIN(TestIcons)
#include "TestIcons.moc"
