// SPDX-License-Identifier: MIT
#include "core/Strings.h"

#include "core/StringTableData.h"

#include <algorithm>

namespace {

// Looks up program texts by number in the compiled string table. The search is a binary one and
// needs the table sorted by number. GetString and HasString both rest on it, and FormatString
// fills the text's placeholders.
const CStringEntry* FindString(uint16_t id) {
    const CStringEntry* end = g_stringTable + g_stringTableSize;
    const CStringEntry* it = std::lower_bound(
        g_stringTable, end, id, [](const CStringEntry& entry, uint16_t key) { return entry.nId < key; });
    return it != end && it->nId == id ? it : nullptr;
}

} // namespace

bool HasString(uint16_t id) {
    return FindString(id) != nullptr;
}

std::string_view GetString(uint16_t id) {
    const CStringEntry* entry = FindString(id);
    return entry ? std::string_view(entry->pszText) : std::string_view();
}

std::string FormatString(uint16_t id, std::initializer_list<std::string_view> args) {
    const std::string_view text = GetString(id);
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        // "%2" gives '2' - '1' = 1, the second argument. "%0" wraps to a huge number, so it stays
        // as written, like a "%" at the end.
        const size_t arg = i + 1 < text.size() ? size_t(text[i + 1] - '1') : args.size();
        if (text[i] == '%' && arg < args.size() && arg < 9) {
            out += *(args.begin() + arg);
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}
