// SPDX-License-Identifier: MIT
#include "analysis/PrintAnalysis.h"

#include "RecordingSurface.h"
#include "core/Foods.h"
#include "core/PersonalFoodFile.h"
#include "settings/ProfileStore.h"
#include "settings/ProgramState.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

using CCall = CRecordingSurface::CCall;
using CPages = std::vector<std::vector<CCall>>;

// L = 30 and A = 10, so G = 5; the heading ends at y = 215.
constexpr CFontMetrics METRICS{30, 0, 10};
// 8 by 10.5 printable inches at 300 pixels per inch: Mx = 150, right = 2250, bottom = 3000,
// XN = 1125 and, with all five nutrients, C = 225.
constexpr CPrintPage LETTER{300, 300, 2400, 3150};
// The flags stand in column order: weight, energy, protein, carbohydrate, fat.
constexpr CNutrientSelection ALL{true, true, true, true, true};
constexpr unsigned LINE_RIGHT = TEXT_RIGHT | TEXT_SINGLE_LINE | TEXT_NO_PREFIX;
constexpr unsigned LINE_CENTER = TEXT_CENTER | TEXT_SINGLE_LINE | TEXT_NO_PREFIX;
// Texts every heading holds: title, file name, five nutrient names, "Food Name", five units.
constexpr size_t HEADING_TEXTS = 13;

// The portion counts belong to the weights used below: 244 g of food 0 is one cup, 100 g of food
// 46 two eggs and 100 g of food 642 one glass.
const std::string MILK = "Milk [1 cup] x 1.0";
const std::string EGGS = "Egg, whole, ckd [1 large] x 2.0";
const std::string WINE = "Wine, table, dry [1 wine glass] x 1.0";
const std::string IMPORTANT =
    "IMPORTANT:  Before adopting any diet, please obtain your doctor's approval.";
const std::string FOOTNOTE = "* Food item has more than 30% of its calories from fat.";

// Foods keep the order of the list within their meal, and the printed rows are expected in that
// order.
CPlnDoc Day(std::initializer_list<std::pair<int, CFood>> entries) {
    CPlnDoc doc;
    for (const auto& [meal, food] : entries)
        doc.GetMeal(meal).Add(food);
    return doc;
}

// Keeps the drawing order and drops fills and lines, so whole pages can be compared as lists of
// strings.
std::vector<std::string> Texts(const std::vector<CCall>& calls) {
    std::vector<std::string> texts;
    for (const CCall& call : calls) {
        if (call.kind == CRecordingSurface::CALL_TEXT)
            texts.push_back(call.text);
    }
    return texts;
}

// Valid for jobs with all five nutrients, as the number of heading texts includes their names and
// units. The minimum keeps the range within bounds when a page drew fewer texts than a heading
// holds.
std::vector<std::string> BodyTexts(const std::vector<CCall>& calls) {
    const std::vector<std::string> texts = Texts(calls);
    return {texts.begin() + std::min(HEADING_TEXTS, texts.size()), texts.end()};
}

// Needs the whole text to match and returns the first match in drawing order. The call is returned
// as a copy, so it outlives a later clearing of the surface.
std::optional<CCall> Find(const std::vector<CCall>& calls, std::string_view text) {
    for (const CCall& call : calls) {
        if (call.kind == CRecordingSurface::CALL_TEXT && call.text == text)
            return call;
    }
    return std::nullopt;
}

// A row is recognised by the top edge of its rectangles, so food names and markers that share this
// edge are included, in drawing order.
std::vector<CCall> TextsInRow(const std::vector<CCall>& calls, int top) {
    std::vector<CCall> row;
    for (const CCall& call : calls) {
        if (call.kind == CRecordingSurface::CALL_TEXT && call.rect.top == top)
            row.push_back(call);
    }
    return row;
}

// The texts of the five nutrient columns in one row, with their rectangles.
void ExpectColumns(const std::vector<CCall>& calls, int top, const std::vector<std::string>& texts,
                   CFontVariant font) {
    // The columns of the letter page with all five nutrients: 225 pixels each from 1125 to the
    // right margin. Other pages or selections need their own rectangles.
    const CRect columns[] = {{1125, top, 1350, top + 30},
                             {1350, top, 1575, top + 30},
                             {1575, top, 1800, top + 30},
                             {1800, top, 2025, top + 30},
                             {2025, top, 2250, top + 30}};
    std::vector<CCall> row = TextsInRow(calls, top);
    // Names and markers of the row start left of the first column and are removed, so the position
    // in the list is the column number.
    std::erase_if(row, [](const CCall& call) { return call.rect.left < 1125; });
    ASSERT_EQ(row.size(), texts.size()) << "row " << top;
    for (size_t k = 0; k < texts.size(); ++k) {
        EXPECT_EQ(row[k].text, texts[k]) << "row " << top;
        EXPECT_EQ(row[k].rect, columns[k]) << texts[k];
        EXPECT_EQ(row[k].format, LINE_RIGHT) << texts[k];
        EXPECT_EQ(row[k].font, font) << texts[k];
    }
}

// Gives each test its own directory, profile, recording surface and print object. The print object
// lives for the whole test, so tests that run several jobs also see what it keeps between them.
class PrintJob : public testing::Test {
protected:
    PrintJob()
        : m_dir(fs::temp_directory_path() /
                ("mealwise-print-" + std::to_string(getpid()) + "-" +
                 testing::UnitTest::GetInstance()->current_test_info()->name())),
          m_profile((m_dir / "PLN.INI").string()) {
        // Process numbers are reused, so a directory left by an earlier run is emptied before use.
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
    }
    ~PrintJob() override {
        // The personal list is closed before the directory that holds its file is deleted.
        PersonalFoods().Close();
        fs::remove_all(m_dir);
    }

    void WriteFile(const std::string& name, const std::string& text) const {
        // The temporary stream closes at the end of the statement, so the text is complete on disk
        // before a test reads it back.
        std::ofstream(m_dir / name, std::ios::binary) << text;
    }
    std::string ReadFile(const std::string& name) const {
        // A file that cannot be opened reads as an empty string.
        std::ifstream file(m_dir / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), {}};
    }

    // One whole job, its calls cut at the start of every page.
    CPages Print(CPlnDoc doc, const CPrintPage& page = LETTER,
                 const CNutrientSelection& nutrients = ALL) {
        const CPrintedDay day = MakePrintedDay(CDayEditor(doc), "day.mw4", 30);
        // Earlier calls are dropped, so the page starts recorded below index into this job alone.
        m_surface.Clear();
        std::vector<size_t> starts;
        // Has to come before each job: once a job has ended, a page holds nothing but its heading
        // until printing is prepared again.
        m_analysis.PreparePrinting();
        // The callback runs before a page is drawn, so the number of calls recorded so far is the
        // index of the first call of that page.
        const int count = PrintPages(m_analysis, m_surface, page, day, nutrients, m_profile,
                                     [&](int) { starts.push_back(m_surface.Calls().size()); });
        EXPECT_EQ(static_cast<size_t>(count), starts.size());
        const std::vector<CCall>& calls = m_surface.Calls();
        CPages pages;
        for (size_t i = 0; i < starts.size(); ++i) {
            // A page ends where the next one starts, and the last one at the end of the recording.
            const size_t end = i + 1 < starts.size() ? starts[i + 1] : calls.size();
            pages.emplace_back(calls.begin() + starts[i], calls.begin() + end);
        }
        return pages;
    }

    // Has to stay declared before the profile, whose path is built from it during construction.
    fs::path m_dir;
    CProfileStore m_profile;
    CRecordingSurface m_surface{METRICS};
    CPrintAnalysis m_analysis;
};

// One selection of nutrients with the split it should give on the letter page.
struct CGeometryCase {
    // Also becomes the name of the test, with underscores for the blanks.
    const char* pszWhat;
    CNutrientSelection nutrients;
    int nNameRight;
    int nColumnWidth;
    // Right edges of the selected columns from left to right; its size is the expected number of
    // columns.
    std::vector<int> columnRight;
};

class PrintGeometry : public testing::TestWithParam<CGeometryCase> {};

// The selected columns share the 1125 pixels between 1125 and the right margin: 1125 / 5 = 225 and
// 1125 / 3 = 375. With none selected the names run to the margin at 2250, and the column width is
// 1, not the result of a division by zero.
TEST_P(PrintGeometry, SplitsTheWidthBetweenNamesAndSelectedColumns) {
    const CGeometryCase& c = GetParam();
    const CPrintGeometry geometry = ComputePrintGeometry(LETTER, c.nutrients);
    EXPECT_EQ(geometry.nLeft, 150);
    EXPECT_EQ(geometry.nRight, 2250);
    EXPECT_EQ(geometry.nBottom, 3000);
    EXPECT_EQ(geometry.nNameRight, c.nNameRight);
    EXPECT_EQ(geometry.nColumnWidth, c.nColumnWidth);
    // Stops the test on a wrong count, because the loop below reads one edge per expected column.
    ASSERT_EQ(geometry.nColumnCount, static_cast<int>(c.columnRight.size()));
    for (size_t k = 0; k < c.columnRight.size(); ++k)
        EXPECT_EQ(geometry.columnRight[k], c.columnRight[k]) << "column " << k;
}

INSTANTIATE_TEST_SUITE_P(
    Columns, PrintGeometry,
    testing::Values(
        CGeometryCase{"all five", ALL, 1125, 225, {1350, 1575, 1800, 2025, 2250}},
        CGeometryCase{
            "weight protein fat", {true, false, true, false, true}, 1125, 375, {1500, 1875, 2250}},
        CGeometryCase{"fat alone", {false, false, false, false, true}, 1125, 1125, {2250}},
        CGeometryCase{"none", {}, 2250, 1, {}}),
    [](const testing::TestParamInfo<CGeometryCase>& info) {
        // GoogleTest accepts only letters, digits and underscores in the names of parameterised
        // tests.
        std::string name = info.param.pszWhat;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

TEST(PrintFonts, VariantsDeriveFromTheAnalysisFont) {
    CFontDescription base;
    base.m_nHeight = -13;
    base.m_nWeight = 400;
    base.m_strFaceName = "Arial";
    // The base font is captured by reference, so the loop below can change its height and derive
    // again.
    const auto derived = [&base](CFontVariant variant) {
        return DeriveFontDescription(base, variant);
    };
    EXPECT_EQ(derived(CFontVariant::Normal), base);
    EXPECT_EQ(derived(CFontVariant::Bold).m_nWeight, 700);
    EXPECT_EQ(derived(CFontVariant::Heavy).m_nWeight, 900);
    EXPECT_EQ(derived(CFontVariant::SemiBold).m_nWeight, 600);
    EXPECT_EQ(derived(CFontVariant::Italic).m_nItalic, 1);
    EXPECT_EQ(derived(CFontVariant::Italic).m_nHeight, -13);
    EXPECT_EQ(derived(CFontVariant::Title).m_nWeight, 900);
    EXPECT_EQ(derived(CFontVariant::Footnote).m_nItalic, 1);
    EXPECT_EQ(derived(CFontVariant::Footnote).m_strFaceName, "Arial");

    // Truncating division: -16.25 and -10.4 scale toward zero as 16.25 and 10.4 do.
    const struct {
        // The title is a quarter larger and the footnote a fifth smaller than the base. 30000 x
        // 1.25 = 37500 exceeds 16 bits and is held at 32767, while 30000 x 0.8 = 24000 still fits.
        int16_t nHeight, nTitle, nFootnote;
    } heights[] = {{-13, -16, -10}, {13, 16, 10}, {30000, 32767, 24000}, {-30000, -32768, -24000}};
    for (const auto& h : heights) {
        base.m_nHeight = h.nHeight;
        EXPECT_EQ(derived(CFontVariant::Title).m_nHeight, h.nTitle) << h.nHeight;
        EXPECT_EQ(derived(CFontVariant::Footnote).m_nHeight, h.nFootnote) << h.nHeight;
    }
}

// Sizes are multiplied by printer over screen resolution: -13 x 300 / 96 = -40.625 becomes -41. A
// height of 20000 would become 125000 and is held at the 16-bit limit, while the width in the same
// font still scales normally, 6.25 to 6. The weight is no size and stays as it is.
TEST(PrintFonts, ChosenFontsScaleToThePrinterRoundingToNearest) {
    const struct {
        int16_t nHeight, nWidth;
        int printerDpi, screenDpi;
        int16_t nScaledHeight, nScaledWidth;
    } cases[] = {
        {-13, 0, 300, 96, -41, 0},  // -40.625
        {12, 5, 300, 96, 38, 16},   // 37.5 and 15.625
        {-1, -1, 300, 200, -2, -2}, // halves away from zero
        {20000, 1, 600, 96, 32767, 6},
    };
    for (const auto& c : cases) {
        CFontDescription font;
        font.m_nHeight = c.nHeight;
        font.m_nWidth = c.nWidth;
        font.m_nWeight = 700;
        const CFontDescription scaled =
            ScaleFontToPrinter(font, c.printerDpi, c.printerDpi, c.screenDpi, c.screenDpi);
        EXPECT_EQ(scaled.m_nHeight, c.nScaledHeight) << c.nHeight;
        EXPECT_EQ(scaled.m_nWidth, c.nScaledWidth) << c.nWidth;
        EXPECT_EQ(scaled.m_nWeight, 700);
    }
    CFontDescription wide;
    wide.m_nWidth = 10;
    // The width follows the horizontal resolutions, 10 x 600 / 100 = 60; the vertical pair would
    // give 31.
    EXPECT_EQ(ScaleFontToPrinter(wide, 600, 300, 100, 96).m_nWidth, 60);
}

// Runs on an empty day, so nearly everything recorded belongs to the heading. The vertical
// positions follow from the 30-pixel line, the horizontal overhang from the 10-pixel character.
TEST_F(PrintJob, HeadingPlacesTitleFileNameBarsColumnHeadingsAndRule) {
    // Bold names twice as wide: "Carbohydrate" (240) no longer fits its 225-pixel column.
    m_surface.SetFontMetrics(CFontVariant::Bold, {30, 0, 20});
    const CPages pages = Print(CPlnDoc());
    ASSERT_EQ(pages.size(), 1u);
    const std::vector<CCall>& page = pages[0];

    const std::optional<CCall> title = Find(page, "Mealwise  NUTRITIONAL  ANALYSIS");
    ASSERT_TRUE(title);
    EXPECT_EQ(title->rect, (CRect{150, 60, 2250, 90}));
    EXPECT_EQ(title->font, CFontVariant::Title);
    const std::optional<CCall> file = Find(page, "File name: day.mw4");
    ASSERT_TRUE(file);
    // The file name shares the rectangle of the title and is set flush right, so both stand on one
    // line.
    EXPECT_EQ(file->rect, (CRect{150, 60, 2250, 90}));
    EXPECT_EQ(file->format, LINE_RIGHT);
    EXPECT_EQ(file->font, CFontVariant::Normal);

    const std::vector<CRect> bars = m_surface.FillRects(COLOR_BLACK);
    ASSERT_FALSE(bars.empty());
    // The bar reaches one character width, 10 pixels, past both margins, as does the rule below
    // the units.
    EXPECT_EQ(bars[0], (CRect{140, 105, 2260, 112}));
    // At 20 pixels a character only the name that is too wide is shortened; "Total Fat" takes 180
    // of the 225 pixels and stays whole.
    ExpectColumns(page, 115, {"Weight", "Energy", "Protein", "Car", "Total Fat"},
                  CFontVariant::Bold);
    ExpectColumns(page, 145, {"g", "Cal", "g", "g", "g"}, CFontVariant::Normal);
    const std::optional<CCall> foodName = Find(page, "Food Name");
    ASSERT_TRUE(foodName);
    EXPECT_EQ(foodName->rect, (CRect{180, 145, 2250, 175}));

    const std::vector<CCall> lines = m_surface.CallsOf(CRecordingSurface::CALL_LINE);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0].from, (CPoint{140, 185}));
    EXPECT_EQ(lines[0].to, (CPoint{2260, 185}));
}

TEST_F(PrintJob, EmptyDayPrintsOnePageWithTheDaySectionAtZero) {
    const CPages pages = Print(CPlnDoc());
    ASSERT_EQ(pages.size(), 1u);
    const std::vector<CCall>& page = pages[0];
    // No meal heading appears and no fat footnote, since no food is marked. The share of fat is
    // printed as 0% although the energy it would be divided by is zero.
    EXPECT_EQ(BodyTexts(page),
              (std::vector<std::string>{"TOTAL FOR DAY", "0", "0", "0", "0", "0",
                                        "Percentage of calories from fat:   0%", IMPORTANT}));
    const std::optional<CCall> total = Find(page, "TOTAL FOR DAY");
    ASSERT_TRUE(total);
    // One line of space follows the heading, which ends at 215, so the day section starts at 245.
    EXPECT_EQ(total->rect, (CRect{150, 245, 2250, 275}));
    EXPECT_EQ(total->font, CFontVariant::Heavy);
    ExpectColumns(page, 245, {"0", "0", "0", "0", "0"}, CFontVariant::Heavy);
    EXPECT_EQ(Find(page, "Percentage of calories from fat:   0%")->rect,
              (CRect{150, 275, 2250, 305}));
    // The second bar closes the day totals; no other fill is expected on the page.
    EXPECT_EQ(m_surface.FillRects(COLOR_BLACK),
              (std::vector<CRect>{{140, 105, 2260, 112}, {140, 320, 2260, 323}}));
    const std::optional<CCall> important = Find(page, IMPORTANT);
    ASSERT_TRUE(important);
    EXPECT_EQ(important->rect, (CRect{150, 365, 2250, 395}));
    EXPECT_EQ(important->font, CFontVariant::SemiBold);
}

// One page with a meal of two built-in foods, an empty meal and a meal with a personal food covers
// the normal layout from the first heading to the footnote.
TEST_F(PrintJob, EntriesShowPortionsValuesMarkersTotalsAndTheFootnote) {
    WriteFile("userfood.txt", "\"Granola bar [1 bar]\",28,120,2,18,5,6\n");
    // The list must be open before the day is printed, because the number used for the granola bar
    // is the first one after the built-in foods.
    ASSERT_TRUE(PersonalFoods().Open((m_dir / "userfood.txt").string()));
    const CPages pages =
        Print(Day({{0, CFood(46, 100)}, {0, CFood(642, 100)}, {2, CFood(BUILTIN_FOOD_COUNT, 42)}}));
    ASSERT_EQ(pages.size(), 1u);
    const std::vector<CCall>& page = pages[0];

    EXPECT_EQ(Find(page, "BREAKFAST")->rect, (CRect{150, 235, 2250, 265}));
    EXPECT_EQ(Find(page, "BREAKFAST")->font, CFontVariant::Bold);
    // Names wrap in the name rectangle down to the bottom margin; values sit on the first line.
    const std::optional<CCall> eggs = Find(page, EGGS);
    ASSERT_TRUE(eggs);
    EXPECT_EQ(eggs->rect, (CRect{180, 275, 1125, 3000}));
    EXPECT_EQ(eggs->format, TEXT_LEFT | TEXT_WORD_WRAP | TEXT_NO_PREFIX);
    // The first food starts 40 pixels below the top of its meal heading, and the next one line and
    // five pixels further down, at 310.
    ExpectColumns(page, 275, {"100", "154", "12", "1", "10"}, CFontVariant::Normal);
    // The marker is drawn last in its row, after the values, and stands left of the name at 170.
    EXPECT_EQ(TextsInRow(page, 275).back().text, "*"); // 60 % of the energy from fat
    EXPECT_EQ(TextsInRow(page, 275).back().rect.left, 170);
    EXPECT_EQ(Find(page, WINE)->rect.top, 310);
    EXPECT_EQ(TextsInRow(page, 310).back().text, "-");

    EXPECT_EQ(Find(page, "Total")->rect, (CRect{150, 360, 2250, 390}));
    // The totals add up the rows of the meal: 100 + 100 g, and 154 for the eggs with 70 for the
    // wine make 224.
    ExpectColumns(page, 360, {"200", "224", "12", "2", "10"}, CFontVariant::Bold);
    const std::optional<CCall> mealFat = Find(page, "Calories from fat:   41%");
    ASSERT_TRUE(mealFat);
    // The fat line is centred within the name column, not across the page.
    EXPECT_EQ(mealFat->rect, (CRect{180, 390, 1125, 420}));
    EXPECT_EQ(mealFat->format, LINE_CENTER);
    EXPECT_EQ(mealFat->font, CFontVariant::Italic);
    const std::vector<CCall> lines = m_surface.CallsOf(CRecordingSurface::CALL_LINE);
    // One rule belongs to the heading and one to each of the two meals that have foods.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1].from, (CPoint{140, 427}));

    // Lunch follows half a line below the rule; the morning snack, being empty, prints nothing.
    EXPECT_EQ(Find(page, "LUNCH")->rect.top, 462);
    EXPECT_FALSE(Find(page, "SNACK - Morning"));
    const std::optional<CCall> granola = Find(page, "Granola bar [1 bar] [ x 1.5]");
    ASSERT_TRUE(granola);
    EXPECT_EQ(granola->rect.top, 502);
    // 42 g is one and a half of the 28 g bars: 120 becomes 180, and 7.5 g of fat is shown as 7.
    ExpectColumns(page, 502, {"42", "180", "3", "27", "7"}, CFontVariant::Normal);

    // The day adds the two meals: 200 + 42 = 242 and 224 + 180 = 404.
    ExpectColumns(page, 664, {"242", "404", "15", "29", "17"}, CFontVariant::Heavy);
    EXPECT_EQ(Find(page, "Percentage of calories from fat:   39%")->rect.top, 694);
    const std::optional<CCall> footnote = Find(page, FOOTNOTE);
    ASSERT_TRUE(footnote);
    EXPECT_EQ(footnote->rect, (CRect{150, 829, 2250, 859}));
    EXPECT_EQ(footnote->font, CFontVariant::Footnote);
}

TEST_F(PrintJob, NegativeTotalsPrintAsNA) {
    CPlnDoc doc = Day({{0, CFood(0, 244)}});
    CPrintedDay day = MakePrintedDay(CDayEditor(doc), "day.mw4", 30);
    // The total is changed after the day was prepared, so the pages are printed directly here and
    // not through the helper, which would build the day afresh.
    day.mealTotals[0][NUTRIENT_PROTEIN] = -6;
    m_analysis.PreparePrinting();
    PrintPages(m_analysis, m_surface, LETTER, day, ALL, m_profile, [](int) {});
    // With one food the totals stand at 325: the row at 275, 35 for the row and half a line of
    // space. The other columns of the row are not affected.
    ExpectColumns(m_surface.Calls(), 325, {"244", "149", "NA ", "11", "8"}, CFontVariant::Bold);
}

// Characters 25 wide make ">2147483647" 275 of the 225 a column has: the footnote font takes it
// when its characters are narrow enough (20 each), else the total is shown in millions.
TEST_F(PrintJob, SaturatedTotalIsMarkedAndStaysInItsColumn) {
    CPlnDoc doc = Day({{0, CFood(0, 244)}});
    CPrintedDay day = MakePrintedDay(CDayEditor(doc), "day.mw4", 30);
    // The largest 32-bit value stands for a sum that was held at its limit, and the print marks it
    // with ">" as a lower bound.
    day.dayTotals[NUTRIENT_ENERGY] = std::numeric_limits<int32_t>::max();
    day.mealTotals[0][NUTRIENT_WEIGHT] = std::numeric_limits<int32_t>::max();
    struct CCase {
        int nFootnoteWidth;
        const char* pszText;
    };
    // The marked number has 11 characters: 11 x 20 = 220 fits the column of 225, 11 x 22 = 242
    // does not. The short form in millions takes 6 x 22 = 132.
    for (const CCase& c : {CCase{20, ">2147483647"}, CCase{22, ">2147M"}}) {
        SCOPED_TRACE(c.nFootnoteWidth);
        // A new surface drops the calls and font sizes of the previous case; the footnote size has
        // to be set again after it.
        m_surface = CRecordingSurface({30, 0, 25});
        m_surface.SetFontMetrics(CFontVariant::Footnote, {24, 0, c.nFootnoteWidth});
        m_analysis.PreparePrinting();
        PrintPages(m_analysis, m_surface, LETTER, day, ALL, m_profile, [](int) {});
        std::vector<CCall> marked;
        for (const CCall& call : m_surface.CallsOf(CRecordingSurface::CALL_TEXT)) {
            if (call.text == c.pszText)
                marked.push_back(call);
        }
        // The meal total is drawn before the day total, which fixes the order of the two matches.
        ASSERT_EQ(marked.size(), 2u);
        EXPECT_EQ(marked[0].rect.left, 1125); // weight of the meal
        EXPECT_EQ(marked[1].rect.left, 1350); // energy of the day
        for (const CCall& call : marked) {
            EXPECT_EQ(call.rect.right - call.rect.left, 225);
            EXPECT_EQ(call.font, CFontVariant::Footnote);
            EXPECT_LE(static_cast<int>(call.text.size()) * c.nFootnoteWidth, 225);
        }
        // The next total in the row is back in the row's font.
        const std::vector<CCall> row = TextsInRow(m_surface.Calls(), marked[1].rect.top);
        EXPECT_EQ(row.back().font, CFontVariant::Heavy);
    }
}

TEST_F(PrintJob, PrintNutrientsSelectsTheColumns) {
    // The digits follow the column order, so 10101 keeps weight, protein and fat. The file must be
    // written before the program state loads the setting.
    WriteFile("PLN.INI", "[Options]\nPrint nutrients=10101\n");
    CProgramState state;
    state.LoadPrintNutrients(m_profile);
    const CPages pages = Print(Day({{0, CFood(46, 100)}}), LETTER, GetPrintNutrients(state));
    ASSERT_EQ(pages.size(), 1u);
    const std::vector<CCall>& page = pages[0];
    // The shared column check assumes five columns; here three of 375 pixels end at 1500, 1875 and
    // 2250.
    const auto expectRow = [&page](int top, const std::vector<std::string>& texts) {
        std::vector<CCall> row = TextsInRow(page, top);
        std::erase_if(row, [](const CCall& call) { return call.rect.left < 1125; });
        ASSERT_EQ(row.size(), 3u);
        const int rights[] = {1500, 1875, 2250};
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(row[k].text, texts[k]);
            EXPECT_EQ(row[k].rect, (CRect{rights[k] - 375, top, rights[k], top + 30}));
        }
    };
    expectRow(115, {"Weight", "Protein", "Total Fat"});
    expectRow(145, {"g", "g", "g"});
    expectRow(275, {"100", "12", "10"});
    // The totals show the same three columns as the food row, so the selection applies to sums as
    // well.
    expectRow(325, {"100", "12", "10"});
}

TEST_F(PrintJob, WithoutNutrientsNamesRunToTheMarginAndOnlyFatLinesRemain) {
    const CPages pages = Print(Day({{0, CFood(46, 100)}}), LETTER, CNutrientSelection{});
    ASSERT_EQ(pages.size(), 1u);
    const std::vector<CCall>& page = pages[0];
    // The heading is down to three texts, so the whole page is compared. The labels "Total" and
    // "TOTAL FOR DAY" go with the columns, while the fat lines, marker and footnote stay.
    EXPECT_EQ(Texts(page), (std::vector<std::string>{
                               "Mealwise  NUTRITIONAL  ANALYSIS", "File name: day.mw4", "Food Name",
                               "BREAKFAST", EGGS, "*", "Calories from fat:   60%",
                               "Percentage of calories from fat:   60%", IMPORTANT, FOOTNOTE}));
    EXPECT_EQ(Find(page, EGGS)->rect, (CRect{180, 275, 2250, 3000}));
    // The fat line keeps the place it has below a totals row, 325 + 30, even though that row is
    // not printed.
    EXPECT_EQ(Find(page, "Calories from fat:   60%")->rect, (CRect{180, 355, 2250, 385}));
}

// 1200 pixels wide and 400 high above the bottom margin: names wrap at 345 pixels.
TEST_F(PrintJob, FoodThatDoesNotFitMovesWholeToTheNextPage) {
    const std::string lactoseFree =
        "Milk, lactose reduced, 1% fat, fortified w/ calcium [1 cup] x 1.0";
    const CPages pages = Print(Day({{0, CFood(0, 244)}, {0, CFood(0, 244)}, {0, CFood(1, 247)}}),
                               {300, 300, 1200, 550});
    // The bottom margin lies at 400. The rows start at 275, 310 and 345; one line would end at
    // 375, but the two lines of the third name end at 405, so the food moves with all its values.
    ASSERT_EQ(pages.size(), 3u);
    // At y = 345 a one-line name would still fit; the two-line one ends at the margin.
    EXPECT_EQ(BodyTexts(pages[0]),
              (std::vector<std::string>{"BREAKFAST", MILK, "244", "149", "8", "11", "8", "*", MILK,
                                        "244", "149", "8", "11", "8", "*"}));
    const std::vector<std::string> second = BodyTexts(pages[1]);
    ASSERT_FALSE(second.empty());
    EXPECT_EQ(second[0], lactoseFree);
    // On the new page the food starts right where the heading ends, at 215.
    EXPECT_EQ(Find(pages[1], lactoseFree)->rect, (CRect{180, 215, 525, 400}));
    EXPECT_EQ(Find(pages[1], "247")->rect.top, 215);
    // A meal that continues does not repeat its heading, and its totals come after its last food.
    EXPECT_FALSE(Find(pages[1], "BREAKFAST"));
    EXPECT_TRUE(Find(pages[1], "Total"));
}

TEST_F(PrintJob, DaySectionThatDoesNotFitGetsAPageOfItsOwn) {
    // A height of 650 puts the bottom margin at 500, too little for the day section below the
    // breakfast.
    const CPages pages = Print(Day({{0, CFood(0, 244)}}), {300, 300, 2400, 650});
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_FALSE(Find(pages[0], "TOTAL FOR DAY"));
    // The section moves as a whole, with the approval text and the footnote, and starts at the
    // same 245 as on an empty day.
    EXPECT_EQ(
        BodyTexts(pages[1]),
        (std::vector<std::string>{"TOTAL FOR DAY", "244", "149", "8", "11", "8",
                                  "Percentage of calories from fat:   49%", IMPORTANT, FOOTNOTE}));
    EXPECT_EQ(Find(pages[1], "TOTAL FOR DAY")->rect.top, 245);
}

// The page ends at the half line after the breakfast totals, so the next page repeats it.
TEST_F(PrintJob, PageEndingAfterMealTotalsStartsTheNextHalfALineLower) {
    const CPages pages =
        Print(Day({{0, CFood(0, 244)}, {2, CFood(642, 100)}}), {300, 300, 2400, 555});
    // The test looks at the break between the two meals; how many pages follow does not matter to
    // it.
    ASSERT_GE(pages.size(), 2u);
    EXPECT_TRUE(Find(pages[0], "Calories from fat:   49%"));
    EXPECT_FALSE(Find(pages[0], "LUNCH"));
    const std::optional<CCall> lunch = Find(pages[1], "LUNCH");
    ASSERT_TRUE(lunch);
    // A meal heading that opens a page normally stands at 235, and the repeated half line of 15
    // pixels moves it to 250.
    EXPECT_EQ(lunch->rect.top, 250);
}

// With 2000-pixel lines the heading alone passes the bottom margin: each meal heading, food,
// totals block and the day section takes a page of its own, and the job still ends.
TEST_F(PrintJob, ContentTallerThanThePagePrintsOnePieceAPage) {
    // The surface is replaced before the job, so the tall lines apply to its first measurement.
    // Each page must still take at least one piece, or the job would move to new pages without
    // end.
    m_surface = CRecordingSurface({2000, 0, 10});
    const CPages pages = Print(Day({{0, CFood(0, 244)}, {0, CFood(642, 100)}}));
    ASSERT_EQ(pages.size(), 5u);
    const char* firsts[] = {"BREAKFAST", MILK.c_str(), WINE.c_str(), "Total", "TOTAL FOR DAY"};
    for (size_t i = 0; i < pages.size(); ++i) {
        const std::vector<std::string> body = BodyTexts(pages[i]);
        ASSERT_FALSE(body.empty()) << "page " << i;
        EXPECT_EQ(body[0], firsts[i]) << "page " << i;
    }
    const std::optional<CCall> milk = Find(pages[1], MILK);
    EXPECT_EQ(milk->rect.Height(), 2000); // past the margin, for the paper's edge to cut
    // A piece is not split any further: the fat line stays with its totals, and the footnote with
    // the day section.
    EXPECT_TRUE(Find(pages[3], "Calories from fat:   33%"));
    EXPECT_TRUE(Find(pages[4], FOOTNOTE));
}

// Prints the same day twice with one print object. The pages hold copies of the calls, so the
// first job can still be compared after the second has cleared the surface.
TEST_F(PrintJob, EveryJobStartsAgainAtTheFirstMeal) {
    CPlnDoc doc = Day({{0, CFood(0, 244)}, {4, CFood(46, 100)}});
    const CPages first = Print(doc, {300, 300, 2400, 650});
    const CPages second = Print(doc, {300, 300, 2400, 650});
    ASSERT_EQ(first.size(), second.size());
    for (size_t i = 0; i < first.size(); ++i)
        EXPECT_EQ(Texts(first[i]), Texts(second[i])) << "page " << i;
    // Outside a job a page is its heading alone.
    m_surface.Clear();
    // A page requested directly, with no job prepared, draws no food and no day section.
    m_analysis.PrintPage(m_surface, LETTER, MakePrintedDay(CDayEditor(doc), "day.mw4", 30));
    EXPECT_EQ(Texts(m_surface.Calls()).size(), HEADING_TEXTS);
}

TEST_F(PrintJob, FirstJobBuildsTheAnalysisFontFromTheDefaultFontAndTheProfile) {
    CPlnDoc empty;
    Print(empty);
    EXPECT_EQ(m_analysis.GetMetrics().nLineHeight, 30);
    EXPECT_EQ(m_analysis.GetMetrics().nCharWidth, 10);
    // No profile file exists yet, so the font comes from the defaults.
    CFontDescription expected;
    expected.m_nHeight = 30;
    expected.m_nWeight = 400;
    expected.m_nPitchAndFamily = 32;
    expected.m_strFaceName = "Arial";
    EXPECT_EQ(m_analysis.GetAnalysisFont(), expected);

    // A second print object is needed, because the first has already fixed its font in the job
    // above.
    CPrintAnalysis stored;
    WriteFile(
        "PLN.INI",
        "[Printer Font]\nHeight=-50\nWeight=700\nPitchAndFamily=18\nFaceName=Times New Roman\n");
    PrintPages(stored, m_surface, LETTER, MakePrintedDay(CDayEditor(empty), "", 30), ALL, m_profile,
               [](int) {});
    expected = {};
    expected.m_nHeight = -50;
    expected.m_nWeight = 700;
    expected.m_nPitchAndFamily = 18;
    expected.m_strFaceName = "Times New Roman";
    EXPECT_EQ(stored.GetAnalysisFont(), expected);

    // Later jobs of the run keep the font.
    WriteFile("PLN.INI", "[Printer Font]\nHeight=0\nFaceName=Courier New\n");
    // The profile now names another font, but the object built its own in the first job and does
    // not read the entry again.
    stored.PreparePrinting();
    PrintPages(stored, m_surface, LETTER, MakePrintedDay(CDayEditor(empty), "", 30), ALL, m_profile,
               [](int) {});
    EXPECT_EQ(stored.GetAnalysisFont(), expected);
}

// Adopting a font both stores it in the profile and hands it to the print object, so the first job
// must not replace it with a default.
TEST_F(PrintJob, ChosenFontIsSavedAndKeptByTheFirstJob) {
    CFontDescription chosen;
    chosen.m_nHeight = -41;
    chosen.m_nWeight = 600;
    chosen.m_nItalic = 1;
    chosen.m_nPitchAndFamily = 18;
    chosen.m_strFaceName = "DejaVu Serif";
    EXPECT_TRUE(m_analysis.AdoptPrinterFont(chosen, m_profile));
    // Fields that are zero in the chosen font get no entry, and the italic flag has none either.
    EXPECT_EQ(ReadFile("PLN.INI"), "[Printer Font]\nHeight=-41\nWeight=600\nPitchAndFamily=18\n"
                                   "FaceName=DejaVu Serif\n");
    Print(CPlnDoc());
    // The whole font has to survive, including the italic flag that the file does not hold, so it
    // must come from the object and not from the profile.
    EXPECT_EQ(m_analysis.GetAnalysisFont(), chosen);
}

} // namespace
