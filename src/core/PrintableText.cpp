// SPDX-License-Identifier: MIT
#include "core/PrintableText.h"

#include <cstdint>

namespace {

constexpr std::string_view REPLACEMENT = "\xEF\xBF\xBD";

bool IsBidiControl(uint32_t code) {
    return (code >= 0x202A && code <= 0x202E) || (code >= 0x2066 && code <= 0x2069);
}

bool IsContinuation(unsigned char byte, unsigned char low = 0x80, unsigned char high = 0xBF) {
    return byte >= low && byte <= high;
}

// The length of the sequence a lead byte starts and the range its second byte must lie in,
// which rules out overlong forms, surrogates and code points above U+10FFFF; 0 for no lead.
struct CLead {
    size_t nLength = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
};

CLead LeadOf(unsigned char byte) {
    if (byte >= 0xC2 && byte <= 0xDF)
        return {2};
    if (byte == 0xE0)
        return {3, 0xA0};
    if (byte == 0xED)
        return {3, 0x80, 0x9F};
    if (byte >= 0xE1 && byte <= 0xEF)
        return {3};
    if (byte == 0xF0)
        return {4, 0x90};
    if (byte >= 0xF1 && byte <= 0xF3)
        return {4};
    if (byte == 0xF4)
        return {4, 0x80, 0x8F};
    return {};
}

uint32_t Decode(std::string_view sequence) {
    const auto lead = static_cast<unsigned char>(sequence.front());
    uint32_t code = lead & (0x7F >> sequence.size());
    for (size_t k = 1; k < sequence.size(); ++k)
        code = (code << 6) | (static_cast<unsigned char>(sequence[k]) & 0x3F);
    return code;
}

} // namespace

// An invalid sequence is replaced as a whole up to the byte that breaks it (the "maximal
// subpart" the Unicode standard recommends), so a cut character is one U+FFFD, not several.
std::string PrintableText(std::string_view text, std::string_view keep) {
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x80) {
            const bool control = byte < 0x20 || byte == 0x7F;
            if (control && keep.find(text[i]) == std::string_view::npos)
                out += REPLACEMENT;
            else
                out += text[i];
            ++i;
            continue;
        }
        const CLead lead = LeadOf(byte);
        size_t length = 1;
        while (length < lead.nLength && i + length < text.size() &&
               IsContinuation(static_cast<unsigned char>(text[i + length]),
                              length == 1 ? lead.low : 0x80, length == 1 ? lead.high : 0xBF))
            ++length;
        const std::string_view sequence = text.substr(i, length);
        i += length;
        if (lead.nLength == 0 || length < lead.nLength) {
            out += REPLACEMENT;
            continue;
        }
        const uint32_t code = Decode(sequence);
        if ((code >= 0x80 && code <= 0x9F) || IsBidiControl(code))
            out += REPLACEMENT;
        else
            out += sequence;
    }
    return out;
}
