// SPDX-License-Identifier: MIT
#include "ui/view/FoodListBox.h"

#include "core/Foods.h"
#include "ui/qt/QtStrings.h"

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QTest>

// Checks how the food list turns strings such as "7;Yogurt, plain [1 cup]" into shown lines, how
// tall it lays them out and in which colours it paints them. Expected heights come from a separate
// QFontMetrics layout with the list's own font, text width and flags, so no pixel height is
// written down. The painting tests grab the viewport into an image and read pixels, which needs a
// shown and exposed window first. QtTest runs the private slots, and the _data slot feeds its rows
// to the test of the same name.
class TestFoodListBox : public QObject {
    Q_OBJECT

private slots:
    void LineShowsTheNameAfterADash_data();
    void LineShowsTheNameAfterADash();
    void LongNamesWrapIntoTallerLines();
    void LinesWrapAgainForANewWidthOrFont();
    void ReplacedLinesMatchLinesAddedOneByOne();
    void HeightsFoundWithoutShapingMatchAFullLayout();
    void LinesAreBlueAndTheSelectedOneRed();
    void EmptyListDrawsNoLine();
};

namespace {

// The darkest pixel inside `area`: the core of the glyphs, free of antialiasing.
QRgb DarkestPixel(const QImage& image, const QRect& area) {
    // White has the largest possible sum, 765, so an area with nothing darker, or with no pixels
    // at all, gives white.
    QRgb darkest = qRgb(255, 255, 255);
    // QRect's bottom() and right() are the last row and column inside the area, hence <= in both
    // loops.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (qRed(p) + qGreen(p) + qBlue(p) < qRed(darkest) + qGreen(darkest) + qBlue(darkest))
                darkest = p;
        }
    }
    return darkest;
}

} // namespace

void TestFoodListBox::LineShowsTheNameAfterADash_data() {
    QTest::addColumn<QString>("nameString");
    QTest::addColumn<QString>("shown");
    QTest::newRow("built-in") << QStringLiteral("7;Yogurt, plain [1 cup]")
                              << QStringLiteral("- Yogurt, plain [1 cup]");
    QTest::newRow("personal") << QStringLiteral("643;Granny's soup")
                              << QStringLiteral("- Granny's soup");
    // The first semicolon ends the number; a later one belongs to the name and must survive.
    QTest::newRow("second semicolon kept")
        << QStringLiteral("12;Chili; with beans") << QStringLiteral("- Chili; with beans");
    QTest::newRow("ampersand") << QStringLiteral("11;Sour cream, half & half [1 cup]")
                               << QStringLiteral("- Sour cream, half & half [1 cup]");
    // Without a semicolon there is no number to cut off, so the string is shown whole and gets no
    // dash.
    QTest::newRow("no semicolon") << QStringLiteral("Milk") << QStringLiteral("Milk");
}

void TestFoodListBox::LineShowsTheNameAfterADash() {
    QFETCH(QString, nameString);
    // QTEST compares with the "shown" column of the current row, so that column needs no QFETCH.
    QTEST(FoodListLineText(nameString), "shown");
}

void TestFoodListBox::LongNamesWrapIntoTallerLines() {
    CFoodListBox list(nullptr);
    // The width has to let the yogurt fit on one line and break the long name into at least three.
    list.resize(160, 200);
    list.AddLine(QStringLiteral("7;Yogurt, plain [1 cup]"));
    list.AddLine(QStringLiteral(
        "643;A very long personal food name that cannot possibly fit on one line of the list"));
    const int lineHeight = QFontMetrics(list.font()).height();
    QCOMPARE(list.GetLineRect(0).height(), lineHeight);
    QVERIFY(list.GetLineRect(1).height() >= 3 * lineHeight);
    // QRect::bottom() is top + height - 1, so the added 1 means that the lines touch without a
    // gap.
    QCOMPARE(list.GetLineRect(1).top(), list.GetLineRect(0).bottom() + 1);
    // The list keeps the string with its number; the dash appears only in the text made by
    // FoodListLineText.
    QCOMPARE(list.GetLineText(1).left(4), QStringLiteral("643;"));
    // The height is the list's own wrapping of the shown text, dash included.
    const QRect wrapped =
        QFontMetrics(list.font())
            .boundingRect(QRect(0, 0, list.GetTextWidth(), 0), FOOD_LINE_TEXT_FLAGS,
                          FoodListLineText(list.GetLineText(1)));
    QCOMPARE(list.GetLineRect(1).height(), wrapped.height());
}

// Heights are remembered per text; a list widened or given another font lays every line out
// as it now wraps, so that no drawn text spills over the next line.
void TestFoodListBox::LinesWrapAgainForANewWidthOrFont() {
    const QString name =
        QStringLiteral("643;A long personal food name that wraps in a narrow list");
    CFoodListBox list(nullptr);
    // Font and width are read at each call, so the same lambda gives the expected height after
    // every change below.
    const auto wrapped = [&list](int line) {
        return QFontMetrics(list.font())
            .boundingRect(QRect(0, 0, list.GetTextWidth(), 0), FOOD_LINE_TEXT_FLAGS,
                          FoodListLineText(list.GetLineText(line)))
            .height();
    };
    list.resize(160, 200);
    // A hidden widget gets its resize event only once it is shown, so the list is on screen before
    // its size changes.
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    list.AddLine(name);
    // Asking for the height now gives the list something to remember before the width changes.
    const int narrow = list.GetLineRect(0).height();
    QCOMPARE(narrow, wrapped(0));

    list.resize(900, 200);
    list.AddLine(name);
    // Guards the test itself: if the wider list did not change the height, an outdated one would
    // pass unnoticed.
    QVERIFY(wrapped(1) < narrow);
    for (int line : {0, 1})
        QCOMPARE(list.GetLineRect(line).height(), wrapped(line));

    const int wide = wrapped(1);
    QFont larger = list.font();
    // pointSize() is -1 for a font sized in pixels, so this relies on a font set in points.
    larger.setPointSize(larger.pointSize() * 3);
    list.setFont(larger);
    QVERIFY(wrapped(0) > wide);
    for (int line : {0, 1})
        QCOMPARE(list.GetLineRect(line).height(), wrapped(line));
}

// A refill replaces every line shown before; its lines lay out as lines added one by one.
void TestFoodListBox::ReplacedLinesMatchLinesAddedOneByOne() {
    // The last line covers the edge: an empty name and no food number.
    const std::vector<CFoodLine> lines{
        {QStringLiteral("7;Yogurt, plain [1 cup]"), 7},
        {QStringLiteral("643;A very long personal food name that cannot fit on one line"), 643},
        {QStringLiteral("9999;"), std::nullopt}};
    CFoodListBox added(nullptr);
    CFoodListBox replaced(nullptr);
    for (CFoodListBox* list : {&added, &replaced}) {
        list->resize(160, 200);
        list->show();
        QVERIFY(QTest::qWaitForWindowExposed(list));
    }
    for (const CFoodLine& line : lines)
        added.AddLine(line.strNameString, line.food);
    // This line must be gone after the refill, which leaves a count of 3 and not 4.
    replaced.AddLine(QStringLiteral("8;Cream [1 fl oz]"), 8);
    QVERIFY(replaced.ReplaceLines(lines));

    QCOMPARE(replaced.GetLineCount(), 3);
    for (int line = 0; line < 3; ++line) {
        QCOMPARE(replaced.GetLineText(line), added.GetLineText(line));
        QCOMPARE(replaced.GetLineFood(line), added.GetLineFood(line));
        QCOMPARE(replaced.GetLineRect(line), added.GetLineRect(line));
    }
    QCOMPARE(replaced.model()->index(1, 0).data(Qt::AccessibleTextRole).toString(),
             FoodListLineName(lines[1].strNameString));

    // With room for two, the refill reports false but keeps the first two lines, foods 7 and 643.
    replaced.SetCapacity(2);
    QVERIFY(!replaced.ReplaceLines(lines));
    QCOMPARE(replaced.GetLineCount(), 2);
    QCOMPARE(replaced.GetLineFood(1), std::optional<uint16_t>(643));
    QVERIFY(!replaced.AddLine(QStringLiteral("8;Cream [1 fl oz]"), 8));
    replaced.RemoveLine(0);
    QCOMPARE(replaced.GetLineFood(0), std::optional<uint16_t>(643));
    QCOMPARE(replaced.GetLineFood(1), std::nullopt);
}

// Short names take their height without being shaped; every line, short or not, must be as tall
// as a full layout of its text makes it, in every font and width.
void TestFoodListBox::HeightsFoundWithoutShapingMatchAFullLayout() {
    std::vector<CFoodLine> lines;
    for (uint16_t food = 0; food < BUILTIN_FOOD_COUNT; ++food)
        lines.push_back({FromUtf8(GetFoodName(food)), food});
    // Texts whose width is hard to tell from single characters: accents, ideographs, a tab, an
    // empty name, a run without a break, kerned pairs and ligatures.
    for (const char* name : {"643;Cr\u00e8me br\u00fbl\u00e9e", "644;\u8c46\u8150 soup",
                             "645;Tab\there", "646;", "647;WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW",
                             "648;AVAVAVAVAVAVAVAVAVAV To To To Ty Ty", "649;ffi ffl fi fl"})
        lines.push_back({QString::fromUtf8(name), std::nullopt});

    QFont large = QApplication::font();
    large.setPointSize(large.pointSize() * 2);
    large.setBold(true);
    const COneLineMeasure measure(QApplication::font(), FOOD_LINE_TEXT_FLAGS);
    // Shows that the short way is taken for an ordinary name; otherwise the loop below could pass
    // with every line laid out in full.
    QVERIFY(measure.OneLineHeight(u"- ", u"Milk [1 cup]", 200).has_value());
    for (const QFont& font : {QApplication::font(), large}) {
        for (const int width : {60, 120, 170, 230, 400}) {
            CFoodListBox list(nullptr);
            list.setFont(font);
            list.resize(width, 300);
            list.ReplaceLines(lines);
            const QFontMetrics metrics(font);
            for (int line = 0; line < list.GetLineCount(); ++line) {
                const QString text = FoodListLineText(list.GetLineText(line));
                const int expected = metrics
                                         .boundingRect(QRect(0, 0, list.GetTextWidth(), 0),
                                                       FOOD_LINE_TEXT_FLAGS, text)
                                         .height();
                // QVERIFY2 names the text and width that failed, which a bare comparison inside
                // three loops would not.
                QVERIFY2(list.GetLineHeight(line) == expected,
                         qPrintable(QStringLiteral("%1 at %2").arg(text).arg(width)));
            }
        }
    }
}

void TestFoodListBox::LinesAreBlueAndTheSelectedOneRed() {
    CFoodListBox list(nullptr);
    list.resize(240, 120);
    list.AddLine(QStringLiteral("7;Yogurt, plain [1 cup]"));
    list.AddLine(QStringLiteral("8;Cream [1 fl oz]"));
    list.SelectLine(1);
    QCOMPARE(list.GetSelectedLine(), 1);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    // The line rectangles serve as pixel positions in this image, which holds at a device pixel
    // ratio of 1.
    const QImage image = list.viewport()->grab().toImage();
    // Inside the focus rectangle, which the current line may carry.
    const QRect first = list.GetLineRect(0).adjusted(1, 1, -1, -1);
    const QRect second = list.GetLineRect(1).adjusted(1, 1, -1, -1);
    // A blended edge pixel such as (127, 127, 255) sums to 509 and loses to pure blue at 255, so
    // one fully covered pixel is enough.
    QCOMPARE(DarkestPixel(image, first), qRgb(0, 0, 255));
    QCOMPARE(DarkestPixel(image, second), qRgb(255, 0, 0));
    // No highlight: right of the short text the selected line keeps the list's background.
    QCOMPARE(image.pixel(second.right() - 2, second.center().y()),
             image.pixel(second.right() - 2, first.center().y()));
}

void TestFoodListBox::EmptyListDrawsNoLine() {
    CFoodListBox list(nullptr);
    list.resize(120, 60);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    const QImage image = list.viewport()->grab().toImage();
    // The corner stands for the background; a dash or letter darker than it would make the two
    // differ.
    QCOMPARE(DarkestPixel(image, image.rect()), image.pixel(0, 0));
}

// QTEST_MAIN creates the QApplication that fonts and widgets need. The .moc include follows
// because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestFoodListBox)
#include "TestFoodListBox.moc"
