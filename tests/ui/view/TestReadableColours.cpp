// SPDX-License-Identifier: MIT
#include "support/ViewTest.h"

#include "analysis/TextContrast.h"
#include "settings/ProfileStore.h"
#include "settings/ProgramState.h"
#include "ui/command/CommandIds.h"

#include <QImage>
#include <QPalette>
#include <QStyleFactory>

#include <map>
#include <tuple>

// The day view under a dark desktop palette, read back from its pixels: the lists and the panel
// keep the backgrounds their colours were chosen for, and with High Contrast Text every text
// reaches 4.5:1 on what it is drawn on.
class TestReadableColours : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs initTestCase once before the first test, and init and cleanup around each test.
    // Style, palette and font are therefore shared by the whole run, while the window and the
    // option start afresh every time.
    void initTestCase();
    void init();
    void cleanup();
    void ListsKeepTheirWhiteUnderADarkPalette();
    void DefaultColoursStayThePartsOwn();
    void HighContrastTextReachesTheContrastEverywhere();
    void TheOptionIsStoredAndRepaintsTheView();

private:
    // Built in init and destroyed in cleanup, so a test can use it without checking for null. It
    // must not be kept beyond the test.
    std::unique_ptr<CDayWindow> m_pDay;
};

namespace {

// One text as the screen shows it: where it stands and what it is.
struct CTextPlace {
    // Goes into the failure message, so it has to tell one place from another, as in "value 2 3".
    QString strWhat;
    // In coordinates of the view. SeenPair uses them unscaled as pixel positions of the grabbed
    // picture, which holds at a device pixel ratio of 1.
    QRect rect;
};

CColor ToColor(QRgb rgb) {
    return {static_cast<uint8_t>(qRed(rgb)), static_cast<uint8_t>(qGreen(rgb)),
            static_cast<uint8_t>(qBlue(rgb))};
}

// The background is the commonest colour of the place, the text the pixel that stands out most
// from it: with antialiasing off, glyph pixels are exactly the text colour.
struct CSeenPair {
    CColor text;
    CColor background;
    double Contrast() const { return ContrastRatio(text, background); }
};

// Works in two passes, because the contrast of a pixel can only be measured once the background is
// known. The rectangle must hold at least one pixel and lie inside the picture, since the
// commonest entry is dereferenced without a check.
CSeenPair SeenPair(const QImage& image, const QRect& rect) {
    std::map<std::tuple<int, int, int>, int> counts;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            ++counts[{qRed(pixel), qGreen(pixel), qBlue(pixel)}];
        }
    }
    // On a tie the first entry in map order wins, which is the one with the smallest red, then
    // green, then blue: 50 black and 50 white pixels give black.
    const auto commonest = std::max_element(counts.begin(), counts.end(),
                                            [](auto& a, auto& b) { return a.second < b.second; });
    const auto [r, g, b] = commonest->first;
    CSeenPair seen{{}, {static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(b)}};
    // Starting from the background means a place of a single colour comes back with text equal to
    // background. The high contrast test relies on this to tell missing text from faint text.
    seen.text = seen.background;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            const CColor pixel = ToColor(image.pixel(x, y));
            if (ContrastRatio(pixel, seen.background) > seen.Contrast())
                seen.text = pixel;
        }
    }
    return seen;
}

// Built from width and height and not from the far corner, because QRect::right() is left + width
// - 1. The loops in SeenPair run up to and including right(), so they read exactly Width()
// columns.
QRect Inside(const CRect& rect) {
    return QRect(rect.left, rect.top, rect.Width(), rect.Height());
}

// The right half of a value rectangle: the numbers are right-aligned, the share bars start left.
QRect RightHalf(const CRect& rect) {
    // The width is the remainder after the left half, so an odd width loses no column: of 51
    // pixels the left half takes 25 and this one 26.
    return QRect(rect.left + rect.Width() / 2, rect.top, rect.Width() - rect.Width() / 2,
                 rect.Height());
}

// GetLineRect answers in coordinates of the list's viewport, while the picture is of the whole
// view, so the corner is mapped up to the view and the size kept.
QRect LineRect(const CDayWindow& day, CFoodListBox* list, int line) {
    const QRect rect = list->GetLineRect(line);
    return QRect(list->viewport()->mapTo(&day.view, rect.topLeft()), rect.size());
}

// Every text the day view draws, after a food was eaten and is selected in the meal list.
std::vector<CTextPlace> TextPlaces(const CDayWindow& day) {
    // The places are read from the layout the view state currently holds, so a view must have been
    // laid out before this is called.
    const CPanelLayout& panel = ViewState().GetViewLayout()->panel;
    std::vector<CTextPlace> places;
    for (int k = 0; k < PANEL_COLUMN_COUNT; ++k) {
        const CRect& box = panel.columnBox[k];
        // Two pixels are left out on each side, as a differing pixel at the edge could be taken
        // for the text. A box at left 10 with width 100 is read from x 12 to 107.
        places.push_back(
            {QStringLiteral("heading %1").arg(k),
             QRect(box.left + 2, box.top + 2, box.Width() - 4, panel.nLineHeight - 3)});
    }
    for (int row = 0; row < PANEL_ROW_COUNT; ++row) {
        places.push_back({QStringLiteral("label %1").arg(row), Inside(panel.labelRect[row])});
        places.push_back({QStringLiteral("unit %1").arg(row), Inside(panel.unitRect[row])});
        for (int column = PANEL_FOOD; column <= PANEL_DAY; ++column)
            places.push_back({QStringLiteral("value %1 %2").arg(row).arg(column),
                              RightHalf(panel.valueRect[row][column])});
        if (row > 0)
            places.push_back(
                {QStringLiteral("intake %1").arg(row), RightHalf(panel.intakeBarRect[row])});
    }
    places.push_back({QStringLiteral("selected meal line"), LineRect(day, day.MealList(), 0)});
    places.push_back({QStringLiteral("food line"), LineRect(day, day.FoodList(), 1)});
    return places;
}

// Text is light and Base nearly black, the reverse of what the lists should show. A list that took
// its fill from the palette would come out as 35, 35, 35 and fail the comparison with white.
QPalette DarkPalette() {
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(53, 53, 53));
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::Base, QColor(35, 35, 35));
    dark.setColor(QPalette::AlternateBase, QColor(53, 53, 53));
    dark.setColor(QPalette::Text, Qt::white);
    dark.setColor(QPalette::Button, QColor(53, 53, 53));
    dark.setColor(QPalette::ButtonText, Qt::white);
    dark.setColor(QPalette::Highlight, QColor(42, 130, 218));
    dark.setColor(QPalette::HighlightedText, Qt::black);
    return dark;
}

// With MEALWISE_VIEW_SHOTS naming a folder, every picture taken is saved there as well.
QImage Shot(CDayWindow& day) {
    // The picture is taken after an immediate repaint, so a test may change the option and call
    // Shot without running the event loop in between.
    day.view.repaint();
    const QImage image = day.view.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QString folder = qEnvironmentVariable("MEALWISE_VIEW_SHOTS");
    // The file is named after the running test, with "-contrast" added while the option is on. Two
    // shots of one test in the same state write the same file, and the later one stays.
    if (!folder.isEmpty())
        image.save(QStringLiteral("%1/%2%3.png")
                       .arg(folder, QString::fromLatin1(QTest::currentTestFunction()),
                            ProgramState().GetHighContrastText() ? QStringLiteral("-contrast")
                                                                 : QString()));
    return image;
}

} // namespace

// Fusion takes its colours from the palette on every platform, so the dark palette really reaches
// the widgets. All three settings are made before init builds the first window.
void TestReadableColours::initTestCase() {
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setPalette(DarkPalette());
    QFont font = QApplication::font();
    font.setStyleStrategy(QFont::NoAntialias);
    QApplication::setFont(font);
}

void TestReadableColours::init() {
    UsePersonalFoods("");
    ProgramState().SetHighContrastText(false);
    m_pDay = std::make_unique<CDayWindow>();
    // The double-click eats the food, which gives the meal list the line selected next. Focus then
    // goes to the food list, so every picture is taken in the same focus state.
    ClickLine(m_pDay->FoodList(), 0, true);
    m_pDay->MealList()->SelectLine(0);
    m_pDay->FoodList()->setFocus();
}

// Qt Test also calls this after a failed test. The option lives in the program state and not in
// the window, so it has to be switched off separately or it would leak into the next test.
void TestReadableColours::cleanup() {
    m_pDay.reset();
    ProgramState().SetHighContrastText(false);
}

void TestReadableColours::ListsKeepTheirWhiteUnderADarkPalette() {
    const QImage image = Shot(*m_pDay);
    for (CFoodListBox* list : {m_pDay->MealList(), m_pDay->FoodList()}) {
        // The viewport's geometry is relative to the list, so the list's own position is added to
        // get view coordinates. This assumes the list is a direct child of the view.
        const QRect inside = list->viewport()->geometry().translated(list->pos());
        const QPoint emptyCorner(inside.right() - 2, inside.bottom() - 2);
        QCOMPARE(ToColor(image.pixel(emptyCorner)), COLOR_WHITE);
    }
    const CSeenPair food = SeenPair(image, LineRect(*m_pDay, m_pDay->FoodList(), 1));
    QCOMPARE(food.background, COLOR_WHITE);
    QCOMPARE(food.text, COLOR_BLUE);
}

// Without the option the figures keep the colours they always had: red energy on the grey,
// the red selected line on white.
void TestReadableColours::DefaultColoursStayThePartsOwn() {
    const QImage image = Shot(*m_pDay);
    const CPanelLayout& panel = ViewState().GetViewLayout()->panel;
    const CSeenPair energy =
        SeenPair(image, RightHalf(panel.valueRect[NUTRIENT_ENERGY][PANEL_DAY]));
    QCOMPARE(energy.background, COLOR_LIGHT_GREY);
    QCOMPARE(energy.text, COLOR_RED);
    // The default has to miss the limit. If red on grey already reached it, the tests of the
    // option would pass without the option doing anything.
    QVERIFY(energy.Contrast() < READABLE_CONTRAST);
    const CSeenPair selected = SeenPair(image, LineRect(*m_pDay, m_pDay->MealList(), 0));
    QCOMPARE(selected.text, COLOR_RED);
    QCOMPARE(selected.background, COLOR_WHITE);
}

void TestReadableColours::HighContrastTextReachesTheContrastEverywhere() {
    ProgramState().SetHighContrastText(true);
    const QImage image = Shot(*m_pDay);
    QStringList faint;
    // Faint places are collected and reported together, so one run names every text that fails and
    // not just the first.
    for (const CTextPlace& place : TextPlaces(*m_pDay)) {
        const CSeenPair seen = SeenPair(image, place.rect);
        // A place without text fails too. Otherwise a wrong rectangle or a figure that was never
        // drawn could not be told from a colour that is too weak.
        if (seen.text == seen.background) {
            faint.append(place.strWhat + QStringLiteral(": no text"));
        } else if (seen.Contrast() < READABLE_CONTRAST) {
            faint.append(QStringLiteral("%1: %2").arg(place.strWhat).arg(seen.Contrast()));
        }
    }
    QVERIFY2(faint.isEmpty(), qPrintable(faint.join(u'\n')));
}

void TestReadableColours::TheOptionIsStoredAndRepaintsTheView() {
    const CPanelLayout& panel = ViewState().GetViewLayout()->panel;
    // Computed once and used for both pictures, so the test also depends on the option leaving the
    // panel's layout in place.
    const QRect energy = RightHalf(panel.valueRect[NUTRIENT_ENERGY][PANEL_DAY]);
    m_pDay->view.OnCommand(ID_HIGH_CONTRAST_TEXT);
    QVERIFY(ProgramState().GetHighContrastText());
    // The fallback is the opposite of the expected value, here 0 and after the second command 1,
    // so a missing entry cannot pass for a stored one.
    QCOMPARE(Profile().GetProfileInt("Options", "High contrast text", 0), 1);
    QVERIFY(SeenPair(Shot(*m_pDay), energy).Contrast() >= READABLE_CONTRAST);
    m_pDay->view.OnCommand(ID_HIGH_CONTRAST_TEXT);
    QCOMPARE(Profile().GetProfileInt("Options", "High contrast text", 1), 0);
    QCOMPARE(SeenPair(Shot(*m_pDay), energy).text, COLOR_RED);
    // Reading the profile back must give the stored 0 again, which checks loading as well as
    // saving.
    ProgramState().LoadHighContrastText(Profile());
    QVERIFY(!ProgramState().GetHighContrastText());
}

MEALWISE_VIEW_TEST_MAIN(TestReadableColours)
#include "TestReadableColours.moc"
