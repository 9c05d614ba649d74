// SPDX-License-Identifier: MIT
#include "ui/qt/QtSurface.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QTest>

// Each test draws through a CQtSurface onto a small image and then reads the pixels or the
// measurements back, so no window is needed.
class TestQtSurface : public QObject {
    Q_OBJECT

private slots:
    void init();
    void FramesLieOnTheRectanglesOwnEdgePixels();
    void FillsCoverExactlyTheRectangle();
    void LinesStopBeforeTheirEndPixel_data();
    void LinesStopBeforeTheirEndPixel();
    void MetricsComeFromTheFont();
    void WrappedTextIsMeasuredAsItIsDrawn();
    void OpaqueTextFillsBehindTheTextOnly();
    void FontVariantsDeriveFromTheOneFont();

private:
    // Pixels of the image that are not white, as a set of points.
    QList<QPoint> Painted() const;

    // Replaced before each test and data row. White counts as untouched, so a test has to draw in
    // some other colour.
    QImage m_image;
};

void TestQtSurface::init() {
    // This format stores plain opaque colours, so pixels can be compared directly with qRgb()
    // values.
    m_image = QImage(60, 40, QImage::Format_RGB32);
    m_image.fill(Qt::white);
}

// Scans row by row from the top, so first() is the leftmost pixel of the highest painted row and
// last() the rightmost of the lowest.
QList<QPoint> TestQtSurface::Painted() const {
    QList<QPoint> points;
    for (int y = 0; y < m_image.height(); ++y) {
        for (int x = 0; x < m_image.width(); ++x) {
            if (m_image.pixel(x, y) != qRgb(255, 255, 255))
                points.append(QPoint(x, y));
        }
    }
    return points;
}

void TestQtSurface::FramesLieOnTheRectanglesOwnEdgePixels() {
    {
        // The inner block ends the painter before the image is read.
        QPainter painter(&m_image);
        CQtSurface surface(painter, QFont());
        // Right and bottom lie just outside the rectangle, so it covers x 10 to 19 and y 5 to 8.
        surface.FrameRect({10, 5, 20, 9}, COLOR_BLUE);
    }
    const QList<QPoint> painted = Painted();
    // Two edges of 10 pixels, plus the 2 rows between them with one pixel at either side, make 24.
    QCOMPARE(painted.size(), 2 * 10 + 2 * 2);
    for (const QPoint& p : painted) {
        QVERIFY(p.x() == 10 || p.x() == 19 || p.y() == 5 || p.y() == 8);
        QCOMPARE(m_image.pixel(p), qRgb(0, 0, 255));
    }
}

void TestQtSurface::FillsCoverExactlyTheRectangle() {
    {
        QPainter painter(&m_image);
        CQtSurface surface(painter, QFont());
        surface.FillRect({3, 4, 7, 6}, COLOR_RED);
        // Left equals right, so this rectangle has no width and must add no pixel.
        surface.FillRect({30, 30, 30, 35}, COLOR_RED);
    }
    const QList<QPoint> painted = Painted();
    // 7 - 3 = 4 columns by 6 - 4 = 2 rows.
    QCOMPARE(painted.size(), 8);
    QCOMPARE(painted.first(), QPoint(3, 4));
    QCOMPARE(painted.last(), QPoint(6, 5));
}

void TestQtSurface::LinesStopBeforeTheirEndPixel_data() {
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<QPoint>("last");
    // The start pixel is painted and the end pixel is not, whatever the direction. From x 5 to 15
    // this gives 5 to 14; the other way round it gives 15 down to 6.
    QTest::newRow("rightwards") << QPoint(5, 5) << QPoint(15, 5) << 10 << QPoint(14, 5);
    QTest::newRow("leftwards") << QPoint(15, 5) << QPoint(5, 5) << 10 << QPoint(6, 5);
    QTest::newRow("downwards") << QPoint(5, 5) << QPoint(5, 9) << 4 << QPoint(5, 8);
    QTest::newRow("upwards") << QPoint(5, 9) << QPoint(5, 5) << 4 << QPoint(5, 6);
    QTest::newRow("diagonal") << QPoint(2, 2) << QPoint(8, 8) << 6 << QPoint(7, 7);
    // A line that ends where it starts paints nothing, so its last pixel is left unset.
    QTest::newRow("a point") << QPoint(5, 5) << QPoint(5, 5) << 0 << QPoint();
}

void TestQtSurface::LinesStopBeforeTheirEndPixel() {
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(int, pixels);
    QFETCH(QPoint, last);
    {
        QPainter painter(&m_image);
        CQtSurface surface(painter, QFont());
        surface.DrawLine({from.x(), from.y()}, {to.x(), to.y()}, COLOR_BLACK);
    }
    const QList<QPoint> painted = Painted();
    QCOMPARE(painted.size(), pixels);
    // For the empty line the start is also the end, so the checks below would contradict each
    // other.
    if (pixels > 0) {
        QVERIFY(painted.contains(from));
        QVERIFY(painted.contains(last));
        QVERIFY(!painted.contains(to));
    }
}

void TestQtSurface::MetricsComeFromTheFont() {
    QFont font;
    font.setPixelSize(13);
    QPainter painter(&m_image);
    CQtSurface surface(painter, font);
    // Built for the same image the painter draws on, so both measure at the same resolution.
    const QFontMetrics expected(font, &m_image);
    const CFontMetrics metrics = surface.GetFontMetrics();
    // The height leaves out the leading, which is reported separately; callers add the two to get
    // the distance between lines.
    QCOMPARE(metrics.nHeight, expected.ascent() + expected.descent());
    QCOMPARE(metrics.nExternalLeading, expected.leading());
    QCOMPARE(metrics.nAverageCharWidth, expected.averageCharWidth());
}

void TestQtSurface::WrappedTextIsMeasuredAsItIsDrawn() {
    QPainter painter(&m_image);
    CQtSurface surface(painter, QFont());
    const std::string_view text = "Sour cream, half & half";
    // The unwrapped width serves as the yardstick: half of it cannot hold the text on one line, so
    // wrapping must give at least two.
    const CSize line = surface.MeasureText(text, TEXT_SINGLE_LINE | TEXT_NO_PREFIX, 0);
    const CSize wrapped = surface.MeasureText(text, TEXT_WORD_WRAP | TEXT_NO_PREFIX, line.cx / 2);
    QVERIFY(wrapped.cy >= 2 * line.cy);
    QVERIFY(wrapped.cx <= line.cx / 2);
    // With prefix processing "&" marks a mnemonic and takes no room of its own.
    QVERIFY(surface.MeasureText("a&b", TEXT_SINGLE_LINE, 0).cx <
            surface.MeasureText("a&b", TEXT_SINGLE_LINE | TEXT_NO_PREFIX, 0).cx);
}

void TestQtSurface::OpaqueTextFillsBehindTheTextOnly() {
    {
        QPainter painter(&m_image);
        CQtSurface surface(painter, QFont());
        surface.SetTextColor(COLOR_BLACK);
        surface.SetTextBackground(COLOR_LIGHT_GREY);
        // The text is aligned right in the full image, so its background reaches the last column.
        surface.DrawText("1", {0, 0, 60, 40}, TEXT_RIGHT | TEXT_NO_PREFIX);
    }
    QCOMPARE(m_image.pixel(59, 1), qRgb(192, 192, 192));
    QCOMPARE(m_image.pixel(0, 1), qRgb(255, 255, 255));
    // The rectangle is 40 pixels high but the text is one line, so the bottom corner must stay
    // white.
    QCOMPARE(m_image.pixel(59, 39), qRgb(255, 255, 255));
}

void TestQtSurface::FontVariantsDeriveFromTheOneFont() {
    QFont base;
    // Set explicitly so the derived sizes are known: 10 points become 12.5 for Title and 8 for
    // Footnote. They are read with pointSizeF() because pointSize() would lose the half point.
    base.setPointSize(10);
    QCOMPARE(DeriveFont(base, CFontVariant::Bold).weight(), QFont::Bold);
    QCOMPARE(DeriveFont(base, CFontVariant::Heavy).weight(), QFont::Black);
    QCOMPARE(DeriveFont(base, CFontVariant::SemiBold).weight(), QFont::DemiBold);
    QVERIFY(DeriveFont(base, CFontVariant::Italic).italic());
    QCOMPARE(DeriveFont(base, CFontVariant::Title).pointSizeF(), 12.5);
    QCOMPARE(DeriveFont(base, CFontVariant::Title).weight(), QFont::Black);
    QCOMPARE(DeriveFont(base, CFontVariant::Footnote).pointSizeF(), 8.0);
    QVERIFY(DeriveFont(base, CFontVariant::Footnote).italic());
}

QTEST_MAIN(TestQtSurface)
#include "TestQtSurface.moc"
