// SPDX-License-Identifier: MIT
#include "ui/command/CommandIds.h"
#include "ui/app/ToolBarLayout.h"

#include <QTest>

#include <vector>

namespace {

// Checks which tool bar layout and button size ChooseToolBarLayout gives for a screen height. A
// table of heights around the switching points is run through one test, which compares the six
// entries where the layouts differ, then the button and image sizes. A second test covers the
// rest: the 25 entries both layouts share at the start and the separators after the differing
// part. A default-made entry stands for a separator throughout.
constexpr CToolBarEntry SEPARATOR{};

// Entries 25 to 30, where the two layouts differ.
std::vector<CToolBarEntry> Tail(const CToolBarLayout& layout) {
    // The end is exclusive, so this copies the six entries 25 to 30; the layout must hold at least
    // 31.
    return {layout.entries.begin() + 25, layout.entries.begin() + 31};
}

// Both tails hold the same four commands and two separators, in a different order. This one ends
// in a separator, while the large one starts with it.
const std::vector<CToolBarEntry> SMALL_SCREEN_TAIL{{ID_MOUSE_OPTION, 25}, SEPARATOR,
                                                   {ID_FAT_WARNING, 24},  {ID_CONTEXT_HELP, 26},
                                                   {ID_APP_ABOUT, 4},     SEPARATOR};
const std::vector<CToolBarEntry> LARGE_SCREEN_TAIL{
    SEPARATOR, {ID_FAT_WARNING, 24}, {ID_MOUSE_OPTION, 25},
    SEPARATOR, {ID_APP_ABOUT, 4},    {ID_CONTEXT_HELP, 26}};

} // namespace

// Makes the vector type known to Qt's meta-type system, through which addColumn and QFETCH carry
// the tail column.
Q_DECLARE_METATYPE(std::vector<CToolBarEntry>)

class TestToolBarLayout : public QObject {
    Q_OBJECT

private slots:
    // Qt Test pairs this with the slot of the same name without _data: it fills the table first,
    // then the test runs once for each row.
    void ScreenHeightChoosesLayoutAndButtonSize_data();
    void ScreenHeightChoosesLayoutAndButtonSize();
    void LayoutsShareTheirFirstEntriesAndEndInSeparators();
};

void TestToolBarLayout::ScreenHeightChoosesLayoutAndButtonSize_data() {
    QTest::addColumn<int>("height");
    QTest::addColumn<std::vector<CToolBarEntry>>("tail");
    QTest::addColumn<QSize>("button");
    QTest::newRow("480") << 480 << SMALL_SCREEN_TAIL << QSize(24, 22);
    QTest::newRow("599") << 599 << SMALL_SCREEN_TAIL << QSize(24, 22);
    // Layout and button size switch at different heights. At exactly 600 the large layout already
    // applies but the buttons are still 24 by 22; from 601 they are 27 by 26.
    QTest::newRow("600") << 600 << LARGE_SCREEN_TAIL << QSize(24, 22);
    QTest::newRow("601") << 601 << LARGE_SCREEN_TAIL << QSize(27, 26);
    QTest::newRow("768") << 768 << LARGE_SCREEN_TAIL << QSize(27, 26);
}

void TestToolBarLayout::ScreenHeightChoosesLayoutAndButtonSize() {
    QFETCH(int, height);
    QFETCH(std::vector<CToolBarEntry>, tail);
    QFETCH(QSize, button);
    const CToolBarLayout layout = ChooseToolBarLayout(height);
    QVERIFY(Tail(layout) == tail);
    QCOMPARE(QSize(layout.nButtonWidth, layout.nButtonHeight), button);
    // The image size is no column of the table because it is the same for each height, even where
    // the buttons grow.
    QCOMPARE(QSize(layout.nImageWidth, layout.nImageHeight), QSize(16, 15));
}

void TestToolBarLayout::LayoutsShareTheirFirstEntriesAndEndInSeparators() {
    const CToolBarLayout small = ChooseToolBarLayout(480);
    const CToolBarLayout large = ChooseToolBarLayout(768);
    // This form of std::equal takes its length from the first range only, so the large layout must
    // also have at least 25 entries.
    QVERIFY(std::equal(small.entries.begin(), small.entries.begin() + 25, large.entries.begin()));
    const std::vector<CToolBarEntry> head{{ID_FILE_NEW, 0},
                                          {ID_FILE_OPEN, 1},
                                          {ID_FILE_SAVE, 2},
                                          SEPARATOR,
                                          {ID_FILE_PRINT, 3},
                                          SEPARATOR,
                                          {ID_FIND_LOWEST, 5},
                                          {ID_FIND_HIGHEST, 6},
                                          SEPARATOR,
                                          {ID_EDIT_CUT, 7},
                                          {ID_EDIT_COPY, 8},
                                          {ID_EDIT_PASTE, 9},
                                          {ID_EDIT_CLEAR, 10},
                                          SEPARATOR,
                                          {ID_CALORIC_NEED, 11},
                                          {ID_INTAKE_PREFERENCE, 14},
                                          SEPARATOR,
                                          {ID_FOOD_PYRAMID, 30},
                                          {ID_PREPARE_MENU, 32},
                                          SEPARATOR,
                                          {ID_SCREEN_COLOR, 18},
                                          SEPARATOR,
                                          {ID_SEARCH_FOOD, 19},
                                          {ID_SHOW_GROUPS, 20},
                                          {ID_PERSONAL_FOODS, 21}};
    // Only the small layout is compared with the list of 25; the comparison above already ties the
    // large one to it.
    QVERIFY(std::equal(head.begin(), head.end(), small.entries.begin()));
    for (const CToolBarLayout& layout : {small, large}) {
        // Index 31 is the first one after the part that Tail covers, so shared head, tail and this
        // loop together check the whole layout.
        for (int i = 31; i < TOOLBAR_ENTRY_COUNT; ++i)
            QVERIFY(layout.entries[i].IsSeparator());
    }
}

QTEST_APPLESS_MAIN(TestToolBarLayout)
#include "TestToolBarLayout.moc"
