// SPDX-License-Identifier: MIT
#include "analysis/PrintAnalysis.h"

#include "core/Amounts.h"
#include "core/Foods.h"
#include "core/NumberText.h"
#include "core/PersonalFoodScope.h"
#include "core/Strings.h"
#include "settings/PrinterFont.h"
#include "settings/ProgramState.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace {

// Prints a day as a paged table of meals, foods and totals. PrintPages drives a job: BeginPrinting
// takes the columns and font metrics, then each PrintPage makes a new CPageWriter, which prints
// the heading and as much of the body as fits. What must outlive a page, such as the current meal
// and food and what is already printed of the meal, is kept in CPrintState. A step that does not
// fit leaves its mark there unset, so the next page takes it up again.
constexpr int16_t DEFAULT_WEIGHT = 400;
constexpr uint8_t DEFAULT_PITCH_AND_FAMILY = 32; // variable pitch, any family

constexpr unsigned LINE_LEFT = TEXT_LEFT | TEXT_SINGLE_LINE | TEXT_NO_PREFIX;
constexpr unsigned LINE_RIGHT = TEXT_RIGHT | TEXT_SINGLE_LINE | TEXT_NO_PREFIX;
constexpr unsigned LINE_CENTER = TEXT_CENTER | TEXT_SINGLE_LINE | TEXT_NO_PREFIX;
// PrintFood measures and draws with this same format; with two different ones the measured height
// would not match the wrapped text.
constexpr unsigned NAME_FORMAT = TEXT_LEFT | TEXT_WORD_WRAP | TEXT_NO_PREFIX;

constexpr std::string_view BUILTIN_PORTIONS = " x ";
constexpr std::string_view PERSONAL_PORTIONS = " [ x ";
constexpr std::string_view PERSONAL_PORTIONS_END = "]";
constexpr std::string_view FAT_MARKER = "*";
constexpr std::string_view PLAIN_MARKER = "-";
constexpr int32_t MILLION = 1000000;

// Holds the value at the ends of the range instead of letting it wrap: 40000 becomes 32767, not a
// negative height.
int16_t ToInt16(int64_t value) {
    return static_cast<int16_t>(std::clamp<int64_t>(value, std::numeric_limits<int16_t>::min(),
                                                    std::numeric_limits<int16_t>::max()));
}

// Truncates toward zero and keeps the sign: -13 times 5 / 4 is -16.
int16_t ScaleHeight(int16_t height, int num, int den) {
    return ToInt16(int64_t{height} * num / den);
}

// value * num / den rounded to nearest, halves away from zero.
int16_t MulDivRounded(int16_t value, int num, int den) {
    // Half the divisor is added away from zero before the truncating division. For -12 * 300 / 96,
    // which is -37.5, (-3600 - 48) / 96 gives -38. den must not be 0.
    const int64_t product = int64_t{value} * num;
    const int64_t half = den / 2;
    return ToInt16(product >= 0 ? (product + half) / den : (product - half) / den);
}

// Text without a semicolon comes back whole; otherwise what follows the first one. The result is a
// view into the argument, so FoodText copies it at once.
std::string_view AfterSemicolon(std::string_view nameString) {
    const size_t semicolon = nameString.find(';');
    return semicolon == std::string_view::npos ? nameString : nameString.substr(semicolon + 1);
}

// The food number decides the form: for a portions text of 2, a built-in food reads "name x 2" and
// a personal one "name [ x 2]".
std::string FoodText(const CFood& entry) {
    std::string text(AfterSemicolon(GetFoodName(entry.m_nFood)));
    const std::string portions = FormatPortions(GetFoodPortions(entry));
    if (entry.m_nFood < BUILTIN_FOOD_COUNT)
        return text.append(BUILTIN_PORTIONS).append(portions);
    return text.append(PERSONAL_PORTIONS).append(portions).append(PERSONAL_PORTIONS_END);
}

std::string PercentText(uint16_t percent) {
    return std::to_string(percent) + "%";
}

// One page of a job: where the next line goes and whether anything of the body is on the page
// yet. Every step that would not fit says so by returning false, leaving the position as it was.
class CPageWriter {
public:
    // Geometry, day and state are kept by reference and must outlive the writer.
    CPageWriter(CSurface& surface, const CPrintGeometry& geometry, const CPrintMetrics& metrics,
                const CPrintedDay& day, CPrintState& state)
        : m_surface(surface), m_geometry(geometry), m_nL(metrics.nLineHeight),
          m_nA(metrics.nCharWidth), m_day(day), m_state(state) {}

    void PrintHeading();
    void PrintBody();

private:
    // A step that does not fit below the current line ends the page, unless the page holds
    // nothing of the body yet: then no page would ever hold it, so it is printed here.
    bool EndsPage(bool fits) const { return !fits && m_bBodyPrinted; }
    void NextMeal();
    bool PrintMealHeading();
    bool PrintFood(const CFood& entry);
    bool PrintMealTotals();
    bool FinishMeal();
    void PrintDaySection();

    int LineHeight();
    void TextAt(int x, std::string_view text);
    void TextRightTo(int right, std::string_view text);
    void CenteredText(int left, int right, std::string_view text);
    void ColumnTexts(const std::function<std::string(int nutrient)>& text);
    void ValueTexts(const CNutrients& values, CFontVariant font);
    void Bar(int height);
    void Rule();

    CSurface& m_surface;
    const CPrintGeometry& m_geometry;
    const int m_nL;
    const int m_nA;
    const CPrintedDay& m_day;
    // Belongs to the job, not the page: changes made through it are how the next page's writer
    // knows where to go on.
    CPrintState& m_state;
    // Top of the next line. The drawing helpers read it but do not move it; the printing steps do.
    int m_y = 0;
    // False at the start of each page, as each has its own writer, and the heading does not set
    // it. The first step of a page is thus printed even if it is too tall, so the job moves on
    // instead of turning out pages without end.
    bool m_bBodyPrinted = false;
};

// The height of the font selected now, which can differ from m_nL, the normal line height used for
// spacing. Select the font before calling a helper that uses this.
int CPageWriter::LineHeight() {
    const CFontMetrics metrics = m_surface.GetFontMetrics();
    return metrics.nHeight + metrics.nExternalLeading;
}

void CPageWriter::TextAt(int x, std::string_view text) {
    m_surface.DrawText(text, {x, m_y, m_geometry.nRight, m_y + LineHeight()}, LINE_LEFT);
}

void CPageWriter::TextRightTo(int right, std::string_view text) {
    m_surface.DrawText(text, {m_geometry.nLeft, m_y, right, m_y + LineHeight()}, LINE_RIGHT);
}

void CPageWriter::CenteredText(int left, int right, std::string_view text) {
    m_surface.DrawText(text, {left, m_y, right, m_y + LineHeight()}, LINE_CENTER);
}

// Column k shows nutrient columnNutrient[k], as nutrients not chosen have no column. Texts are set
// flush with the column's right edge.
void CPageWriter::ColumnTexts(const std::function<std::string(int nutrient)>& text) {
    const int height = LineHeight();
    for (int k = 0; k < m_geometry.nColumnCount; ++k) {
        const int right = m_geometry.columnRight[k];
        m_surface.DrawText(text(m_geometry.columnNutrient[k]),
                           {right - m_geometry.nColumnWidth, m_y, right, m_y + height}, LINE_RIGHT);
    }
}

// A saturated total (">2147483647") can be wider than its column: it is set in the footnote
// font then, and shown in millions should that not do, so it never runs into its neighbour.
void CPageWriter::ValueTexts(const CNutrients& values, CFontVariant font) {
    // Taken before a font change, so the row has one height even when a value is set smaller.
    const int height = LineHeight();
    const int width = m_geometry.nColumnWidth;
    for (int k = 0; k < m_geometry.nColumnCount; ++k) {
        const int32_t value = values[m_geometry.columnNutrient[k]];
        std::string text = FormatTotalOrNA(value);
        const bool tooWide = m_surface.MeasureText(text, LINE_RIGHT, 0).cx > width;
        if (tooWide) {
            m_surface.SelectFont(CFontVariant::Footnote);
            // Measured again, now in the footnote font. 2147483647 / 1000000 is 2147, so the text
            // becomes ">2147M".
            if (m_surface.MeasureText(text, LINE_RIGHT, 0).cx > width)
                text = ">" + std::to_string(value / MILLION) + "M";
        }
        const int right = m_geometry.columnRight[k];
        m_surface.DrawText(text, {right - width, m_y, right, m_y + height}, LINE_RIGHT);
        // The next column is measured in the row's own font again, so the caller must pass the
        // font it has selected.
        if (tooWide)
            m_surface.SelectFont(font);
    }
}

void CPageWriter::Bar(int height) {
    m_surface.FillRect({m_geometry.nLeft - m_nA, m_y, m_geometry.nRight + m_nA, m_y + height},
                       COLOR_BLACK);
}

void CPageWriter::Rule() {
    m_surface.DrawLine({m_geometry.nLeft - m_nA, m_y}, {m_geometry.nRight + m_nA, m_y},
                       COLOR_BLACK);
}

// Moves m_y from the top of the page to where the body starts: with m_nL 60 the steps lead through
// 120, 210, 230, 290 and 370 to 430.
void CPageWriter::PrintHeading() {
    const int columnWidth = m_geometry.nColumnWidth;
    m_y = 2 * m_nL;
    m_surface.SelectFont(CFontVariant::Title);
    TextAt(m_geometry.nLeft, GetString(IDS_PRINT_TITLE));
    m_surface.SelectFont(CFontVariant::Normal);
    TextRightTo(m_geometry.nRight, std::string(GetString(m_day.nTitleLabel)) + m_day.strTitle);

    m_y += 3 * m_nL / 2;
    Bar(m_nL / 4);
    m_y += m_nL / 3;
    m_surface.SelectFont(CFontVariant::Bold);
    // Runs with the bold font selected, so the long name is measured as it would be drawn; the
    // short name replaces it where it is wider than the column.
    ColumnTexts([this, columnWidth](int nutrient) {
        const std::string_view name =
            GetString(static_cast<uint16_t>(IDS_NUTRIENT_LONG_NAME + nutrient));
        if (m_surface.MeasureText(name, LINE_LEFT, 0).cx <= columnWidth)
            return std::string(name);
        return std::string(GetString(static_cast<uint16_t>(IDS_NUTRIENT_SHORT_NAME + nutrient)));
    });
    m_surface.SelectFont(CFontVariant::Normal);
    m_y += m_nL;
    TextAt(m_geometry.nLeft + 3 * m_nA, GetString(IDS_PRINT_FOOD_NAME));
    ColumnTexts([](int nutrient) {
        return std::string(GetString(static_cast<uint16_t>(IDS_NUTRIENT_UNIT_SYMBOL + nutrient)));
    });
    m_y += 4 * m_nL / 3;
    Rule();
    m_y += m_nL;
}

// The food index and both marks belong to one meal and are reset along with the step to the next.
// bStarred is left alone, as the footnote is for the whole day.
void CPageWriter::NextMeal() {
    ++m_state.nMeal;
    m_state.nFood = 0;
    m_state.bMealHeadingPrinted = false;
    m_state.bMealTotalsPrinted = false;
}

// Can be entered in the middle of a meal. The marks and the food index in m_state skip what
// earlier pages hold, and a step that returns false ends this page with the position kept. The day
// section follows once the last meal is finished.
void CPageWriter::PrintBody() {
    // Kept for the whole body, as PrintFood looks up names, portions and nutrients by food number,
    // personal foods included.
    const CPersonalFoodScope scope;
    while (m_state.nMeal < MEAL_COUNT) {
        const CMeal& meal = m_day.doc.GetMeal(m_state.nMeal);
        // A meal without entries gets neither heading nor totals.
        if (meal.IsEmpty()) {
            NextMeal();
            continue;
        }
        if (!m_state.bMealHeadingPrinted && !PrintMealHeading())
            return;
        for (; m_state.nFood < meal.GetSize(); ++m_state.nFood) {
            if (!PrintFood(meal.GetAt(m_state.nFood)))
                return;
        }
        if (!m_state.bMealTotalsPrinted && !PrintMealTotals())
            return;
        if (!FinishMeal())
            return;
    }
    PrintDaySection();
}

bool CPageWriter::PrintMealHeading() {
    // Two lines are what the steps below use up: with m_nL 60 they are 40, 20 and 60.
    if (EndsPage(m_y + 2 * m_nL <= m_geometry.nBottom))
        return false;
    m_y += 2 * m_nL / 3;
    m_surface.SelectFont(CFontVariant::Bold);
    TextAt(m_geometry.nLeft, GetString(static_cast<uint16_t>(IDS_MEAL_NAME + m_state.nMeal)));
    m_surface.SelectFont(CFontVariant::Normal);
    m_y += m_nL / 3;
    m_y += m_nL;
    m_state.bMealHeadingPrinted = true;
    m_bBodyPrinted = true;
    return true;
}

// The caller moves on to the next entry.
bool CPageWriter::PrintFood(const CFood& entry) {
    const std::string text = FoodText(entry);
    const int nameLeft = m_geometry.nLeft + 3 * m_nA;
    // A long name wraps, and its full height decides whether the food fits and where the next one
    // starts. The nutrient values stand beside its first line.
    const int height =
        m_surface.MeasureText(text, NAME_FORMAT, m_geometry.nNameRight - nameLeft).cy;
    if (EndsPage(m_y + height < m_geometry.nBottom))
        return false;
    // The rectangle reaches below the bottom margin when the name is taller than the room left,
    // which happens to the first step of a page.
    m_surface.DrawText(
        text, {nameLeft, m_y, m_geometry.nNameRight, std::max(m_geometry.nBottom, m_y + height)},
        NAME_FORMAT);
    const CNutrients nutrients = GetFoodNutrients(entry.m_nFood, entry.m_nGrams);
    ValueTexts(nutrients, CFontVariant::Normal);
    const bool starred = nutrients.IsFatWarning(m_day.nFatWarningLevel);
    // The marker stands one character to the left of the name, in the space the name leaves free.
    m_surface.DrawText(
        starred ? FAT_MARKER : PLAIN_MARKER,
        {m_geometry.nLeft + 2 * m_nA, m_y, m_geometry.nNameRight, m_y + LineHeight()}, LINE_LEFT);
    // Once set it stays set, as a starred food on an early page still needs the footnote on the
    // last.
    m_state.bStarred = m_state.bStarred || starred;
    m_y += height + m_nL / 6;
    m_bBodyPrinted = true;
    return true;
}

bool CPageWriter::PrintMealTotals() {
    // The steps take 2 3/4 lines: with m_nL 60 they are 30, 60 and 75, which is 165 of the 180
    // asked for.
    if (EndsPage(m_y + 3 * m_nL <= m_geometry.nBottom))
        return false;
    const CNutrients& totals = m_day.mealTotals[m_state.nMeal];
    m_surface.SelectFont(CFontVariant::Bold);
    m_y += m_nL / 2;
    // Without nutrient columns the totals line is left blank, but the fat percentage below is
    // still printed.
    if (m_geometry.nColumnCount > 0) {
        TextAt(m_geometry.nLeft, GetString(IDS_PRINT_MEAL_TOTAL));
        ValueTexts(totals, CFontVariant::Bold);
    }
    m_y += m_nL;
    m_surface.SelectFont(CFontVariant::Italic);
    CenteredText(m_geometry.nLeft + 3 * m_nA, m_geometry.nNameRight,
                 std::string(GetString(IDS_PRINT_MEAL_FAT)) + PercentText(totals.FatPercent()));
    m_surface.SelectFont(CFontVariant::Normal);
    m_y += 5 * m_nL / 4;
    Rule();
    m_state.bMealTotalsPrinted = true;
    m_bBodyPrinted = true;
    return true;
}

// A page that ends here starts the next one with the same half line before the next meal.
bool CPageWriter::FinishMeal() {
    m_y += m_nL / 2;
    // After a page break here the meal's foods and totals are all marked as printed, so the next
    // page comes straight back to this step; with nothing on that page yet it passes and goes on
    // to the next meal.
    if (EndsPage(m_y < m_geometry.nBottom))
        return false;
    NextMeal();
    return true;
}

void CPageWriter::PrintDaySection() {
    // The section steps down five lines and writes its last text on the sixth. The footnote lies
    // one and a half lines further down, so a starred day asks for eight.
    const int needed = (m_state.bStarred ? 8 : 6) * m_nL;
    if (EndsPage(m_y + needed <= m_geometry.nBottom))
        return;
    // Set once the section is sure to be printed. When it does not fit, nMeal stays at MEAL_COUNT
    // and the next page holds its heading and this section.
    m_state.bDone = true;
    m_y += m_nL;
    m_surface.SelectFont(CFontVariant::Heavy);
    if (m_geometry.nColumnCount > 0) {
        TextAt(m_geometry.nLeft, GetString(IDS_PRINT_DAY_TOTAL));
        ValueTexts(m_day.dayTotals, CFontVariant::Heavy);
    }
    m_y += m_nL;
    TextAt(m_geometry.nLeft,
           std::string(GetString(IDS_PRINT_DAY_FAT)) + PercentText(m_day.dayTotals.FatPercent()));
    m_surface.SelectFont(CFontVariant::Normal);
    m_y += 3 * m_nL / 2;
    Bar(m_nL / 8);
    m_surface.SelectFont(CFontVariant::SemiBold);
    m_y += 3 * m_nL / 2;
    TextAt(m_geometry.nLeft, GetString(IDS_PRINT_IMPORTANT));
    if (m_state.bStarred) {
        m_y += 3 * m_nL / 2;
        m_surface.SelectFont(CFontVariant::Footnote);
        TextAt(m_geometry.nLeft,
               FormatString(IDS_PRINT_FAT_FOOTNOTE, {std::to_string(m_day.nFatWarningLevel)}));
    }
    m_surface.SelectFont(CFontVariant::Normal);
    m_bBodyPrinted = true;
}

} // namespace

CNutrientSelection GetPrintNutrients(const CProgramState& state) {
    CNutrientSelection nutrients{};
    for (int i = 0; i < NUTRIENT_COUNT; ++i)
        nutrients[i] = state.GetPrintNutrient(i);
    return nutrients;
}

// Up to nine columns the names take the left half of the page; five nutrients never reach the
// narrower splits that more columns would need.
CPrintGeometry ComputePrintGeometry(const CPrintPage& page, const CNutrientSelection& nutrients) {
    CPrintGeometry geometry;
    geometry.nLeft = page.nPixelsPerInchX / 2;
    geometry.nRight = page.nWidth - geometry.nLeft;
    geometry.nBottom = page.nHeight - page.nPixelsPerInchY / 2;
    // Packs the chosen nutrients into the first columns in their own order: with 1 and 3 chosen,
    // columnNutrient starts 1, 3.
    for (int i = 0; i < NUTRIENT_COUNT; ++i) {
        if (nutrients[i])
            geometry.columnNutrient[geometry.nColumnCount++] = i;
    }
    const int n = geometry.nColumnCount;
    // Half of the right edge's position, or all of it without columns. A page 5100 wide at 600
    // pixels an inch has nRight 4800 and nNameRight 2400; five columns are then 480 wide and end
    // at 2880, 3360 and so on up to 4800.
    geometry.nNameRight = geometry.nRight / (n == 0 ? 1 : 2);
    // The case without columns avoids a division by zero.
    geometry.nColumnWidth = n == 0 ? 1 : (geometry.nRight - geometry.nNameRight) / n;
    for (int k = 0; k < n; ++k)
        geometry.columnRight[k] = geometry.nNameRight + (k + 1) * geometry.nColumnWidth;
    return geometry;
}

CPrintedDay MakePrintedDay(const CDayEditor& editor, std::string title, uint16_t fatWarningLevel) {
    // In place before the day and meal totals are asked for, so that personal foods count in them.
    const CPersonalFoodScope scope;
    CPrintedDay day{
        editor.GetDocument(), std::move(title), {}, editor.GetDayTotals(), fatWarningLevel};
    for (int m = 0; m < MEAL_COUNT; ++m)
        day.mealTotals[m] = editor.GetMealTotals(m);
    return day;
}

// Starts from a copy, so what a variant does not set stays as in the base font. A height of 60
// gives a title of 75 and a footnote of 48; a negative height keeps its sign.
CFontDescription DeriveFontDescription(const CFontDescription& font, CFontVariant variant) {
    CFontDescription derived = font;
    switch (variant) {
    case CFontVariant::Normal:
        break;
    case CFontVariant::Bold:
        derived.m_nWeight = 700;
        break;
    case CFontVariant::Heavy:
        derived.m_nWeight = 900;
        break;
    case CFontVariant::SemiBold:
        derived.m_nWeight = 600;
        break;
    case CFontVariant::Italic:
        derived.m_nItalic = 1;
        break;
    case CFontVariant::Title:
        derived.m_nHeight = ScaleHeight(font.m_nHeight, 5, 4);
        derived.m_nWeight = 900;
        break;
    case CFontVariant::Footnote:
        derived.m_nItalic = 1;
        derived.m_nHeight = ScaleHeight(font.m_nHeight, 4, 5);
        break;
    }
    return derived;
}

// Height follows the vertical resolutions and width the horizontal ones; a width of 0 stays 0.
// From 96 to 600 dots an inch a height of -13 becomes -81. The screen resolutions must not be 0.
CFontDescription ScaleFontToPrinter(const CFontDescription& font, int printerDpiX, int printerDpiY,
                                    int screenDpiX, int screenDpiY) {
    CFontDescription scaled = font;
    scaled.m_nHeight = MulDivRounded(font.m_nHeight, printerDpiY, screenDpiY);
    scaled.m_nWidth = MulDivRounded(font.m_nWidth, printerDpiX, screenDpiX);
    return scaled;
}

// Puts the position, the starred mark and bDone back to their defaults ahead of a job;
// BeginPrinting does not do it.
void CPrintAnalysis::PreparePrinting() {
    m_state = CPrintState();
}

void CPrintAnalysis::BeginPrinting(CSurface& surface, const CNutrientSelection& nutrients,
                                   const CProfileStore& profile) {
    m_nutrients = nutrients;
    // Read from the font selected on the surface at this moment, so the caller selects the font
    // before the job begins. The spacing of all its pages rests on these values.
    const CFontMetrics metrics = surface.GetFontMetrics();
    m_metrics = {metrics.nHeight, metrics.nAverageCharWidth};
    // The font is built from the profile for the first job alone, and not when AdoptPrinterFont
    // has already set one, which this would overwrite.
    if (m_bFirstJob && !m_bFontChosen)
        BuildAnalysisFont(profile);
    m_bFirstJob = false;
    m_bPrinting = true;
}

// The defaults go in before LoadPrinterFont gets the font. A height of 0 after loading is replaced
// by the line height measured for the job.
void CPrintAnalysis::BuildAnalysisFont(const CProfileStore& profile) {
    m_font = CFontDescription();
    m_font.m_nHeight = ToInt16(m_metrics.nLineHeight);
    m_font.m_nWeight = DEFAULT_WEIGHT;
    m_font.m_nPitchAndFamily = DEFAULT_PITCH_AND_FAMILY;
    LoadPrinterFont(profile, m_font);
    if (m_font.m_nHeight == 0)
        m_font.m_nHeight = ToInt16(m_metrics.nLineHeight);
}

void CPrintAnalysis::PrintPage(CSurface& surface, const CPrintPage& page, const CPrintedDay& day) {
    // Font and colours are set anew for each page, so a page does not depend on what the surface
    // was left with.
    surface.SelectFont(CFontVariant::Normal);
    surface.SetTextColor(COLOR_BLACK);
    surface.SetTextBackground(std::nullopt);
    const CPrintGeometry geometry = ComputePrintGeometry(page, m_nutrients);
    CPageWriter writer(surface, geometry, m_metrics, day, m_state);
    writer.PrintHeading();
    // Outside a job the page gets its heading alone, and the position stays where it is.
    if (m_bPrinting)
        writer.PrintBody();
}

// The font is in use from here on even if saving fails; the result tells about the saving alone.
bool CPrintAnalysis::AdoptPrinterFont(const CFontDescription& font, CProfileStore& profile) {
    m_font = font;
    m_bFontChosen = true;
    return SavePrinterFont(profile, font);
}

int PrintPages(CPrintAnalysis& analysis, CSurface& surface, const CPrintPage& page,
               const CPrintedDay& day, const CNutrientSelection& nutrients,
               const CProfileStore& profile, const std::function<void(int page)>& startPage) {
    analysis.BeginPrinting(surface, nutrients, profile);
    int pages = 0;
    // startPage gets the page's index from 0 before anything is drawn on it. Each page takes the
    // job at least one step further, so the loop comes to an end.
    while (analysis.PrepareNextPage()) {
        startPage(pages);
        analysis.PrintPage(surface, page, day);
        ++pages;
    }
    analysis.EndPrinting();
    return pages;
}

CPrintAnalysis& PrintAnalysis() {
    // Made at the first call and kept for the life of the program, so an adopted font and the
    // first-job mark carry over from one job to the next.
    static CPrintAnalysis analysis;
    return analysis;
}
