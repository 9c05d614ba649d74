// SPDX-License-Identifier: MIT
#pragma once

#include "core/DiaryDate.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The body log: one tab-separated text line per weigh-in, body fat, water or exercise entry,
// after the header BODY_LOG_HEADER, sorted by date.
constexpr std::string_view BODY_LOG_HEADER = "date\tkind\tvalue\tactivity\tminutes";
constexpr double KILOGRAMS_PER_POUND = 0.45359237;

enum class EWeightUnit { Pounds, Kilograms };
enum class EBodyKind { Weight, Fat, Water, Exercise };

// The limits an entry must keep, in the entry's own units; weights are held in pounds whatever
// unit they were typed in.
constexpr double BODY_WEIGHT_MIN_LB = 20;
constexpr double BODY_WEIGHT_MAX_LB = 700;
constexpr int32_t BODY_FAT_MIN_TENTHS = 10;
constexpr int32_t BODY_FAT_MAX_TENTHS = 750;
constexpr int32_t BODY_WATER_MAX_ML = 20000;
constexpr int BODY_MINUTES_MIN = 1;
constexpr int BODY_MINUTES_MAX = 1440;

// A weight as the user typed it: hundredths of its unit, so "180.40lb" reads back as written.
struct CBodyWeight {
    int32_t nHundredths = 0;
    EWeightUnit eUnit = EWeightUnit::Pounds;

    double Kilograms() const;
    double Pounds() const;
    // Rounded half up, as the energy of exercise takes it.
    int32_t WholePounds() const;
    bool operator==(const CBodyWeight&) const = default;
};

// One line of the log. Fat is held in tenths of a percent, water in millilitres; the activity
// (0 to 9, the caloric-equivalence activities) and minutes belong to exercise only.
struct CBodyEntry {
    CDiaryDate date;
    EBodyKind eKind = EBodyKind::Weight;
    CBodyWeight weight;
    int32_t nFatTenths = 0;
    int32_t nWaterMl = 0;
    int nActivity = 0;
    int nMinutes = 0;

    bool operator==(const CBodyEntry&) const = default;
};

CBodyEntry WeightEntry(const CDiaryDate& date, const CBodyWeight& weight);
CBodyEntry FatEntry(const CDiaryDate& date, int32_t tenths);
CBodyEntry WaterEntry(const CDiaryDate& date, int32_t ml);
CBodyEntry ExerciseEntry(const CDiaryDate& date, int activity, int minutes);

// Why a typed value is refused; each has its message (BodyStrings.h).
enum class EBodyError {
    None,
    Date,
    Weight,
    Fat,
    Water,
    Activity,
    Minutes,
    Kind,
    NoEntry,
};

const char* BodyKindName(EBodyKind kind);
std::optional<EBodyKind> ParseBodyKind(std::string_view text);
const char* WeightUnitName(EWeightUnit unit);

// "180.4", "180.40lb", "82kg": at most two decimals, the unit lb or kg in any case, else
// `defaultUnit`. Range is checked by CheckBodyEntry.
std::optional<CBodyWeight> ParseBodyWeight(std::string_view text, EWeightUnit defaultUnit);
// A weight as the log and the profile write it, where the unit is part of it: a bare number could
// be either.
std::optional<CBodyWeight> ParseWrittenBodyWeight(std::string_view text);
// The weight with two decimals and its unit, "180.40lb".
std::string FormatBodyWeight(const CBodyWeight& weight);
// A body fat percentage with at most one decimal, in tenths.
std::optional<int32_t> ParseFatTenths(std::string_view text);
std::string FormatFatTenths(int32_t tenths);
// The hundredths of a decimal number of at most `decimals` decimals and no sign.
std::optional<int64_t> ParseDecimal(std::string_view text, int decimals);

// None when the entry keeps every limit, else the first it breaks.
EBodyError CheckBodyEntry(const CBodyEntry& entry);

// The log's text as lines. Lines that read as entries are kept as they were written, those that
// do not are kept byte for byte in their place, and only lines a change touches are written anew.
class CBodyLog {
public:
    explicit CBodyLog(std::string_view bytes = {});

    std::string GetBytes() const;
    // The readable entries in date order; entries of one date in the order of the file.
    std::vector<CBodyEntry> GetEntries() const;
    // Entries of one date in file order.
    std::vector<CBodyEntry> GetDay(const CDiaryDate& date) const;
    // 1-based numbers of the lines that are neither the header, blank, nor an entry.
    std::vector<size_t> GetUnreadableLines() const;

    // Weight, fat and water: the date's entry of the kind is replaced (one line a date);
    // exercise: a new entry after the date's others.
    void Put(const CBodyEntry& entry);
    // Removes the date's entry of the kind; for exercise the `index`th of the date (from 0).
    // False when there is none.
    bool Remove(const CDiaryDate& date, EBodyKind kind, size_t index = 0);

private:
    struct CLine {
        std::string strText;
        std::string strEnd; // "\n", "\r\n", or empty for a last line without one
        std::optional<CBodyEntry> entry;
    };

    void EnsureHeader();
    size_t InsertionPoint(const CDiaryDate& date) const;
    void Insert(size_t at, const CBodyEntry& entry);

    bool m_bHeader = false; // the first line is the header
    std::vector<CLine> m_lines;
};

// One entry as its line reads, without the line end; none when the line is not an entry.
std::optional<CBodyEntry> ParseBodyLine(std::string_view line);
std::string FormatBodyLine(const CBodyEntry& entry);
