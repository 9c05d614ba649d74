// SPDX-License-Identifier: MIT
#include "analysis/DetailsPage.h"

#include "analysis/DetailsChart.h"
#include "core/Strings.h"

namespace {

// Lays out one page from the top down: a centred title, a line with the label and the day's name,
// and a chart of one column. The position y carries from block to block, and each font is selected
// before its metrics are read, as they set the next step down.
constexpr uint16_t IDS_DETAILS_PAGE_TITLE = 26682;
constexpr uint16_t IDS_DETAILS_DAY = 26669;
constexpr unsigned LINE = TEXT_SINGLE_LINE | TEXT_NO_PREFIX;

} // namespace

void PrintDetailsPage(CSurface& surface, const CPrintPage& page, const std::string& title,
                      uint16_t titleLabel, const CDetailTotals& day) {
    // Margins follow the resolution of their own axis: 600 pixels an inch across gives 300 at
    // either side.
    const int left = page.nPixelsPerInchX / 2;
    const int right = page.nWidth - left;
    surface.SetTextColor(COLOR_BLACK);
    surface.SetTextBackground(std::nullopt);
    surface.SelectFont(CFontVariant::Title);
    const CFontMetrics titleFont = surface.GetFontMetrics();
    int y = page.nPixelsPerInchY / 2;
    surface.DrawText(GetString(IDS_DETAILS_PAGE_TITLE), {left, y, right, y + 2 * titleFont.nHeight},
                     LINE | TEXT_CENTER);
    y += 2 * titleFont.nHeight;
    surface.SelectFont(CFontVariant::Normal);
    const CFontMetrics font = surface.GetFontMetrics();
    surface.DrawText(std::string(GetString(titleLabel)) + title, {left, y, right, y + font.nHeight},
                     LINE | TEXT_LEFT);
    y += 2 * font.nHeight;
    DrawDetailsChart(surface, {left, y}, {{std::string(GetString(IDS_DETAILS_DAY)), day}});
}
