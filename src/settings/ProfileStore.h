// SPDX-License-Identifier: MIT
#pragma once

#include "core/SafeWrite.h"
#include "settings/ProfileSchema.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Longest string a profile read returns, in bytes: the platform's 260-byte buffer less its NUL.
constexpr size_t PROFILE_STRING_MAX = 259;

struct CProfileEntry {
    std::string strKey;
    std::string strValue;
};

// A value for one key of the schema.
struct CProfileSetting {
    EProfileString key;
    std::string strValue;
};

// One profile file of "[Section]" and "key=value" lines. Section and key names match without
// regard to ASCII case and surrounding blanks; the first matching section, and the first matching
// key within it, win. Every read checks the file's stamp and reads it again only when it shows a
// change (or the file changed too lately for its stamp to tell); every write rewrites the file,
// so nothing is ever stale.
// The program reads and writes its keys through the schema (ProfileSchema.h), which gives each
// key's section, name and default; the calls by section and key name are what those rest on.
class CProfileStore {
public:
    explicit CProfileStore(std::string path) : m_strPath(std::move(path)) {}

    const std::string& GetPath() const { return m_strPath; }

    // The signed number the value starts with, cut to 16 bits (65535 reads as -1); 0 when the
    // value holds no number. A missing file, section or key, or an empty value, gives
    // `defaultValue`, cut to 16 bits as well.
    int16_t GetProfileInt(std::string_view section, std::string_view key, int defaultValue) const;
    // Writes the low 16 bits of `value` as signed decimal text, so it reads back unchanged.
    bool WriteProfileInt(std::string_view section, std::string_view key, int value);

    // The trimmed value, or `defaultValue`, cut to PROFILE_STRING_MAX bytes.
    std::string GetProfileString(std::string_view section, std::string_view key,
                                 std::string_view defaultValue) const;
    // Replaces the file atomically, keeping every other line byte for byte. False, with the file
    // untouched, when it cannot be written or when the names or value would not read back
    // (line breaks, NUL, '=' in a key, ']' in a section).
    bool WriteProfileString(std::string_view section, std::string_view key, std::string_view value);
    // The same for several keys of one section in a single replacement of the file, all or
    // none. A write that changes no byte leaves the file as it is.
    bool WriteProfileStrings(std::string_view section, const std::vector<CProfileEntry>& entries);

    // The value of a schema key, its default when absent.
    int16_t Get(EProfileInt key) const;
    std::string Get(EProfileString key) const;
    // The stored value only, none when absent, for the readers that start from something other
    // than the default when nothing is stored. An empty integer value counts as absent.
    std::optional<int16_t> Find(EProfileInt key) const;
    std::optional<std::string> Find(EProfileString key) const;
    bool Set(EProfileInt key, int value);
    bool Set(EProfileString key, std::string_view value);
    // Several string keys in a single replacement of the file, all or none.
    bool Set(const std::vector<CProfileSetting>& settings);

private:
    std::optional<std::string> ReadValue(std::string_view section, std::string_view key) const;
    // The file's text as it is now, or null when it cannot be read.
    const std::string* Content() const;

    std::string m_strPath;
    // The text last read, with the stamp the file had then.
    mutable std::optional<CFileStamp> m_cachedStamp;
    mutable std::string m_strCached;
};

// $MEALWISE_PROFILE, else $XDG_CONFIG_HOME/mealwise/PLN.INI, else ~/.config/mealwise/PLN.INI,
// else PLN.INI in the current folder when there is no home folder either.
std::string DefaultProfilePath();

// The program's profile, at DefaultProfilePath() as it was at first use.
CProfileStore& Profile();

// `text` cut to at most `maxBytes` bytes without leaving half a UTF-8 sequence at its end.
std::string CutToLength(std::string_view text, size_t maxBytes);
