// SPDX-License-Identifier: MIT
#pragma once

#include "core/Food.h"
#include "core/Nutrients.h"
#include "core/PyramidServings.h"

#include <cstdint>
#include <vector>

// An ordered list of entries; the meal owns them, so copies are always new entries.
class CMeal {
public:
    int GetSize() const { return static_cast<int>(m_entries.size()); }
    bool IsEmpty() const { return m_entries.empty(); }
    const CFood& GetAt(int index) const { return m_entries[index]; }
    CFood& GetAt(int index) { return m_entries[index]; }
    const std::vector<CFood>& GetEntries() const { return m_entries; }
    bool operator==(const CMeal& other) const = default;

    void Add(const CFood& food) { m_entries.push_back(food); }
    // Moves every entry of the source in front of entry `index`; the source ends empty.
    void InsertAt(int index, CMeal&& source);
    void RemoveAt(int index);
    void DeleteAll() { m_entries.clear(); }
    void Reserve(int count) { m_entries.reserve(count); }

    // Appends a copy of each source entry in order; copying a meal onto itself doubles it.
    CMeal& AppendCopy(const CMeal& source);

    CNutrients GetNutrients() const;
    CPyramidServings GetServings() const;

private:
    std::vector<CFood> m_entries;
};

// What a meal read when something was made from it (sums, lines): its entries and the personal
// list's content version. What was made still holds while the meal reads the same.
struct CMealReading {
    std::vector<CFood> entries;
    uint64_t nPersonalVersion = 0; // no list's version: a reading made from nothing is stale
    static CMealReading Of(const CMeal& meal);
    // The entries are compared as bytes: a meal of thousands of entries compares in
    // microseconds, far less than looking up their foods.
    bool IsCurrent(const CMeal& meal) const;
};
