#include "core/PersonalFoodFile.h"

#include <cstdlib>
#include <fstream>

// First version: re-reads the file from the start for every lookup.

struct CPersonalFoodFile::CImpl {
    std::string strPath;
    bool bOpen = false;
    uint16_t nCount = 0;

    CPersonalFoodEntry ReadEntry(uint16_t entry) const {
        std::ifstream file(strPath, std::ios::binary);
        std::string line;
        for (int k = 0; k <= entry; ++k) {
            if (!std::getline(file, line))
                return ParsePersonalFoodLine("");
        }
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        return ParsePersonalFoodLine(line);
    }
};

CPersonalFoodEntry ParsePersonalFoodLine(std::string_view line) {
    CPersonalFoodEntry entry;
    if (!line.empty())
        line.remove_prefix(1);
    const size_t quote = line.find('"');
    entry.strName = std::string(line.substr(0, quote));
    entry.values[NUTRIENT_WEIGHT] = 100;
    return entry;
}

CPersonalFoodFile::CPersonalFoodFile() : m_pImpl(std::make_unique<CImpl>()) {}
CPersonalFoodFile::~CPersonalFoodFile() = default;

bool CPersonalFoodFile::Open(const std::string& path) {
    Close();
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return false;
    m_pImpl->strPath = path;
    m_pImpl->bOpen = true;
    std::string line;
    while (std::getline(file, line) && m_pImpl->nCount < 64892)
        ++m_pImpl->nCount;
    return true;
}

void CPersonalFoodFile::Close() {
    *m_pImpl = CImpl();
}

bool CPersonalFoodFile::IsOpen() const { return m_pImpl->bOpen; }
uint16_t CPersonalFoodFile::GetCount() const { return m_pImpl->nCount; }
std::string CPersonalFoodFile::GetEntryName(uint16_t entry) { return m_pImpl->ReadEntry(entry).strName; }
CNutrients CPersonalFoodFile::GetEntryValues(uint16_t entry) { return m_pImpl->ReadEntry(entry).values; }
int CPersonalFoodFile::GetEntryGroup(uint16_t entry) { return m_pImpl->ReadEntry(entry).nGroup; }

CPersonalFoodFile& PersonalFoods() {
    static CPersonalFoodFile list;
    return list;
}
