// SPDX-License-Identifier: MIT
#include "core/PersonalFoodFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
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
// Small enough to come from the heap rather than fresh pages of its own.
constexpr size_t COUNT_CHUNK_BYTES = 64 * 1024;
// A list is seldom more than a few MB; a huge file is read chunk by chunk only up to the lines
// that can be listed.
constexpr int64_t READ_RESERVE_MAX_BYTES = 16 * 1024 * 1024;

// Only a regular file is a food list: a folder of that name reads as no list.
std::optional<CFileStamp> StampOf(const struct stat& info) {
    if (!S_ISREG(info.st_mode))
        return std::nullopt;
    return CFileStamp{static_cast<uint64_t>(info.st_dev), static_cast<uint64_t>(info.st_ino),
                      static_cast<int64_t>(info.st_size),
                      static_cast<int64_t>(info.st_mtim.tv_sec) * 1'000'000'000 +
                          info.st_mtim.tv_nsec};
}

std::optional<CFileStamp> StampOf(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0)
        return std::nullopt;
    return StampOf(info);
}

std::optional<CFileStamp> StampOf(int fd) {
    struct stat info {};
    if (::fstat(fd, &info) != 0)
        return std::nullopt;
    return StampOf(info);
}

bool IsSettled(const CFileStamp& stamp) {
    const int64_t now = std::chrono::duration_cast<std::chrono::nanoseconds>(
                            std::chrono::system_clock::now().time_since_epoch())
                            .count();
    return now - stamp.m_nModifiedNs >= STAMP_SETTLE_NS;
}

// An open file, closed with the object.
class CDescriptor {
public:
    CDescriptor() = default;
    explicit CDescriptor(int fd) : m_nFd(fd) {}
    CDescriptor(CDescriptor&& other) noexcept : m_nFd(std::exchange(other.m_nFd, -1)) {}
    CDescriptor& operator=(CDescriptor&& other) noexcept {
        std::swap(m_nFd, other.m_nFd);
        return *this;
    }
    ~CDescriptor() {
        if (m_nFd >= 0)
            ::close(m_nFd);
    }
    int Get() const { return m_nFd; }

private:
    int m_nFd = -1;
};

// A read that EINTR interrupted is made again; -1 on any other error.
ssize_t ReadSome(int fd, char* into, size_t size) {
    ssize_t got;
    do
        got = ::read(fd, into, size);
    while (got < 0 && errno == EINTR);
    return got;
}

// The line ends in `size` bytes. The bytes are taken in blocks whose counts fit in a byte, which
// the compiler turns into vector compares: some ten times faster than std::count, whose count
// is as wide as a pointer, on the several MB of a large list.
size_t CountLineEnds(const char* bytes, size_t size) {
    constexpr size_t BLOCK = 255;
    size_t lineEnds = 0;
    while (size > 0) {
        const size_t block = std::min(size, BLOCK);
        uint8_t inBlock = 0;
        for (size_t i = 0; i < block; ++i)
            inBlock += bytes[i] == '\n';
        lineEnds += inBlock;
        bytes += block;
        size -= block;
    }
    return lineEnds;
}

// The number of lines, at most `limit`, keeping nothing of them: a last line without a line
// end still counts.
std::optional<size_t> CountLines(int fd, size_t limit) {
    std::vector<char> chunk(COUNT_CHUNK_BYTES);
    size_t lineEnds = 0;
    bool lastLineOpen = false;
    while (lineEnds < limit) {
        const ssize_t got = ReadSome(fd, chunk.data(), chunk.size());
        if (got < 0)
            return std::nullopt;
        if (got == 0)
            break;
        lineEnds += CountLineEnds(chunk.data(), static_cast<size_t>(got));
        lastLineOpen = chunk[static_cast<size_t>(got) - 1] != '\n';
    }
    return std::min(lineEnds + (lastLineOpen ? 1 : 0), limit);
}

// The file up to the end of its `limit`-th line or its end, read straight into the string that
// keeps it: one read for a file whose size is known, more only when it has grown meanwhile. A
// file still being written is read up to where it ends now.
std::optional<std::string> ReadLines(int fd, int64_t sizeHint, size_t limit) {
    std::string kept(static_cast<size_t>(std::clamp<int64_t>(sizeHint, 0, READ_RESERVE_MAX_BYTES)) +
                         COUNT_CHUNK_BYTES,
                     '\0');
    size_t size = 0;
    size_t lineEnds = 0;
    while (lineEnds < limit) {
        if (size == kept.size())
            kept.resize(kept.size() * 2);
        const ssize_t got = ReadSome(fd, kept.data() + size, kept.size() - size);
        if (got < 0)
            return std::nullopt;
        if (got == 0)
            break;
        lineEnds += CountLineEnds(kept.data() + size, static_cast<size_t>(got));
        size += static_cast<size_t>(got);
    }
    kept.resize(size);
    return kept;
}

// Start offsets of the first `limit` lines and, last, the offset just past the last of them,
// so line k with its line end is [offsets[k], offsets[k + 1]). A last line without a line end
// still counts.
std::vector<size_t> LineOffsets(std::string_view bytes, size_t limit) {
    std::vector<size_t> offsets{0};
    for (size_t end = bytes.find('\n'); end != std::string_view::npos && offsets.size() <= limit;
         end = bytes.find('\n', end + 1))
        offsets.push_back(end + 1);
    if (offsets.size() <= limit && bytes.size() > offsets.back())
        offsets.push_back(bytes.size());
    return offsets;
}

std::string_view WithoutLineEnd(std::string_view line) {
    if (line.empty() || line.back() != '\n')
        return line;
    line.remove_suffix(1);
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    return line;
}

} // namespace

struct CPersonalFoodFile::CImpl {
    std::string m_strPath;
    bool m_bOpen = false;
    uint16_t m_nCount = 0;
    // The version read last, whole, from the first lookup on: every lookup parses from it, so a
    // file replaced or being rewritten meanwhile is still read as it was, with no further reads
    // of the disk. Opening only counts the lines, so a list that is never looked at costs no
    // memory.
    bool m_bRead = false;
    std::string m_bytes;
    std::vector<size_t> m_offsets{0};
    CFileStamp m_stamp;
    bool m_bSettled = false;
    // Parsed on first use, by entry number; empty until a lookup needs one. A slot is a pointer,
    // so that a list of thousands of lines of which a few are looked at costs little.
    std::vector<std::unique_ptr<const CPersonalFoodEntry>> m_entries;

    // The file as counted, kept until the first read: should the list be gone by then (an
    // editor between moving the old file away and writing the new one), that version is read.
    CDescriptor m_counted;

    // Non-blocking, so that a pipe put in the list's place cannot stall the program before its
    // stamp shows it is no file. The stamp is the descriptor's, so it belongs to what is read.
    std::optional<std::pair<CDescriptor, CFileStamp>> OpenFile() const {
        CDescriptor fd(::open(m_strPath.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
        if (fd.Get() < 0)
            return std::nullopt;
        const std::optional<CFileStamp> stamp = StampOf(fd.Get());
        if (!stamp)
            return std::nullopt;
        return std::pair{std::move(fd), *stamp};
    }

    // Counts the lines of the list, up to the most that can be listed.
    bool Count() {
        auto file = OpenFile();
        if (!file)
            return false;
        const std::optional<size_t> lines = CountLines(file->first.Get(), PERSONAL_FOOD_MAX_COUNT);
        if (!lines || ::lseek(file->first.Get(), 0, SEEK_SET) != 0)
            return false;
        m_nCount = static_cast<uint16_t>(*lines);
        m_stamp = file->second;
        m_bSettled = IsSettled(file->second);
        m_counted = std::move(file->first);
        return true;
    }

    // Reads the list in one pass and keeps its first m_nCount lines; false, keeping the version
    // read before, when the file cannot be read.
    bool Load() {
        auto file = OpenFile();
        if (!file && m_counted.Get() >= 0)
            file.emplace(std::move(m_counted), m_stamp);
        if (!file)
            return false;
        m_counted = CDescriptor();
        std::optional<std::string> bytes =
            ReadLines(file->first.Get(), file->second.m_nSize, m_nCount);
        if (!bytes)
            return false;
        m_offsets = LineOffsets(*bytes, m_nCount);
        bytes->resize(m_offsets.back());
        m_bytes = std::move(*bytes);
        m_bRead = true;
        m_stamp = file->second;
        m_bSettled = IsSettled(file->second);
        m_entries.clear();
        return true;
    }

    // While the file is missing or unreadable (an editor between moving the old file away and
    // writing the new one) the version read last stays in use.
    // True when it read the file anew.
    bool Refresh() {
        const std::optional<CFileStamp> stamp = StampOf(m_strPath);
        const bool unchanged = stamp && *stamp == m_stamp && m_bSettled;
        return (!m_bRead || (stamp && !unchanged)) && Load();
    }

    size_t LinesInFile() const { return m_offsets.size() - 1; }

    std::string_view Line(uint16_t entry) const {
        if (entry >= LinesInFile())
            return {};
        const std::string_view bytes(m_bytes);
        return WithoutLineEnd(
            bytes.substr(m_offsets[entry], m_offsets[entry + 1] - m_offsets[entry]));
    }

    std::string_view Name(uint16_t entry) const {
        if (entry < m_entries.size() && m_entries[entry])
            return m_entries[entry]->m_strName;
        return PersonalFoodLineName(Line(entry));
    }

    const CPersonalFoodEntry& Entry(uint16_t entry) {
        if (m_entries.empty())
            m_entries.resize(m_nCount);
        std::unique_ptr<const CPersonalFoodEntry>& parsed = m_entries[entry];
        if (!parsed)
            parsed = std::make_unique<const CPersonalFoodEntry>(ParsePersonalFoodLine(Line(entry)));
        return *parsed;
    }
};

CPersonalFoodFile::CPersonalFoodFile() : m_pImpl(std::make_unique<CImpl>()) {}
CPersonalFoodFile::~CPersonalFoodFile() = default;

// The path is made absolute, so the list is still found when the working directory changes.
bool CPersonalFoodFile::Open(const std::string& path) {
    Close();
    ++m_nContentVersion;
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(path, error);
    m_pImpl->m_strPath = error ? path : absolute.string();
    if (!m_pImpl->Count()) {
        std::string kept = std::move(m_pImpl->m_strPath);
        Close();
        m_pImpl->m_strPath = std::move(kept);
        return false;
    }
    m_pImpl->m_bOpen = true;
    return true;
}

void CPersonalFoodFile::Close() {
    *m_pImpl = CImpl();
    ++m_nContentVersion;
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

const CPersonalFoodEntry& CPersonalFoodFile::GetEntry(uint16_t entry) {
    static const CPersonalFoodEntry empty = ParsePersonalFoodLine("");
    if (entry >= m_pImpl->m_nCount)
        return empty;
    CheckForChange();
    return m_pImpl->Entry(entry);
}

// Read from the line itself while the entry is not parsed: a list of thousands of names is filled
// without parsing the numbers of any.
std::string CPersonalFoodFile::GetEntryName(uint16_t entry) {
    if (entry >= m_pImpl->m_nCount)
        return {};
    CheckForChange();
    return std::string(m_pImpl->Name(entry));
}
CNutrients CPersonalFoodFile::GetEntryValues(uint16_t entry) {
    return GetEntry(entry).m_values;
}
int CPersonalFoodFile::GetEntryGroup(uint16_t entry) {
    return GetEntry(entry).m_nGroup;
}

void CPersonalFoodFile::Invalidate() {
    m_pImpl->m_bSettled = false;
    m_bCheckedInScope = false;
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
    if (m_pImpl->Refresh())
        ++m_nContentVersion;
    m_bCheckedInScope = m_nScopeDepth > 0;
}

// A list not read yet is not read for this: whatever reads it first changes the version.
uint64_t CPersonalFoodFile::GetContentVersion() {
    if (IsOpen() && m_pImpl->m_bRead)
        CheckForChange();
    return m_nContentVersion;
}

CPersonalFoodFile& PersonalFoods() {
    static CPersonalFoodFile list;
    return list;
}
