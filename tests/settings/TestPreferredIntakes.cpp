// SPDX-License-Identifier: MIT
#include "settings/PreferredIntakes.h"

#include "settings/ProfileStore.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

namespace {

// Checks that the preferred intake ranges are read from the [NIP] section, with defaults for
// whatever is missing.
class PreferredIntakesTest : public testing::Test {
protected:
    CTempFolder m_folder;
    std::string m_strPath = m_folder.File("PLN.INI");
    CProfileStore m_store{m_strPath};
};

TEST_F(PreferredIntakesTest, NeverSetGivesTheWidestRanges) {
    const CPreferredIntakes intakes = ReadPreferredIntakes(m_store);
    EXPECT_FALSE(intakes.bStored);
    for (int n = NUTRIENT_ENERGY; n <= NUTRIENT_FAT; ++n) {
        EXPECT_EQ(intakes.from[n], 1);
        EXPECT_EQ(intakes.to[n], 9999);
    }
}

TEST_F(PreferredIntakesTest, StoredBoundsWithDefaultsForMissingKeys) {
    // F keys hold lower bounds and T keys upper ones, numbered by nutrient from 1. The number is
    // read from the front of the text, so " 12g" gives 12, and one too large stops at the largest
    // 32-bit int instead of wrapping. One stored key is not a full set, yet bStored is true.
    WriteBytes(m_strPath, "[NIP]\nF1=50\nT2=300\nF3= 12g\nT4=99999999999\n");
    const CPreferredIntakes intakes = ReadPreferredIntakes(m_store);
    EXPECT_TRUE(intakes.bStored);
    EXPECT_EQ(intakes.from[NUTRIENT_ENERGY], 50);
    EXPECT_EQ(intakes.from[NUTRIENT_PROTEIN], 1);
    EXPECT_EQ(intakes.from[NUTRIENT_CARBOHYDRATE], 12);
    EXPECT_EQ(intakes.to[NUTRIENT_ENERGY], 9999);
    EXPECT_EQ(intakes.to[NUTRIENT_PROTEIN], 300);
    EXPECT_EQ(intakes.to[NUTRIENT_FAT], 2147483647);
}

} // namespace
