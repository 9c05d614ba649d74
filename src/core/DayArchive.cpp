// SPDX-License-Identifier: MIT
#include "core/DayArchive.h"

#include <bitset>
#include <string_view>

namespace {

// Words are 16 bits, least significant byte first.
constexpr uint16_t NEW_CLASS_TAG = 0xFFFF;
// A tag with this bit set refers to the class description with the number in its low 15 bits.
constexpr uint16_t CLASS_REFERENCE_BIT = 0x8000;
constexpr uint16_t CLASS_NUMBER_MASK = 0x7FFF;
constexpr uint16_t FOOD_CLASS_NUMBER = 1;
constexpr uint16_t FOOD_SCHEMA = 0;
constexpr std::string_view FOOD_CLASS_NAME = "CFood";
constexpr uint16_t MAX_CLASS_NAME_LENGTH = 63;

void PutWord(std::vector<uint8_t>& out, uint16_t word) {
    out.push_back(static_cast<uint8_t>(word & 0xFF));
    out.push_back(static_cast<uint8_t>(word >> 8));
}

void PutFoodClassDescription(std::vector<uint8_t>& out) {
    PutWord(out, NEW_CLASS_TAG);
    PutWord(out, FOOD_SCHEMA);
    PutWord(out, static_cast<uint16_t>(FOOD_CLASS_NAME.size()));
    out.insert(out.end(), FOOD_CLASS_NAME.begin(), FOOD_CLASS_NAME.end());
}

class CArchiveReader {
public:
    explicit CArchiveReader(std::span<const uint8_t> bytes) : m_bytes(bytes) {}

    // Entries are added one by one as their bytes arrive: a count is never trusted in advance.
    bool ReadMeal(CMeal& meal) {
        uint16_t count = 0;
        if (!ReadWord(count))
            return false;
        for (int i = 0; i < count; ++i) {
            CFood entry;
            if (!ReadEntryTag() || TakeNumber() == 0 || !ReadWord(entry.m_nFood) ||
                !ReadWord(entry.m_nGrams))
                return false;
            meal.Add(entry);
        }
        return true;
    }

private:
    bool ReadWord(uint16_t& word) {
        if (m_bytes.size() - m_nPos < 2)
            return false;
        word = static_cast<uint16_t>(m_bytes[m_nPos] | m_bytes[m_nPos + 1] << 8);
        m_nPos += 2;
        return true;
    }

    // Null objects, references to stored objects and the big-object tag never occur in a day.
    bool ReadEntryTag() {
        uint16_t tag = 0;
        if (!ReadWord(tag))
            return false;
        if (tag == NEW_CLASS_TAG)
            return ReadClassDescription();
        return (tag & CLASS_REFERENCE_BIT) != 0 && m_classNumbers[tag & CLASS_NUMBER_MASK];
    }

    bool ReadClassDescription() {
        uint16_t schema = 0;
        uint16_t length = 0;
        if (!ReadWord(schema) || !ReadWord(length) || length > MAX_CLASS_NAME_LENGTH ||
            m_bytes.size() - m_nPos < length)
            return false;
        const std::string_view name(reinterpret_cast<const char*>(m_bytes.data() + m_nPos), length);
        m_nPos += length;
        if (schema != FOOD_SCHEMA || name != FOOD_CLASS_NAME)
            return false;
        const int number = TakeNumber();
        if (number == 0)
            return false;
        m_classNumbers.set(number);
        return true;
    }

    // The next archive number, or 0 once the archive has counted as far as it can.
    int TakeNumber() { return m_nNextNumber <= LAST_ARCHIVE_NUMBER ? m_nNextNumber++ : 0; }

    std::span<const uint8_t> m_bytes;
    size_t m_nPos = 0;
    int m_nNextNumber = 1;
    // Indexed by archive number; a repeated description of CFood takes a number of its own.
    std::bitset<CLASS_NUMBER_MASK + 1> m_classNumbers;
};

} // namespace

std::optional<std::vector<uint8_t>> WriteDayArchive(const std::array<CMeal, MEAL_COUNT>& meals) {
    int total = 0;
    for (const CMeal& meal : meals)
        total += meal.GetSize();
    if (total > MAX_DAY_ENTRIES)
        return std::nullopt;

    std::vector<uint8_t> out;
    bool described = false;
    for (const CMeal& meal : meals) {
        PutWord(out, static_cast<uint16_t>(meal.GetSize()));
        for (const CFood& entry : meal.GetEntries()) {
            if (described)
                PutWord(out, CLASS_REFERENCE_BIT | FOOD_CLASS_NUMBER);
            else
                PutFoodClassDescription(out);
            described = true;
            PutWord(out, entry.m_nFood);
            PutWord(out, entry.m_nGrams);
        }
    }
    return out;
}

std::optional<std::array<CMeal, MEAL_COUNT>> ReadDayArchive(std::span<const uint8_t> bytes) {
    CArchiveReader reader(bytes);
    std::array<CMeal, MEAL_COUNT> meals;
    for (CMeal& meal : meals) {
        if (!reader.ReadMeal(meal))
            return std::nullopt;
    }
    return meals;
}
