// SPDX-License-Identifier: MIT
#pragma once

#include "analysis/Surface.h"
#include "core/DayEditor.h"
#include "core/Nutrients.h"
#include "core/PlnDoc.h"
#include "settings/FontDescription.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

class CProfileStore;
class CProgramState;

constexpr uint16_t IDS_PRINT_TITLE = 20093;        // "Mealwise  NUTRITIONAL  ANALYSIS"
constexpr uint16_t IDS_PRINT_MEAL_FAT = 20094;     // "Calories from fat:   "
constexpr uint16_t IDS_PRINT_FILE_NAME = 23100;    // "File name: "
constexpr uint16_t IDS_PRINT_DATE = 26301;         // "Date: "
constexpr uint16_t IDS_PRINT_FOOD_NAME = 23101;    // "Food Name"
constexpr uint16_t IDS_PRINT_MEAL_TOTAL = 23102;   // "Total"
constexpr uint16_t IDS_PRINT_DAY_TOTAL = 23103;    // "TOTAL FOR DAY"
constexpr uint16_t IDS_PRINT_DAY_FAT = 23104;      // "Percentage of calories from fat:   "
constexpr uint16_t IDS_PRINT_IMPORTANT = 23105;    // "IMPORTANT:  Before adopting any diet..."
constexpr uint16_t IDS_PRINT_FAT_FOOTNOTE = 23106; // "* Food item has more than %1% ..."

// Which nutrients have a column, by nutrient index.
using CNutrientSelection = std::array<bool, NUTRIENT_COUNT>;

// The program-wide print nutrient flags as they stand; load them from the profile first.
CNutrientSelection GetPrintNutrients(const CProgramState& state);

// Measured on the printer's default font at the start of a job: L and A of the page layout.
struct CPrintMetrics {
    int nLineHeight = 0; // character height L, without external leading
    int nCharWidth = 0;  // average character width A
};

// The page as the printer reports it: its resolution and its printable area, which starts at
// (0, 0), all in device pixels.
struct CPrintPage {
    int nPixelsPerInchX = 0;
    int nPixelsPerInchY = 0;
    int nWidth = 0;
    int nHeight = 0;
};

// Where every page puts things: half-inch margins, the name column and one column per selected
// nutrient, whose values and headings are right-aligned to its right edge.
struct CPrintGeometry {
    int nLeft = 0;        // Mx
    int nRight = 0;       // printable width - Mx
    int nBottom = 0;      // printable height - My
    int nNameRight = 0;   // XN
    int nColumnWidth = 0; // C, 1 when no nutrient is selected
    int nColumnCount = 0; // n
    // Right edge and nutrient index of the k-th selected column, k below nColumnCount.
    std::array<int, NUTRIENT_COUNT> columnRight{};
    std::array<int, NUTRIENT_COUNT> columnNutrient{};
};

CPrintGeometry ComputePrintGeometry(const CPrintPage& page, const CNutrientSelection& nutrients);

// The day a job prints, with its meal and day totals.
struct CPrintedDay {
    const CPlnDoc& doc;
    std::string strTitle; // the heading shows it after its label
    std::array<CNutrients, MEAL_COUNT> mealTotals;
    CNutrients dayTotals;
    uint16_t nFatWarningLevel = 0; // foods whose fat share is above it are starred
    // "File name: ", or "Date: " for a day of the diary, whose title is then its date.
    uint16_t nTitleLabel = IDS_PRINT_FILE_NAME;
};

// The editor's day with its totals.
CPrintedDay MakePrintedDay(const CDayEditor& editor, std::string title, uint16_t fatWarningLevel);

// How far the printout has got, kept from page to page of one job.
struct CPrintState {
    int nMeal = 0; // 0 to 5, or MEAL_COUNT once the meals are out and the day section is next
    int nFood = 0; // the next entry of that meal
    bool bMealHeadingPrinted = false;
    bool bMealTotalsPrinted = false;
    bool bStarred = false; // some food was marked "*", so the day section ends with a footnote
    bool bDone = false;    // the day section is out; the next page is not printed
};

// The printed font variants from the analysis font: bold 700, heavy 900, semi-bold 600, italic,
// title at 5/4 of the height and weight 900, footnote italic at 4/5 of the height. Heights are
// scaled with truncating division, so a negative height scales toward zero as a positive one
// does, and are held to 16 bits.
CFontDescription DeriveFontDescription(const CFontDescription& font, CFontVariant variant);

// A font chosen in screen units, in the printer's: height times the printer's vertical pixels
// per inch over the screen's, width likewise with the horizontal ones, rounded to nearest (halves
// away from zero) and held to 16 bits. Every resolution must be positive.
CFontDescription ScaleFontToPrinter(const CFontDescription& font, int printerDpiX, int printerDpiY,
                                    int screenDpiX, int screenDpiY);

// The printed nutritional analysis of a day: the steps a print loop calls, the analysis font and
// the position of the printout. Each page holds the heading and as much of the meals, and then of
// the day section, as fits above the bottom margin. A meal heading, a food, a meal's totals or the
// day section that does not fit moves to the next page; one that would not fit even on an empty
// page is printed anyway at the top of the page it comes to, running into the bottom margin and
// cut off at the paper's edge, so every page takes at least one of them and a job always ends.
class CPrintAnalysis {
public:
    // Before the print dialog: the printout starts again at the first meal.
    void PreparePrinting();
    // Takes L and A from the surface's font as it stands (the printer's default font, before
    // any variant is selected) and, on the run's first job unless a font was chosen, builds the
    // analysis font from L and the profile's printer font.
    void BeginPrinting(CSurface& surface, const CNutrientSelection& nutrients,
                       const CProfileStore& profile);
    // False once the day section is out: the loop ends without printing another page.
    bool PrepareNextPage() const { return !m_state.bDone; }
    // One page: the heading, then the body from where the last page stopped.
    void PrintPage(CSurface& surface, const CPrintPage& page, const CPrintedDay& day);
    // After the last page; PrintPage outside a job prints the heading alone.
    void EndPrinting() { m_bPrinting = false; }

    // Choose Printer Font confirmed, with the font already in printer units: this run's jobs use
    // it and it is saved to the profile. False when the profile could not take it.
    bool AdoptPrinterFont(const CFontDescription& font, CProfileStore& profile);

    const CFontDescription& GetAnalysisFont() const { return m_font; }
    const CPrintMetrics& GetMetrics() const { return m_metrics; }
    const CPrintState& GetState() const { return m_state; }

private:
    void BuildAnalysisFont(const CProfileStore& profile);

    CPrintState m_state;
    CPrintMetrics m_metrics;
    CNutrientSelection m_nutrients{};
    CFontDescription m_font;
    bool m_bFirstJob = true;
    bool m_bFontChosen = false;
    bool m_bPrinting = false;
};

// The print loop after the print dialog: BeginPrinting, then every page the printout needs, each
// after startPage(its index from 0) has readied the device, then EndPrinting. Returns the number
// of pages.
int PrintPages(CPrintAnalysis& analysis, CSurface& surface, const CPrintPage& page,
               const CPrintedDay& day, const CNutrientSelection& nutrients,
               const CProfileStore& profile, const std::function<void(int page)>& startPage);

// The analysis of the program's run, shared by every day window.
CPrintAnalysis& PrintAnalysis();
