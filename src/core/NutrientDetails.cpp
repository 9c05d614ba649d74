// SPDX-License-Identifier: MIT
#include "core/NutrientDetails.h"

#include "core/Strings.h"

#include <cstdio>

namespace {

using enum EDetailUnit;
using enum EDailyValueKind;

// The US food-label Daily Values for adults (2016 rule).
constexpr CDetailInfo DETAIL_TABLE[DETAIL_COUNT] = {
    {"water_g", Gram, None, 0},
    {"fiber_g", Gram, Target, 28},
    {"sugars_g", Gram, None, 0},
    {"calcium_mg", Milligram, Target, 1300},
    {"iron_mg", Milligram, Target, 18},
    {"magnesium_mg", Milligram, Target, 420},
    {"phosphorus_mg", Milligram, Target, 1250},
    {"potassium_mg", Milligram, Target, 4700},
    {"sodium_mg", Milligram, Limit, 2300},
    {"zinc_mg", Milligram, Target, 11},
    {"copper_mg", Milligram, Target, 0.9},
    {"manganese_mg", Milligram, Target, 2.3},
    {"selenium_ug", Microgram, Target, 55},
    {"vitamin_c_mg", Milligram, Target, 90},
    {"thiamin_mg", Milligram, Target, 1.2},
    {"riboflavin_mg", Milligram, Target, 1.3},
    {"niacin_mg", Milligram, Target, 16},
    {"pantothenic_acid_mg", Milligram, Target, 5},
    {"vitamin_b6_mg", Milligram, Target, 1.7},
    {"folate_dfe_ug", Microgram, Target, 400},
    {"choline_mg", Milligram, Target, 550},
    {"vitamin_b12_ug", Microgram, Target, 2.4},
    {"vitamin_a_rae_ug", Microgram, Target, 900},
    {"vitamin_e_mg", Milligram, Target, 15},
    {"vitamin_k_ug", Microgram, Target, 120},
    {"saturated_fat_g", Gram, Limit, 20},
    {"monounsaturated_fat_g", Gram, None, 0},
    {"polyunsaturated_fat_g", Gram, None, 0},
    {"cholesterol_mg", Milligram, Limit, 300},
};

} // namespace

// The index is not checked: it must lie from 0 to DETAIL_COUNT - 1.
const CDetailInfo& GetDetailInfo(int detail) {
    return DETAIL_TABLE[detail];
}

// Keys match exactly, case included; the row position found is the detail's index everywhere else.
std::optional<int> FindDetailKey(std::string_view key) {
    for (int d = 0; d < DETAIL_COUNT; ++d) {
        if (key == DETAIL_TABLE[d].pszKey)
            return d;
    }
    return std::nullopt;
}

// Marks the detail as known even when the value is 0, which keeps a measured zero apart from a
// missing figure.
void CNutrientDetails::Set(int detail, double value) {
    m_dValue[static_cast<size_t>(detail)] = value;
    m_known.set(static_cast<size_t>(detail));
}

// Starts from a full copy so that the known marks carry over; scaling does not make an unknown
// detail known.
CNutrientDetails CNutrientDetails::Scaled(double factor) const {
    CNutrientDetails scaled = *this;
    for (double& value : scaled.m_dValue)
        value *= factor;
    return scaled;
}

// An unknown detail is counted instead of being summed as zero, so a reader of the sum can tell
// how many entries it leaves out.
void CDetailTotals::Add(const CNutrientDetails& entry) {
    ++m_nEntries;
    for (size_t d = 0; d < DETAIL_COUNT; ++d) {
        if (entry.IsKnown(static_cast<int>(d)))
            m_dSum[d] += entry.Get(static_cast<int>(d));
        else
            ++m_nUnknown[d];
    }
}

// Gives the same counts as adding the other's entries one by one, so partial totals can be merged.
void CDetailTotals::Add(const CDetailTotals& other) {
    m_nEntries += other.m_nEntries;
    for (size_t d = 0; d < DETAIL_COUNT; ++d) {
        m_dSum[d] += other.m_dSum[d];
        m_nUnknown[d] += other.m_nUnknown[d];
    }
}

std::optional<double> DailyValuePercent(int detail, double amount) {
    const CDetailInfo& info = GetDetailInfo(detail);
    // Rows of this kind hold a Daily Value of 0, so they must leave before the division. For
    // fiber, 7 g of 28 g gives 25.
    if (info.kind == EDailyValueKind::None)
        return std::nullopt;
    return amount * 100.0 / info.dDailyValue;
}

std::string FormatDetailAmount(double amount) {
    if (amount == 0)
        return "0";
    const double size = amount < 0 ? -amount : amount;
    // Decimals shrink as the amount grows: 150.4 gives "150", 12.34 "12.3" and 0.5 "0.500". The
    // choice is made before rounding, so 9.999 still gets two and reads "10.00".
    const int decimals = size >= 100 ? 0 : size >= 10 ? 1 : size >= 1 ? 2 : 3;
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, amount);
    return text;
}

std::string FormatDetailNumber(double amount) {
    std::string text = FormatDetailAmount(amount);
    // Only zeros after a decimal point may go; without this test "100" would shrink to "1".
    // "0.500" becomes "0.5", and "10.00" becomes "10." and then "10".
    if (text.find('.') != std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.')
            text.pop_back();
    }
    // A tiny negative such as -0.0001 is rounded to "-0.000" and trimmed to "-0", so the sign is
    // dropped here.
    return text == "-0" ? "0" : text;
}

std::string_view GetDetailUnitSymbol(int detail) {
    // Unit symbols are consecutive strings in the order of EDetailUnit, so the enum and the
    // strings must change together.
    return GetString(
        static_cast<uint16_t>(IDS_DETAIL_UNIT + static_cast<int>(GetDetailInfo(detail).unit)));
}

std::string_view GetDetailName(int detail) {
    // Names are consecutive strings too, in the row order of DETAIL_TABLE; moving a row means
    // moving its name.
    return GetString(static_cast<uint16_t>(IDS_DETAIL_NAME + detail));
}
