// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>

// Longest face name a font description holds, in bytes: the platform's 32-byte field less its NUL.
constexpr size_t FONT_FACE_NAME_MAX = 31;

// A font as the font system takes it: heights in device units, negative for the character
// height without internal leading, 0 for the device's default.
class CFontDescription {
public:
    bool operator==(const CFontDescription& other) const = default;

    int16_t m_nHeight = 0;
    int16_t m_nWidth = 0;
    int16_t m_nEscapement = 0;
    int16_t m_nOrientation = 0;
    int16_t m_nWeight = 0;
    uint8_t m_nItalic = 0;
    uint8_t m_nUnderline = 0;
    uint8_t m_nStrikeOut = 0;
    uint8_t m_nCharSet = 0;
    uint8_t m_nOutPrecision = 0;
    uint8_t m_nClipPrecision = 0;
    uint8_t m_nQuality = 0;
    uint8_t m_nPitchAndFamily = 0;
    std::string m_strFaceName;
};
