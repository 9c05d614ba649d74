// SPDX-License-Identifier: MIT
#include "settings/ProfileStore.h"

#include "core/FileLock.h"
#include "core/SafeWrite.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

namespace fs = std::filesystem;

namespace {

// '\r' is included so that a stray one at the edge of a name or value is dropped.
constexpr std::string_view BLANKS = " \t\r";

// Both parts are views into the text that was split, which must outlive them unchanged. Together
// they cover each byte of the line, so a line can be written back exactly as it was.
struct CLine {
    std::string_view text; // without its line end
    std::string_view end;  // "\n", "\r\n", or empty for a last line without one
};

enum class ELineKind { Other, Section, Key };

struct CParsedLine {
    ELineKind kind = ELineKind::Other;
    std::string_view name;
    std::string_view value;
};

// Where an entry is, or would go: line indices, -1 for none.
struct CEntryPlace {
    // The first section of the wanted name; later ones of the same name do not count.
    int nSection = -1;
    // The last key line seen in the section, after which a new key is put.
    int nLastKey = -1;
    int nKey = -1;
};

std::string_view Trim(std::string_view text) {
    const size_t first = text.find_first_not_of(BLANKS);
    // Blank text must leave here, as substr would throw on a start of npos.
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(BLANKS) - first + 1);
}

char LowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Ignores blanks at the ends and the case of ASCII letters, whatever the locale: " OPTIONS" equals
// "Options". Other bytes must match exactly.
bool SameName(std::string_view a, std::string_view b) {
    a = Trim(a);
    b = Trim(b);
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (LowerAscii(a[i]) != LowerAscii(b[i]))
            return false;
    }
    return true;
}

std::vector<CLine> SplitLines(std::string_view content) {
    std::vector<CLine> lines;
    while (!content.empty()) {
        const size_t newline = content.find('\n');
        if (newline == std::string_view::npos) {
            lines.push_back({content, {}});
            break;
        }
        // For "a=1\r\n" the newline is at 4 and the text ends at 3, which leaves "\r\n" as the
        // line end. The test for 0 keeps an empty first line from reading before the text.
        const size_t textEnd = newline > 0 && content[newline - 1] == '\r' ? newline - 1 : newline;
        lines.push_back(
            {content.substr(0, textEnd), content.substr(textEnd, newline + 1 - textEnd)});
        content.remove_prefix(newline + 1);
    }
    return lines;
}

// Comment lines start with ';'; a section line is "[name]" with anything after the bracket
// ignored; a key line is anything else holding '='.
CParsedLine ParseLine(std::string_view text) {
    const std::string_view trimmed = Trim(text);
    if (trimmed.empty() || trimmed.front() == ';')
        return {};
    if (trimmed.front() == '[') {
        const size_t close = trimmed.find(']');
        if (close == std::string_view::npos)
            return {};
        // In "[Options] x" the bracket closes at 8, so the 7 characters from 1 on are the name.
        return {ELineKind::Section, Trim(trimmed.substr(1, close - 1)), {}};
    }
    const size_t equals = trimmed.find('=');
    if (equals == std::string_view::npos)
        return {};
    // Split at the first '=', so a value may hold further ones.
    return {ELineKind::Key, Trim(trimmed.substr(0, equals)), Trim(trimmed.substr(equals + 1))};
}

// Walks the lines once and stops at the key or at the section's end. Keys above the section are
// passed over, and of duplicate keys the first is used for reading and writing alike.
CEntryPlace FindEntry(const std::vector<CLine>& lines, std::string_view section,
                      std::string_view key) {
    CEntryPlace place;
    for (size_t i = 0; i < lines.size(); ++i) {
        const CParsedLine line = ParseLine(lines[i].text);
        if (line.kind == ELineKind::Section) {
            // Any section line after the wanted one ends it, even one that repeats its name.
            if (place.nSection >= 0)
                break;
            if (SameName(line.name, section))
                place.nSection = static_cast<int>(i);
        } else if (line.kind == ELineKind::Key && place.nSection >= 0) {
            place.nLastKey = static_cast<int>(i);
            if (SameName(line.name, key)) {
                place.nKey = static_cast<int>(i);
                break;
            }
        }
    }
    return place;
}

using CFilePtr = std::unique_ptr<std::FILE, decltype(&std::fclose)>;

// False only when the file exists and cannot be read; a missing file reads as empty. A folder or
// device in the profile's place counts as unreadable, so a write never replaces it.
bool ReadWholeFile(const fs::path& path, std::string& content) {
    content.clear();
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    // A path whose state cannot be found out has another type than not_found and so fails. Taking
    // it for empty would let a write replace settings that are there.
    if (!fs::exists(status))
        return status.type() == fs::file_type::not_found;
    if (!fs::is_regular_file(status))
        return false;
    CFilePtr file(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!file)
        return false;
    char buffer[16384];
    size_t count;
    while ((count = std::fread(buffer, 1, sizeof buffer, file.get())) > 0)
        content.append(buffer, count);
    // fread returns 0 both at the end and on an error; a partly read file must not pass for the
    // whole profile.
    return !std::ferror(file.get());
}

std::optional<std::string> ValueIn(std::string_view content, std::string_view section,
                                   std::string_view key) {
    const std::vector<CLine> lines = SplitLines(content);
    const CEntryPlace place = FindEntry(lines, section, key);
    if (place.nKey < 0)
        return std::nullopt;
    const std::string_view value = ParseLine(lines[place.nKey].text).value;
    // The platform's values are C strings.
    return std::string(value.substr(0, value.find('\0')));
}

// A file changed this lately may change again within its stamp's resolution, unseen.
constexpr auto STAMP_SETTLE = std::chrono::seconds(2);

// A stamp in the future gives a negative age and counts as unsettled, so the file is read again
// instead of the cache being used.
bool IsSettled(const CFileStamp& stamp) {
    const auto modified = std::chrono::system_clock::time_point(
        std::chrono::duration_cast<std::chrono::system_clock::duration>(
            std::chrono::seconds(stamp.mtime.tv_sec) +
            std::chrono::nanoseconds(stamp.mtime.tv_nsec)));
    return std::chrono::system_clock::now() - modified >= STAMP_SETTLE;
}

bool HasAny(std::string_view text, std::string_view chars) {
    return text.find_first_of(chars) != std::string_view::npos;
}

// Refuses text that would not read back as the same entry: a line break or NUL cuts it, ']' ends a
// section name early, '=' ends a key early, and a key that starts with ';' or '[' would be taken
// for a comment or a section.
bool IsStorable(std::string_view section, std::string_view key, std::string_view value) {
    using namespace std::string_view_literals;
    // The sv suffix keeps the NUL as part of the set; a view made from a plain C string would stop
    // before it.
    const std::string_view breaks = "\r\n\0"sv;
    const std::string_view name = Trim(key);
    return !HasAny(section, breaks) && !HasAny(key, breaks) && !HasAny(value, breaks) &&
           !HasAny(section, "]") && !HasAny(key, "=") && !name.empty() && name.front() != ';' &&
           name.front() != '[';
}

// The first line end found decides, not the most frequent one. New lines then follow a "\r\n"
// file's style, and "\n" serves a file without any.
std::string_view DominantLineEnd(const std::vector<CLine>& lines) {
    for (const CLine& line : lines) {
        if (!line.end.empty())
            return line.end;
    }
    return "\n";
}

// Returns a new copy of the content in which lines other than the entry's keep their bytes, so
// comments and unknown keys survive. An existing key is rewritten in place, a new key joins its
// section, and a missing section is added at the end.
std::string SetEntry(std::string_view content, std::string_view section, std::string_view key,
                     std::string_view value) {
    const std::vector<CLine> lines = SplitLines(content);
    const std::string_view eol = DominantLineEnd(lines);
    const CEntryPlace place = FindEntry(lines, section, key);
    std::string out;
    out.reserve(content.size() + section.size() + key.size() + value.size() + 8);
    // A new key follows the section's last key, or its header when it has none. With "[Options]",
    // "Kilojoules=0", a blank line and "[Color]", it goes after index 1, which leaves the blank
    // line between the sections.
    const int after = place.nLastKey >= 0 ? place.nLastKey : place.nSection;
    for (size_t i = 0; i < lines.size(); ++i) {
        const CLine& line = lines[i];
        if (static_cast<int>(i) == place.nKey) {
            // The key keeps the spelling the file has, not the caller's; blanks around '=' are
            // dropped.
            out.append(ParseLine(line.text).name).append("=").append(value).append(line.end);
        } else if (place.nKey < 0 && static_cast<int>(i) == after) {
            // A last line without an end gets one first, or the new entry would run on from it.
            out.append(line.text).append(line.end.empty() ? eol : line.end);
            out.append(key).append("=").append(value).append(eol);
        } else {
            out.append(line.text).append(line.end);
        }
    }
    if (place.nSection < 0) {
        // The same care for an unfinished last line, which would otherwise swallow the section
        // header.
        if (!lines.empty() && lines.back().end.empty())
            out.append(eol);
        out.append("[").append(section).append("]").append(eol);
        out.append(key).append("=").append(value).append(eol);
    }
    return out;
}

// None for a missing or empty value.
std::optional<int16_t> IntegerOf(const std::optional<std::string>& value) {
    // An empty value counts as absent, so that readers fall back on their default instead of 0.
    if (!value || value->empty())
        return std::nullopt;
    std::string_view text = *value;
    bool negative = false;
    if (text.front() == '-' || text.front() == '+') {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // Digits accumulate modulo 2^16, as in the platform's 16-bit arithmetic.
    uint16_t number = 0;
    // Reading stops at the first character that is not a digit: "12abc" gives 12 and "abc" gives
    // 0.
    for (const char c : text) {
        if (c < '0' || c > '9')
            break;
        number = static_cast<uint16_t>(number * 10 + (c - '0'));
    }
    // The two's complement in 16 bits: "-5" becomes 65531, which the cast below turns into -5.
    if (negative)
        number = static_cast<uint16_t>(0x10000 - number);
    // Values beyond the signed range wrap: "65535" reads as -1 and "70000" as 4464.
    return static_cast<int16_t>(number);
}

// Holds views, so the caller's strings must live until WriteEntries returns.
struct CEntryWrite {
    std::string_view section;
    std::string_view key;
    std::string_view value;
};

// Sets all the entries in one rewrite of the file or, when any step fails, reports false. The
// order is fixed: check the entries, resolve the path, make the folder, lock, read, change, write.
bool WriteEntries(const std::string& path, const std::vector<CEntryWrite>& entries) {
    // All entries are checked before the disk is touched, so one bad entry keeps the others from
    // being stored too.
    for (const CEntryWrite& entry : entries) {
        if (!IsStorable(entry.section, entry.key, entry.value))
            return false;
    }
    // A profile kept as a link (to a dotfiles folder, say) stays a link.
    const CWriteTarget resolved = ResolveWriteTarget(path);
    if (!resolved.refusal.Ok())
        return false;
    const fs::path target = resolved.strPath;
    if (target.has_parent_path())
        MakePrivateFolders(target.parent_path());
    // Two programs setting values at once must not drop each other's.
    CFileLock lock;
    if (!lock.Acquire(target).Ok())
        return false;
    // Read under the lock and from the file itself, not from the store's cache: content read
    // earlier could lack what another program has written since.
    std::string content;
    if (!ReadWholeFile(target, content))
        return false;
    std::string updated = content;
    // Each entry is applied to the result of the one before, so two keys of a new section share
    // one header, and the later of two values for the same key wins.
    for (const CEntryWrite& entry : entries)
        updated = SetEntry(updated, entry.section, entry.key, entry.value);
    // Values already stored cost no synced rewrite.
    if (updated == content)
        return true;
    CWriteOptions options;
    options.bPrivate = true;
    return WriteWholeFile(
               target, std::span(reinterpret_cast<const uint8_t*>(updated.data()), updated.size()),
               options)
        .Ok();
}

} // namespace

// Gives the file's text, from the cache while its stamp is unchanged and old enough, or null when
// the file cannot be read. The pointer leads into the cache, which a later read may refill.
const std::string* CProfileStore::Content() const {
    // Taken before the content is read. If the file changes in between, the older stamp is kept
    // with the newer text, and the next call sees a difference and reads again.
    const CFileStamp stamp = ReadFileStamp(m_strPath);
    if (m_cachedStamp && *m_cachedStamp == stamp && IsSettled(stamp))
        return &m_strCached;
    // Forgotten before the read, as a failed read leaves the cached text empty or partial and the
    // old stamp must not vouch for it.
    m_cachedStamp.reset();
    if (!ReadWholeFile(m_strPath, m_strCached))
        return nullptr;
    m_cachedStamp = stamp;
    return &m_strCached;
}

// An unreadable profile and a missing key look the same here, so both lead readers to their
// defaults.
std::optional<std::string> CProfileStore::ReadValue(std::string_view section,
                                                    std::string_view key) const {
    const std::string* content = Content();
    return content ? ValueIn(*content, section, key) : std::nullopt;
}

int16_t CProfileStore::GetProfileInt(std::string_view section, std::string_view key,
                                     int defaultValue) const {
    // The default is narrowed to 16 bits just as a stored number is, so 65535 gives -1 by either
    // way.
    return IntegerOf(ReadValue(section, key))
        .value_or(static_cast<int16_t>(defaultValue));
}

bool CProfileStore::WriteProfileInt(std::string_view section, std::string_view key, int value) {
    // Narrowed before it is written, so the file holds the number a read will return: 65535 is
    // stored as "-1".
    return WriteProfileString(section, key, std::to_string(static_cast<int16_t>(value)));
}

std::string CProfileStore::GetProfileString(std::string_view section, std::string_view key,
                                            std::string_view defaultValue) const {
    const std::optional<std::string> value = ReadValue(section, key);
    // A key that is present but empty gives "", not the default; GetProfileInt treats the same
    // entry as absent.
    return CutToLength(value ? std::string_view(*value) : defaultValue, PROFILE_STRING_MAX);
}

bool CProfileStore::WriteProfileString(std::string_view section, std::string_view key,
                                       std::string_view value) {
    return WriteProfileStrings(section, {{std::string(key), std::string(value)}});
}

bool CProfileStore::WriteProfileStrings(std::string_view section,
                                        const std::vector<CProfileEntry>& entries) {
    std::vector<CEntryWrite> writes;
    for (const CProfileEntry& entry : entries)
        writes.push_back({section, entry.strKey, entry.strValue});
    // Dropped whether or not the write succeeds, so the next read goes to the file.
    m_cachedStamp.reset();
    return WriteEntries(m_strPath, writes);
}

int16_t CProfileStore::Get(EProfileInt key) const {
    const CProfileIntKey& row = ProfileKey(key);
    return GetProfileInt(row.section, row.name, row.nDefault);
}

std::string CProfileStore::Get(EProfileString key) const {
    const CProfileStringKey& row = ProfileKey(key);
    return GetProfileString(row.section, row.name, row.strDefault);
}

// Unlike Get, tells a missing or empty entry from one that holds the default's number.
std::optional<int16_t> CProfileStore::Find(EProfileInt key) const {
    const CProfileIntKey& row = ProfileKey(key);
    return IntegerOf(ReadValue(row.section, row.name));
}

// None means that the key is missing or the file unreadable; an empty value comes back as an empty
// string, so callers that treat both alike must test for it.
std::optional<std::string> CProfileStore::Find(EProfileString key) const {
    const CProfileStringKey& row = ProfileKey(key);
    const std::optional<std::string> value = ReadValue(row.section, row.name);
    return value ? std::optional(CutToLength(*value, PROFILE_STRING_MAX)) : std::nullopt;
}

bool CProfileStore::Set(EProfileInt key, int value) {
    const CProfileIntKey& row = ProfileKey(key);
    return WriteProfileInt(row.section, row.name, value);
}

bool CProfileStore::Set(EProfileString key, std::string_view value) {
    const CProfileStringKey& row = ProfileKey(key);
    return WriteProfileString(row.section, row.name, value);
}

// The settings may lie in different sections and are still stored in a single rewrite, so related
// values change together.
bool CProfileStore::Set(const std::vector<CProfileSetting>& settings) {
    std::vector<CEntryWrite> writes;
    for (const CProfileSetting& setting : settings) {
        const CProfileStringKey& row = ProfileKey(setting.key);
        writes.push_back({row.section, row.name, setting.strValue});
    }
    m_cachedStamp.reset();
    return WriteEntries(m_strPath, writes);
}

std::string DefaultProfilePath() {
    const auto variable = [](const char* name) -> std::string {
        const char* value = std::getenv(name);
        return value ? value : "";
    };
    // Used as given, relative or not; an empty variable counts as unset.
    if (const std::string path = variable("MEALWISE_PROFILE"); !path.empty())
        return path;
    // Relative config homes are invalid and ignored, as the XDG base directory rules say.
    if (const std::string config = variable("XDG_CONFIG_HOME"); fs::path(config).is_absolute())
        return (fs::path(config) / "mealwise" / "PLN.INI").string();
    if (const std::string home = variable("HOME"); !home.empty())
        return (fs::path(home) / ".config" / "mealwise" / "PLN.INI").string();
    return "PLN.INI";
}

CProfileStore& Profile() {
    // The path is settled at the first call, so later changes to the environment do not move the
    // profile.
    static CProfileStore store(DefaultProfilePath());
    return store;
}

// Cuts to at most maxBytes without leaving part of a UTF-8 character at the end, so the result may
// be up to three bytes shorter than the limit.
std::string CutToLength(std::string_view text, size_t maxBytes) {
    if (text.size() <= maxBytes)
        return std::string(text);
    size_t end = maxBytes;
    size_t start = end;
    // Steps back over continuation bytes to find the lead byte of the last character. Three is the
    // most a character can have, which also bounds the walk in text that is not UTF-8.
    while (start > 0 && end - start < 3 &&
           (static_cast<unsigned char>(text[start - 1]) & 0xC0) == 0x80)
        --start;
    if (start > 0) {
        const auto lead = static_cast<unsigned char>(text[start - 1]);
        // Bytes from 0xF5 on never start a sequence: such text is not UTF-8 and is cut as bytes.
        const size_t length = lead >= 0xF5   ? 1
                              : lead >= 0xF0 ? 4
                              : lead >= 0xE0 ? 3
                              : lead >= 0xC0 ? 2
                                             : 1;
        // Drops the last character when the cut leaves it incomplete. "Café!" has a two-byte é at
        // 3: cut to 4 bytes, one of its bytes remains, 1 < 2, and the result is "Caf"; cut to 5 it
        // is whole and stays.
        if (end - (start - 1) < length)
            end = start - 1;
    }
    return std::string(text.substr(0, end));
}
