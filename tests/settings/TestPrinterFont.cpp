// SPDX-License-Identifier: MIT
#include "settings/PrinterFont.h"

#include "settings/ProfileStore.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

namespace {

// Checks which parts of a font description pass through the profile. Only height, weight, pitch
// and family, and face name are stored; the remaining fields must be left alone in both
// directions. OtherFieldsSet fills those with values unlike the defaults, so that a stray write or
// reset shows up in the comparisons.
class PrinterFontTest : public testing::Test {
protected:
    CTempFolder m_folder;
    std::string m_strPath = m_folder.File("PLN.INI");
    CProfileStore m_store{m_strPath};

    // Fields the profile does not hold, set so that touching them shows.
    static CFontDescription OtherFieldsSet() {
        CFontDescription font;
        font.m_nWidth = 7;
        font.m_nEscapement = 900;
        font.m_nOrientation = 900;
        font.m_nItalic = 1;
        font.m_nUnderline = 1;
        font.m_nStrikeOut = 1;
        font.m_nCharSet = 2;
        font.m_nOutPrecision = 3;
        font.m_nClipPrecision = 4;
        font.m_nQuality = 5;
        return font;
    }
};

TEST_F(PrinterFontTest, SavesFourFieldsInOrderAndLoadsThemBack) {
    CFontDescription saved = OtherFieldsSet();
    saved.m_nHeight = -40;
    saved.m_nWeight = 700;
    saved.m_nPitchAndFamily = 34;
    saved.m_strFaceName = "Times New Roman";
    EXPECT_TRUE(SavePrinterFont(m_store, saved));
    // The whole file is compared, so a fifth key or another order fails too.
    EXPECT_EQ(ReadBytes(m_strPath), "[Printer Font]\nHeight=-40\nWeight=700\n"
                                    "PitchAndFamily=34\nFaceName=Times New Roman\n");

    // Loading into a fresh description shows that none of the other saved fields came along.
    CFontDescription loaded;
    LoadPrinterFont(m_store, loaded);
    CFontDescription expected;
    expected.m_nHeight = -40;
    expected.m_nWeight = 700;
    expected.m_nPitchAndFamily = 34;
    expected.m_strFaceName = "Times New Roman";
    EXPECT_EQ(loaded, expected);
}

TEST_F(PrinterFontTest, WithoutAProfileLoadingKeepsTheWeightAndOtherFields) {
    CFontDescription font = OtherFieldsSet();
    font.m_nHeight = 99;
    font.m_nWeight = 600;
    font.m_nPitchAndFamily = 0;
    font.m_strFaceName = "Courier";
    // Without a profile, height, pitch and face name fall to their defaults, but the weight keeps
    // the caller's 600 and not the 0 that the key has as its default.
    LoadPrinterFont(m_store, font);

    CFontDescription expected = OtherFieldsSet();
    expected.m_nHeight = 0;
    expected.m_nWeight = 600;
    expected.m_nPitchAndFamily = 32;
    expected.m_strFaceName = "Arial";
    EXPECT_EQ(font, expected);
}

TEST_F(PrinterFontTest, StoredValuesAreCutToTheirFields) {
    // Pitch and family keeps one byte, so 290 becomes 290 - 256 = 34. The face name is cut to 31
    // characters.
    WriteBytes(m_strPath, "[Printer Font]\nPitchAndFamily=290\n"
                          "FaceName=An Extraordinarily Long Typeface Name\n");
    CFontDescription font;
    LoadPrinterFont(m_store, font);
    EXPECT_EQ(font.m_nPitchAndFamily, 34);
    EXPECT_EQ(font.m_strFaceName, "An Extraordinarily Long Typefac");

    // The largest byte value must come back as 255 and not as a negative number.
    font.m_nPitchAndFamily = 255;
    EXPECT_TRUE(SavePrinterFont(m_store, font));
    CFontDescription loaded;
    LoadPrinterFont(m_store, loaded);
    EXPECT_EQ(loaded.m_nPitchAndFamily, 255);
}

TEST_F(PrinterFontTest, SavingToAnUnwritableProfileFails) {
    // A plain file stands where the profile's folder would have to be, so the folder cannot be
    // made.
    WriteBytes(m_folder.File("plain"), "");
    CProfileStore store(m_folder.File("plain/PLN.INI"));
    EXPECT_FALSE(SavePrinterFont(store, CFontDescription()));
}

} // namespace
