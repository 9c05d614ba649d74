/*
 * Loads and saves the printer font's height, weight, pitch and family, and face name, one profile
 * key each. Loading changes the caller's font in place, so its weight must be set beforehand to
 * serve as the default.
 */
#include "settings/PrinterFont.h"

#include "settings/ProfileStore.h"

#include <string_view>

namespace {

constexpr std::string_view SECTION_PRINTER_FONT = "Printer Font";
constexpr int DEFAULT_PITCH_AND_FAMILY = 32; // variable pitch, any family
constexpr std::string_view DEFAULT_FACE_NAME = "Arial";

} // namespace

void LoadPrinterFont(const CProfileStore& store, CFontDescription& font) {
    font.m_nHeight = store.GetProfileInt(SECTION_PRINTER_FONT, "Height", 0);
    font.m_nWeight = store.GetProfileInt(SECTION_PRINTER_FONT, "Weight", font.m_nWeight);
    font.m_nPitchAndFamily = static_cast<uint8_t>(
        store.GetProfileInt(SECTION_PRINTER_FONT, "PitchAndFamily", DEFAULT_PITCH_AND_FAMILY));
    // A "FaceName" key with an empty value gives an empty name, not the default.
    font.m_strFaceName =
        CutToLength(store.GetProfileString(SECTION_PRINTER_FONT, "FaceName", DEFAULT_FACE_NAME),
                    FONT_FACE_NAME_MAX);
}

bool SavePrinterFont(CProfileStore& store, const CFontDescription& font) {
    bool saved = store.WriteProfileInt(SECTION_PRINTER_FONT, "Height", font.m_nHeight);
    // The write stands left of && so that it is tried even after an earlier one failed.
    saved = store.WriteProfileInt(SECTION_PRINTER_FONT, "Weight", font.m_nWeight) && saved;
    saved = store.WriteProfileInt(SECTION_PRINTER_FONT, "PitchAndFamily", font.m_nPitchAndFamily) &&
            saved;
    return store.WriteProfileString(SECTION_PRINTER_FONT, "FaceName", font.m_strFaceName) && saved;
}
