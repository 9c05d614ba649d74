#pragma once

#include "core/Nutrients.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

// One line of userfood.txt as read: name, per-portion values (portion grams in the weight slot)
// and pyramid group 1-6, or 0 for none.
struct CPersonalFoodEntry {
    std::string strName;
    CNutrients values;
    int nGroup = 0;
};

// Reads one line (without its line end) leniently: malformed parts read as 0, never an error.
CPersonalFoodEntry ParsePersonalFoodLine(std::string_view line);

// The user's own food list, "userfood.txt", read-only. The entry count is fixed when the list is
// opened; lookups see later edits of the lines within that count.
class CPersonalFoodFile {
public:
    CPersonalFoodFile();
    ~CPersonalFoodFile();
    CPersonalFoodFile(const CPersonalFoodFile&) = delete;
    CPersonalFoodFile& operator=(const CPersonalFoodFile&) = delete;

    bool Open(const std::string& path);
    void Close();

    bool IsOpen() const;
    uint16_t GetCount() const;
    std::string GetEntryName(uint16_t entry);
    CNutrients GetEntryValues(uint16_t entry);
    int GetEntryGroup(uint16_t entry);

private:
    struct CImpl;
    std::unique_ptr<CImpl> m_pImpl;
};

// The program's one list, opened at start-up and shared by every food operation.
CPersonalFoodFile& PersonalFoods();
