// SPDX-License-Identifier: MIT
#pragma once

#include "core/Nutrients.h"
#include "core/PersonalFoodEntry.h"

#include <cstdint>
#include <memory>
#include <string>

// Food number 643 + k must fit in 16 bits, so lines from this one on are unlisted.
constexpr uint16_t PERSONAL_FOOD_MAX_COUNT = 64892;

// The user's own food list, "userfood.txt", read-only. The entry count is fixed when the list is
// opened, and the program opens it again only after changing it itself; later edits of the lines
// within that count show through at the next lookup. The file is checked for a change once per
// lookup, or once per CPersonalFoodScope around many lookups. Opening counts the lines and keeps
// nothing; the first lookup reads the file whole in one sequential pass, and it is read again
// only when a check sees a change or after Invalidate. Each entry is parsed from those bytes at
// its first lookup and kept.
class CPersonalFoodFile {
public:
    CPersonalFoodFile();
    ~CPersonalFoodFile();
    CPersonalFoodFile(const CPersonalFoodFile&) = delete;
    CPersonalFoodFile& operator=(const CPersonalFoodFile&) = delete;

    // Counts the lines; false, with no entries, when the file cannot be read.
    bool Open(const std::string& path);
    void Close();

    // The next lookup reads the file again even when its stamp shows no change: for a write
    // that may have kept size and time, such as the program's own within one clock tick.
    void Invalidate();

    bool IsOpen() const;
    // The list's absolute path, kept when the file could not be opened.
    const std::string& GetPath() const;
    uint16_t GetCount() const;
    // Entry k below GetCount(). A line removed from the file since it was opened reads as an
    // empty line, and so does any k out of range. The entry stays as it is until the next lookup.
    const CPersonalFoodEntry& GetEntry(uint16_t entry);
    std::string GetEntryName(uint16_t entry);
    CNutrients GetEntryValues(uint16_t entry);
    int GetEntryGroup(uint16_t entry);
    // Checks the file as a lookup does and returns a number that changes whenever what lookups
    // read may have changed (the list opened, closed or read anew), so that sums of its entries
    // can be kept while it stays the same.
    uint64_t GetContentVersion();

private:
    friend class CPersonalFoodScope;
    void BeginScope();
    void EndScope();
    void CheckForChange();

    struct CImpl;
    std::unique_ptr<CImpl> m_pImpl;
    int m_nScopeDepth = 0;
    bool m_bCheckedInScope = false;
    uint64_t m_nContentVersion = 1;
};

// The program's one list, opened at start-up and shared by every food operation.
CPersonalFoodFile& PersonalFoods();
