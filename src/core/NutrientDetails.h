// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The values beyond the five of CNutrients, in the order of resources/nutrients.csv. A value
// the data does not hold is unknown, which is a state of its own and never reads as 0.
enum EDetail : int {
    DETAIL_WATER,
    DETAIL_FIBER,
    DETAIL_SUGARS,
    DETAIL_CALCIUM,
    DETAIL_IRON,
    DETAIL_MAGNESIUM,
    DETAIL_PHOSPHORUS,
    DETAIL_POTASSIUM,
    DETAIL_SODIUM,
    DETAIL_ZINC,
    DETAIL_COPPER,
    DETAIL_MANGANESE,
    DETAIL_SELENIUM,
    DETAIL_VITAMIN_C,
    DETAIL_THIAMIN,
    DETAIL_RIBOFLAVIN,
    DETAIL_NIACIN,
    DETAIL_PANTOTHENIC_ACID,
    DETAIL_VITAMIN_B6,
    DETAIL_FOLATE,
    DETAIL_CHOLINE,
    DETAIL_VITAMIN_B12,
    DETAIL_VITAMIN_A,
    DETAIL_VITAMIN_E,
    DETAIL_VITAMIN_K,
    DETAIL_SATURATED_FAT,
    DETAIL_MONOUNSATURATED_FAT,
    DETAIL_POLYUNSATURATED_FAT,
    DETAIL_CHOLESTEROL,
    DETAIL_COUNT
};

// Name of value d: this string plus d; its unit symbol: IDS_DETAIL_UNIT plus its EDetailUnit.
constexpr uint16_t IDS_DETAIL_NAME = 26600;
constexpr uint16_t IDS_DETAIL_UNIT = 26640;

enum class EDetailUnit { Gram, Milligram, Microgram };

// A target is met from 100 % of its Daily Value on; a limit is passed above 100 %.
enum class EDailyValueKind { None, Target, Limit };

struct CDetailInfo {
    const char* pszKey; // the JSON key and personal food field name, e.g. "fiber_g"
    EDetailUnit unit;
    EDailyValueKind kind;
    double dDailyValue; // in the value's unit; 0 where kind is None
};

const CDetailInfo& GetDetailInfo(int detail);
std::optional<int> FindDetailKey(std::string_view key);

// Detail values of one food or amount; every value starts unknown.
class CNutrientDetails {
public:
    bool IsKnown(int detail) const { return m_known.test(static_cast<size_t>(detail)); }
    // The value, 0 when unknown: ask IsKnown first wherever the difference shows.
    double Get(int detail) const { return m_dValue[static_cast<size_t>(detail)]; }
    void Set(int detail, double value);
    CNutrientDetails Scaled(double factor) const;

private:
    std::array<double, DETAIL_COUNT> m_dValue{};
    std::bitset<DETAIL_COUNT> m_known;
};

// The sum of many entries' values: per value the sum of the known ones and how many entries
// lacked it, so a total can say "unknown" (no entry knew it) or "at least" (some did not).
class CDetailTotals {
public:
    void Add(const CNutrientDetails& entry);
    void Add(const CDetailTotals& other);

    int GetEntryCount() const { return m_nEntries; }
    double Get(int detail) const { return m_dSum[static_cast<size_t>(detail)]; }
    int GetUnknownCount(int detail) const { return m_nUnknown[static_cast<size_t>(detail)]; }
    // Known when every entry knew the value; an empty total is a known 0.
    bool IsComplete(int detail) const { return GetUnknownCount(detail) == 0; }
    bool IsUnknown(int detail) const {
        return m_nEntries > 0 && GetUnknownCount(detail) == m_nEntries;
    }

private:
    std::array<double, DETAIL_COUNT> m_dSum{};
    std::array<int, DETAIL_COUNT> m_nUnknown{};
    int m_nEntries = 0;
};

// An amount with about three significant digits and no exponent: "1234", "12.3", "0.045".
std::string FormatDetailAmount(double amount);
// The same rounding in its shortest form, for JSON and CSV: "1234", "12.3", "0.23", "5".
std::string FormatDetailNumber(double amount);
// The unit symbol of value d from the string table: "g", "mg" or "µg".
std::string_view GetDetailUnitSymbol(int detail);
std::string_view GetDetailName(int detail);

// Percent of the Daily Value, or nothing for a value without one.
std::optional<double> DailyValuePercent(int detail, double amount);
