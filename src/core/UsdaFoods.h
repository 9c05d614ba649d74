// SPDX-License-Identifier: MIT
#pragma once

#include "core/NutrientDetails.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The whole USDA SR21 table as compiled into the program (CatalogueData.h). It is no food source
// of the day file: a USDA food that is eaten becomes a personal food line (UsdaAdoption.h).

// The four values before the details, per 100 g; detail d is USDA_DETAIL_VALUE + d.
enum EUsdaValue : int { USDA_ENERGY, USDA_PROTEIN, USDA_CARBOHYDRATE, USDA_FAT };
constexpr int USDA_DETAIL_VALUE = 4;
constexpr int USDA_VALUE_TOTAL = USDA_DETAIL_VALUE + DETAIL_COUNT;

// A household measure: WEIGHT's Seq ("3"), or "100g" and "1oz" for the two the table adds.
struct CUsdaMeasure {
    std::string strSeq;
    std::string_view text; // "1 cup, diced", "0.5 cup"
    int32_t nMilligrams = 0;

    double Grams() const { return nMilligrams / 1000.0; }
};

class CUsdaFood {
public:
    explicit CUsdaFood(size_t row) : m_nRow(row) {}

    size_t GetRow() const { return m_nRow; }
    uint32_t GetNumber() const;
    // The five digits of NDB_No: "01009".
    std::string GetNumberText() const;
    std::string_view GetName() const;
    // FdGrp_Cd: "0100".
    std::string GetGroupText() const;
    // The pyramid group 1 to 6 of a personal line, or 0 for none.
    int GetPyramidGroup() const;
    // Thousandths of the value's unit per 100 g, or none where SR21 has none.
    std::optional<int32_t> GetThousandths(int value) const;
    // False where SR21 gives not one value (food 23999, a calculator).
    bool HasValues() const;
    size_t GetMeasureCount() const;
    CUsdaMeasure GetMeasure(size_t index) const;
    // The measure of exactly that text.
    std::optional<CUsdaMeasure> FindMeasure(std::string_view text) const;

private:
    size_t m_nRow;
};

size_t GetUsdaFoodCount();
std::optional<CUsdaFood> FindUsdaFood(uint32_t number);
// "01009" or "1009": one to five digits.
std::optional<uint32_t> ParseUsdaNumber(std::string_view text);
std::string UsdaNumberText(uint32_t number);
