// SPDX-License-Identifier: MIT
#include "ui/qt/Images.h"
#include "ui/view/ButtonFaces.h"
#include "ui/view/ViewLayout.h"

#include <QTest>

// Pins the view's layout for one worked window and the button faces for several screen heights.
// ExampleLayout computes a CViewLayout from fixed metrics, and the tests compare its rectangles,
// corners and panel with literal numbers. A slot ending in _data fills a table first, and Qt Test
// then runs the slot of the same name once per row. CRect is declared a metatype at global scope,
// ahead of its use, because QTest::addColumn and QFETCH carry values as meta types.
Q_DECLARE_METATYPE(CRect)

class TestViewLayout : public QObject {
    Q_OBJECT

private slots:
    void ExampleWindowGivesTheDocumentedRectangles_data();
    void ExampleWindowGivesTheDocumentedRectangles();
    void BitmapButtonsSitAtTheirCorners();
    void SmallScreensMoveTheSortButtonsDown();
    void PanelIsLaidOutInTheSameStep();
    void ScreenHeightChoosesTheFaces_data();
    void ScreenHeightChoosesTheFaces();
    void FacesHaveTheirSizes_data();
    void FacesHaveTheirSizes();
};

namespace {

// A 632 x 400 window, a font 16 pixels high without leading and 7 wide, 32-pixel icons.
CViewLayout ExampleLayout(ScreenClass screen = SCREEN_VERY_LARGE) {
    return ComputeViewLayout({0, 0, 632, 400}, 16, 7, {32, 32}, screen);
}

} // namespace

// The expected numbers add up across the window: 8 + 229 + 8 + 63 + 16 + 229 + 8 + 63 + 8 = 632. A
// change to one width therefore moves several rows.
void TestViewLayout::ExampleWindowGivesTheDocumentedRectangles_data() {
    const CViewLayout layout = ExampleLayout();
    QTest::addColumn<CRect>("actual");
    QTest::addColumn<CRect>("expected");
    QTest::newRow("meal selector") << layout.mealSelector << CRect{8, 8, 237, 144};
    // The group selector and the search field share left, top and right and differ in the bottom
    // edge. 512 lies below the window's 400, so this rectangle is not clipped to the window.
    QTest::newRow("group selector") << layout.groupSelector << CRect{324, 8, 553, 512};
    QTest::newRow("search field") << layout.searchEdit << CRect{324, 8, 553, 32};
    QTest::newRow("meal list") << layout.mealList << CRect{8, 40, 237, 268};
    QTest::newRow("food list") << layout.foodList << CRect{324, 40, 553, 268};
    QTest::newRow("Delete") << layout.deleteButton << CRect{245, 40, 308, 72};
    QTest::newRow("amount field") << layout.amountEdit << CRect{245, 204, 308, 228};
    QTest::newRow("Amt. OK") << layout.amountOkButton << CRect{245, 236, 308, 268};
    QTest::newRow("I Eat") << layout.eatButton << CRect{561, 40, 624, 72};
}

void TestViewLayout::ExampleWindowGivesTheDocumentedRectangles() {
    QFETCH(CRect, actual);
    QFETCH(CRect, expected);
    QCOMPARE(actual, expected);
}

// These are corners without a size. The second button of each pair stands one 32-pixel icon to the
// right, 561 + 32 = 593, and the sort pair ends level with the lists, 268 - 32 = 236.
void TestViewLayout::BitmapButtonsSitAtTheirCorners() {
    const CViewLayout layout = ExampleLayout();
    QCOMPARE(layout.normalButton, (CPoint{561, 8}));
    QCOMPARE(layout.reverseButton, (CPoint{593, 8}));
    QCOMPARE(layout.sortUpButton, (CPoint{561, 236}));
    QCOMPARE(layout.sortDownButton, (CPoint{593, 236}));
}

// Below 480 pixels the sort buttons stand a third of a half line lower: 268 + 8 / 3 - 32.
void TestViewLayout::SmallScreensMoveTheSortButtonsDown() {
    const CViewLayout small = ExampleLayout(SCREEN_SMALL);
    QCOMPARE(small.sortUpButton, (CPoint{561, 238}));
    QCOMPARE(small.sortDownButton, (CPoint{593, 238}));
    // The normal button stays where it is and the medium class keeps 236, so the shift is limited
    // to the small class and the sort pair.
    QCOMPARE(small.normalButton, ExampleLayout(SCREEN_MEDIUM).normalButton);
    QCOMPARE(ExampleLayout(SCREEN_MEDIUM).sortUpButton, (CPoint{561, 236}));
}

// The panel's band starts below the lists: top0 = 400 - 7 * 16 - 8.
void TestViewLayout::PanelIsLaidOutInTheSameStep() {
    const CViewLayout layout = ExampleLayout();
    // nTop is the top0 worked out above; the panel's rectangle begins 4 pixels higher, at 276, and
    // still clears the lists, which end at 268.
    QCOMPARE(layout.panel.nTop, 280);
    QCOMPARE(layout.panel.panel, (CRect{0, 276, 632, 400}));
    QVERIFY(layout.mealList.bottom < layout.panel.panel.top);
}

// The heights stand on both sides of two separate limits: the normal and reverse faces change
// between 479 and 480, the sort faces between 599 and 600.
void TestViewLayout::ScreenHeightChoosesTheFaces_data() {
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("sortUp");
    QTest::addColumn<int>("sortUpActive");
    QTest::addColumn<int>("sortDown");
    QTest::addColumn<int>("sortDownActive");
    QTest::addColumn<int>("normal");
    QTest::addColumn<int>("normalActive");
    QTest::addColumn<int>("reverse");
    QTest::addColumn<int>("reverseActive");
    QTest::newRow("479") << 479 << 140 << 145 << 141 << 144 << 160 << 159 << 157 << 158;
    QTest::newRow("480") << 480 << 140 << 145 << 141 << 144 << 155 << 156 << 153 << 154;
    QTest::newRow("599") << 599 << 140 << 145 << 141 << 144 << 155 << 156 << 153 << 154;
    QTest::newRow("600") << 600 << 142 << 146 << 143 << 147 << 155 << 156 << 153 << 154;
    QTest::newRow("768") << 768 << 142 << 146 << 143 << 147 << 155 << 156 << 153 << 154;
}

void TestViewLayout::ScreenHeightChoosesTheFaces() {
    QFETCH(int, height);
    const CButtonFaces faces = SelectButtonFaces(ClassifyScreen(height));
    QTEST(faces.sortUp.nInactive, "sortUp");
    QTEST(faces.sortUp.nActive, "sortUpActive");
    QTEST(faces.sortDown.nInactive, "sortDown");
    QTEST(faces.sortDown.nActive, "sortDownActive");
    QTEST(faces.normal.nInactive, "normal");
    QTEST(faces.normal.nActive, "normalActive");
    QTEST(faces.reverse.nInactive, "reverse");
    QTEST(faces.reverse.nActive, "reverseActive");
    QCOMPARE(faces.nGlobal, 162);
    QCOMPARE(faces.nLocal, 163);
}

void TestViewLayout::FacesHaveTheirSizes_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<QSize>("size");
    for (int number = 140; number <= 147; ++number)
        QTest::addRow("%d", number) << number << QSize(30, 30);
    // The three loops together cover each face number that ScreenHeightChoosesTheFaces expects, so
    // a number added there needs its size here.
    for (int number : {153, 154, 155, 156, 162, 163})
        QTest::addRow("%d", number) << number << QSize(29, 23);
    for (int number = 157; number <= 160; ++number)
        QTest::addRow("%d", number) << number << QSize(29, 21);
}

void TestViewLayout::FacesHaveTheirSizes() {
    QFETCH(int, number);
    QFETCH(QSize, size);
    QCOMPARE(LoadImage(QStringLiteral("faces/%1.xpm").arg(number)).size(), size);
}

QTEST_MAIN(TestViewLayout)
#include "TestViewLayout.moc"
