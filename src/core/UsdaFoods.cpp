// SPDX-License-Identifier: MIT
#include "core/UsdaFoods.h"

#include "core/CatalogueData.h"

#include <algorithm>
#include <cstdio>

namespace {

// Reads the compiled USDA tables. A CUsdaFood holds only a row index, and its methods fetch the
// rest from the shared text, value and measure arrays through that row. FindUsdaFood turns a food
// number into such a row by binary search, so the food table must be sorted by number. The
// assertion ties the values the code knows to the width of a row in the value table.
static_assert(USDA_VALUE_TOTAL == USDA_VALUE_COUNT);

const CUsdaFoodRow& Row(size_t row) {
    return g_usdaFoods[row];
}

} // namespace

uint32_t CUsdaFood::GetNumber() const {
    return Row(m_nRow).nNumber;
}

std::string CUsdaFood::GetNumberText() const {
    return UsdaNumberText(GetNumber());
}

// The row holds an offset and a length into one shared text, and the view points straight into it.
std::string_view CUsdaFood::GetName() const {
    return {g_catalogueText + Row(m_nRow).nName, Row(m_nRow).nNameLength};
}

std::string CUsdaFood::GetGroupText() const {
    char text[8];
    std::snprintf(text, sizeof text, "%04u", static_cast<unsigned>(Row(m_nRow).nGroup));
    return text;
}

int CUsdaFood::GetPyramidGroup() const {
    return Row(m_nRow).nPyramid;
}

std::optional<int32_t> CUsdaFood::GetThousandths(int value) const {
    // The values lie in one flat array, row after row. With 4 + 29 = 33 values a food, value 5 of
    // row 2 is at 2 * 33 + 5 = 71. Neither index is checked.
    const int32_t stored = g_usdaValues[m_nRow * USDA_VALUE_COUNT + static_cast<size_t>(value)];
    if (stored == USDA_UNKNOWN)
        return std::nullopt;
    return stored;
}

bool CUsdaFood::HasValues() const {
    for (int v = 0; v < USDA_VALUE_TOTAL; ++v) {
        // Tests whether a value is present, not its size: a known 0 counts as a value.
        if (GetThousandths(v))
            return true;
    }
    return false;
}

size_t CUsdaFood::GetMeasureCount() const {
    return Row(m_nRow).nMeasureCount;
}

CUsdaMeasure CUsdaFood::GetMeasure(size_t index) const {
    // `index` counts from the food's own first measure and must be below GetMeasureCount().
    const CUsdaMeasureRow& row = g_usdaMeasures[Row(m_nRow).nFirstMeasure + index];
    CUsdaMeasure measure;
    // The two added measures carry reserved sequence numbers, which become fixed names here.
    measure.strSeq = row.nSeq == USDA_SEQ_100G  ? "100g"
                     : row.nSeq == USDA_SEQ_1OZ ? "1oz"
                                                : std::to_string(row.nSeq);
    measure.text = {g_catalogueText + row.nText, row.nTextLength};
    measure.nMilligrams = row.nMilligrams;
    return measure;
}

std::optional<CUsdaMeasure> CUsdaFood::FindMeasure(std::string_view text) const {
    for (size_t m = 0; m < GetMeasureCount(); ++m) {
        CUsdaMeasure measure = GetMeasure(m);
        if (measure.text == text)
            return measure;
    }
    return std::nullopt;
}

size_t GetUsdaFoodCount() {
    return g_usdaFoodCount;
}

std::optional<CUsdaFood> FindUsdaFood(uint32_t number) {
    const CUsdaFoodRow* end = g_usdaFoods + g_usdaFoodCount;
    const CUsdaFoodRow* row = std::lower_bound(
        g_usdaFoods, end, number,
        [](const CUsdaFoodRow& r, uint32_t n) { return r.nNumber < n; });
    // The search stops at the first number not below the wanted one, which may be a different food
    // or the end.
    if (row == end || row->nNumber != number)
        return std::nullopt;
    return CUsdaFood(static_cast<size_t>(row - g_usdaFoods));
}

std::optional<uint32_t> ParseUsdaNumber(std::string_view text) {
    // Empty text needs its own test because all_of is true for it. Five digits reach at most
    // 99999, so the sum below cannot overflow.
    if (text.empty() || text.size() > 5 ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    uint32_t number = 0;
    for (char c : text)
        number = number * 10 + static_cast<uint32_t>(c - '0');
    return number;
}

std::string UsdaNumberText(uint32_t number) {
    char text[12];
    // Pads to at least five digits: 1009 gives "01009".
    std::snprintf(text, sizeof text, "%05u", number);
    return text;
}
