// SPDX-License-Identifier: MIT
#include "core/SearchText.h"

#include <cstdint>

namespace {

// Base letters of U+00C0 to U+00FF; '*' marks those written with two letters, '-' non-letters.
constexpr std::string_view LATIN1_BASE = "aaaaaa*ceeeeiiiidnooooo-ouuuuyts"
                                         "aaaaaa*ceeeeiiiidnooooo-ouuuuyty";

// Decodes one code point at `i`, advancing it; invalid UTF-8 reads as one Latin-1 byte.
uint32_t NextCodePoint(std::string_view text, size_t& i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    size_t extra = 0;
    if (byte >= 0xC2 && byte < 0xE0)
        extra = 1;
    else if (byte >= 0xE0 && byte < 0xF0)
        extra = 2;
    else if (byte >= 0xF0 && byte < 0xF5)
        extra = 3;
    // The mask drops the length bits of the lead byte: for C3 A9, C3 leaves 3, and the loop makes
    // 3 * 64 + 0x29 = 0xE9.
    uint32_t code = byte & (0x7Fu >> extra);
    for (size_t k = 1; k <= extra; ++k) {
        // A sequence cut short or broken uses up only its first byte, so the bytes after it are
        // decoded afresh. A lone E9 at the end thus folds to e.
        if (i + k >= text.size() || (static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) {
            ++i;
            return byte;
        }
        code = (code << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3Fu);
    }
    i += extra + 1;
    return code;
}

void AppendUtf8(std::string& out, uint32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

void AppendFolded(std::string& out, uint32_t code) {
    if (code >= 'A' && code <= 'Z') {
        out += static_cast<char>(code - 'A' + 'a');
    } else if (code >= 0xC0 && code <= 0xFF) {
        // The index is the offset from U+00C0: U+00C9 takes entry 9, an e. U+00DF is tested before
        // the entry is used, because a table entry holds one letter and it needs two.
        const char base = LATIN1_BASE[code - 0xC0];
        if (code == 0xDF)
            out += "ss";
        else if (base == '*')
            out += "ae";
        else if (base == '-')
            out += ' ';
        else
            out += base;
    } else if (code == 0x152 || code == 0x153) {
        out += "oe";
    } else if ((code >= 0x80 && code < 0xC0) || (code >= 0x2000 && code < 0x2070)) {
        // A space ends a word in SearchWords, so a no-break space (U+00A0) or a dash (U+2013)
        // separates words.
        out += ' '; // signs, spaces and punctuation
    } else {
        AppendUtf8(out, code);
    }
}

// Expects folded text, which has no capitals A to Z. Bytes from 0x80 up belong to characters
// FoldText kept whole, so these are not split.
bool IsWordByte(char c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
           (static_cast<unsigned char>(c) >= 0x80);
}

bool StartsWith(std::string_view text, std::string_view start) {
    return text.size() >= start.size() && text.compare(0, start.size(), start) == 0;
}

} // namespace

std::string FoldText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();)
        AppendFolded(out, NextCodePoint(text, i));
    return out;
}

std::vector<std::string> SearchWords(std::string_view text) {
    const std::string folded = FoldText(text);
    std::vector<std::string> words;
    std::string word;
    for (size_t i = 0; i < folded.size(); ++i) {
        const char c = folded[i];
        if (IsWordByte(c)) {
            word += c;
            continue;
        }
        // An apostrophe between two word bytes is dropped without ending the word: baker's becomes
        // bakers.
        if (c == '\'' && !word.empty() && i + 1 < folded.size() && IsWordByte(folded[i + 1]))
            continue;
        if (!word.empty())
            words.push_back(std::move(word));
        // A moved-from string has an unspecified value, so it is emptied before the next word.
        word.clear();
    }
    if (!word.empty())
        words.push_back(std::move(word));
    return words;
}

std::string_view NameWithoutPortion(std::string_view name) {
    if (name.empty() || name.back() != ']')
        return name;
    // Only the last bracket is cut: "Oats [dry] [40 g]" gives "Oats [dry]". The result is a view
    // into the caller's text and must not outlive it.
    const size_t open = name.rfind('[');
    if (open == std::string_view::npos)
        return name;
    size_t end = open;
    while (end > 0 && name[end - 1] == ' ')
        --end;
    return name.substr(0, end);
}

EWordMatch MatchWordStart(std::string_view typed, std::string_view word) {
    size_t i = 0;
    while (i < typed.size() && i < word.size() && typed[i] == word[i])
        ++i;
    // All of typed was matched, so it is a prefix of word; an empty typed matches any word.
    if (i == typed.size())
        return EWordMatch::Exact;
    if (typed.size() < TYPO_MIN_LENGTH)
        return EWordMatch::None;
    // Here i is the first difference and lies inside typed, so i + 1 is a valid start for substr.
    // For the word butter, buttter has a letter too many, bitter one changed, buter one missing
    // and btuter two swapped. After the slip the rest must fit exactly, though word may run on.
    const std::string_view rest = typed.substr(i + 1);
    // A typed letter too many, one changed, one missing, or two neighbours swapped.
    const bool extra = StartsWith(word.substr(i), rest);
    const bool changed = i < word.size() && StartsWith(word.substr(i + 1), rest);
    const bool missing = i < word.size() && StartsWith(word.substr(i + 1), typed.substr(i));
    const bool swapped = i + 1 < typed.size() && i + 1 < word.size() && typed[i] == word[i + 1] &&
                         typed[i + 1] == word[i] &&
                         StartsWith(word.substr(i + 2), typed.substr(i + 2));
    return extra || changed || missing || swapped ? EWordMatch::Typo : EWordMatch::None;
}
