#include "core/PersonalFoodFile.h"

#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <unordered_map>
#include <vector>

namespace {

// Identity, size and modification time of the file: a write changes the last two, an editor
// that saves to a new file and renames it over the old one changes the first.
struct CFileStamp {
    uint64_t m_nDevice = 0;
    uint64_t m_nInode = 0;
    int64_t m_nSize = 0;
    int64_t m_nModifiedNs = 0;
    bool operator==(const CFileStamp& other) const = default;
};

// File times can tick as coarsely as 2 s (FAT), and Linux takes them from a clock that lags by
// a few ms; a file changed this recently may change again without its stamp changing.
constexpr int64_t STAMP_SETTLE_NS = 2'000'000'000;
constexpr size_t SCAN_CHUNK_BYTES = 64 * 1024;

// Only a regular file is a food list: a folder of that name reads as no list.
std::optional<CFileStamp> StampOf(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return std::nullopt;
    return CFileStamp{static_cast<uint64_t>(info.st_dev), static_cast<uint64_t>(info.st_ino),
                      static_cast<int64_t>(info.st_size),
                      static_cast<int64_t>(info.st_mtim.tv_sec) * 1'000'000'000 +
                          info.st_mtim.tv_nsec};
}

bool IsSettled(const CFileStamp& stamp) {
    const int64_t now = std::chrono::duration_cast<std::chrono::nanoseconds>(
                            std::chrono::system_clock::now().time_since_epoch())
                            .count();
    return now - stamp.m_nModifiedNs >= STAMP_SETTLE_NS;
}

// Start offsets of the first `limit` lines and, last, the offset just past the last of them,
// so line k with its line end is [offsets[k], offsets[k + 1]). A last line without a line end
// still counts.
std::vector<uint64_t> ScanLineOffsets(std::istream& in, size_t limit) {
    std::vector<uint64_t> offsets{0};
    std::vector<char> chunk(SCAN_CHUNK_BYTES);
    uint64_t position = 0;
    while (offsets.size() <= limit) {
        in.read(chunk.data(), static_cast<std::streamsize>(chunk.size()));
        const auto end = chunk.begin() + in.gcount();
        for (auto it = std::find(chunk.begin(), end, '\n'); it != end && offsets.size() <= limit;
             it = std::find(it + 1, end, '\n'))
            offsets.push_back(position + static_cast<uint64_t>(it - chunk.begin()) + 1);
        position += static_cast<uint64_t>(in.gcount());
        if (!in)
            break;
    }
    if (offsets.size() <= limit && position > offsets.back())
        offsets.push_back(position);
    return offsets;
}

void StripLineEnd(std::string& line) {
    if (line.empty() || line.back() != '\n')
        return;
    line.pop_back();
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
}

} // namespace

struct CPersonalFoodFile::CImpl {
    std::string m_strPath;
    bool m_bOpen = false;
    uint16_t m_nCount = 0;
    // Kept open between checks: a file replaced meanwhile is still read as the version scanned.
    std::ifstream m_file;
    std::vector<uint64_t> m_offsets;
    CFileStamp m_stamp;
    bool m_bSettled = false;
    std::unordered_map<uint16_t, CPersonalFoodEntry> m_entries;

    bool Load(const CFileStamp& stamp, size_t limit) {
        std::ifstream file(m_strPath, std::ios::binary);
        if (!file)
            return false;
        m_offsets = ScanLineOffsets(file, limit);
        m_file = std::move(file);
        m_stamp = stamp;
        m_bSettled = IsSettled(stamp);
        m_entries.clear();
        return true;
    }

    // While the file is missing or unreadable (an editor between moving the old file away and
    // writing the new one) the version read last stays in use.
    void Refresh() {
        const std::optional<CFileStamp> stamp = StampOf(m_strPath);
        if (!stamp || (*stamp == m_stamp && m_bSettled))
            return;
        Load(*stamp, m_nCount);
    }

    size_t LinesInFile() const { return m_offsets.size() - 1; }

    std::string ReadLine(uint16_t entry) {
        const uint64_t start = m_offsets[entry];
        std::string line(m_offsets[entry + 1] - start, '\0');
        m_file.clear();
        m_file.seekg(static_cast<std::streamoff>(start));
        m_file.read(line.data(), static_cast<std::streamsize>(line.size()));
        line.resize(static_cast<size_t>(m_file.gcount()));
        StripLineEnd(line);
        return line;
    }

    const CPersonalFoodEntry& Entry(uint16_t entry) {
        auto [it, added] = m_entries.try_emplace(entry);
        if (added)
            it->second = ParsePersonalFoodLine(entry < LinesInFile() ? ReadLine(entry) : "");
        return it->second;
    }
};

CPersonalFoodFile::CPersonalFoodFile() : m_pImpl(std::make_unique<CImpl>()) {}
CPersonalFoodFile::~CPersonalFoodFile() = default;

// The path is made absolute, so the list is still found when the working directory changes.
bool CPersonalFoodFile::Open(const std::string& path) {
    Close();
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(path, error);
    m_pImpl->m_strPath = error ? path : absolute.string();
    const std::optional<CFileStamp> stamp = StampOf(m_pImpl->m_strPath);
    if (!stamp || !m_pImpl->Load(*stamp, PERSONAL_FOOD_MAX_COUNT)) {
        std::string kept = std::move(m_pImpl->m_strPath);
        Close();
        m_pImpl->m_strPath = std::move(kept);
        return false;
    }
    m_pImpl->m_bOpen = true;
    m_pImpl->m_nCount = static_cast<uint16_t>(m_pImpl->LinesInFile());
    return true;
}

void CPersonalFoodFile::Close() {
    *m_pImpl = CImpl();
}

bool CPersonalFoodFile::IsOpen() const {
    return m_pImpl->m_bOpen;
}
const std::string& CPersonalFoodFile::GetPath() const {
    return m_pImpl->m_strPath;
}
uint16_t CPersonalFoodFile::GetCount() const {
    return m_pImpl->m_nCount;
}

CPersonalFoodEntry CPersonalFoodFile::GetEntry(uint16_t entry) {
    if (entry >= m_pImpl->m_nCount)
        return ParsePersonalFoodLine("");
    CheckForChange();
    return m_pImpl->Entry(entry);
}

std::string CPersonalFoodFile::GetEntryName(uint16_t entry) {
    return GetEntry(entry).m_strName;
}
CNutrients CPersonalFoodFile::GetEntryValues(uint16_t entry) {
    return GetEntry(entry).m_values;
}
int CPersonalFoodFile::GetEntryGroup(uint16_t entry) {
    return GetEntry(entry).m_nGroup;
}

void CPersonalFoodFile::BeginScope() {
    if (m_nScopeDepth++ == 0)
        m_bCheckedInScope = false;
}

void CPersonalFoodFile::EndScope() {
    --m_nScopeDepth;
}

void CPersonalFoodFile::CheckForChange() {
    if (m_nScopeDepth > 0 && m_bCheckedInScope)
        return;
    m_pImpl->Refresh();
    m_bCheckedInScope = m_nScopeDepth > 0;
}

CPersonalFoodFile& PersonalFoods() {
    static CPersonalFoodFile list;
    return list;
}
