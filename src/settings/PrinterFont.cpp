// SPDX-License-Identifier: MIT
#include "settings/PrinterFont.h"

#include "settings/ProfileStore.h"

void LoadPrinterFont(const CProfileStore& store, CFontDescription& font) {
    font.m_nHeight = store.Get(EProfileInt::PrinterFontHeight);
    // Find instead of Get, because the table's default of 0 would replace the weight the font came
    // with.
    font.m_nWeight = store.Find(EProfileInt::PrinterFontWeight).value_or(font.m_nWeight);
    font.m_nPitchAndFamily =
        static_cast<uint8_t>(store.Get(EProfileInt::PrinterFontPitchAndFamily));
    font.m_strFaceName =
        CutToLength(store.Get(EProfileString::PrinterFontFaceName), FONT_FACE_NAME_MAX);
}

bool SavePrinterFont(CProfileStore& store, const CFontDescription& font) {
    bool saved = store.Set(EProfileInt::PrinterFontHeight, font.m_nHeight);
    // Set stands before "&& saved" so that it runs even after an earlier failure. Each Set is a
    // write of its own, so some fields may be stored although the result is false.
    saved = store.Set(EProfileInt::PrinterFontWeight, font.m_nWeight) && saved;
    saved = store.Set(EProfileInt::PrinterFontPitchAndFamily, font.m_nPitchAndFamily) && saved;
    return store.Set(EProfileString::PrinterFontFaceName, font.m_strFaceName) && saved;
}
