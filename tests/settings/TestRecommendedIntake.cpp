// SPDX-License-Identifier: MIT
#include "settings/RecommendedIntake.h"

#include "core/ReferenceIntake.h"
#include "settings/ProfileStore.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

namespace {

class RecommendedIntakeTest : public testing::Test {
protected:
    CTempFolder m_folder;
    std::string m_strPath = m_folder.File("PLN.INI");
    CProfileStore m_store{m_strPath};
    int m_nAsked = 0;

    CNutrients IntakeWithoutAsking() {
        return GetRecommendedIntake(m_store, [this] {
            ++m_nAsked;
            // ADD_FAILURE records the failure and carries on; a fatal assertion would not compile
            // in a lambda that returns a value.
            ADD_FAILURE() << "asked although age and ideal weight are stored";
            return false;
        });
    }
};

TEST_F(RecommendedIntakeTest, StoredInputsGiveTheIntakeWithoutAsking) {
    // The caloric need dialog's own condition is not the one the stored intake uses.
    WriteBytes(m_strPath,
               "[Caloric Need]\nAge=40\nWeight=150\nIdeal Weight=180\nActivity=5\nSex=2\n"
               "[Recommended Weight]\nSex=1\n");
    const CNutrients intake = IntakeWithoutAsking();
    // The weight comes from Ideal Weight (180), not Weight (150), and the condition from Sex in
    // the Recommended Weight section.
    EXPECT_EQ(intake, ComputeRecommendedIntake(40, 180, 5, CONDITION_FEMALE));
    EXPECT_EQ(intake[NUTRIENT_ENERGY], 2649);
    EXPECT_EQ(m_nAsked, 0);
}

TEST_F(RecommendedIntakeTest, AsksUntilAgeAndIdealWeightAreStored) {
    WriteBytes(m_strPath, "[Caloric Need]\nAge=40\n");
    const CNutrients intake = GetRecommendedIntake(m_store, [this] {
        // The first time the user cancels.
        if (++m_nAsked < 2)
            return false;
        // The answers go into the same store the function was given, so the intake has to be
        // computed from entries read again after the callback.
        m_store.WriteProfileInt("Caloric Need", "Ideal Weight", 150);
        m_store.WriteProfileInt("Caloric Need", "Activity", 5);
        return true;
    });
    EXPECT_EQ(m_nAsked, 2);
    EXPECT_EQ(intake[NUTRIENT_ENERGY], 2183);
    EXPECT_EQ(intake[NUTRIENT_PROTEIN], 54);
}

// A profile that cannot be written must not keep the user in the dialog for ever.
TEST_F(RecommendedIntakeTest, ConfirmedButUnstoredInputsStopTheAsking) {
    const CNutrients intake = GetRecommendedIntake(m_store, [this] {
        ++m_nAsked;
        return true; // OK pressed, but nothing reached the profile
    });
    // One call shows that the confirmation itself ends the loop; testing only for stored entries
    // would go on asking.
    EXPECT_EQ(m_nAsked, 1);
    EXPECT_EQ(intake, ComputeRecommendedIntake(DEFAULT_AGE, DEFAULT_IDEAL_WEIGHT, DEFAULT_ACTIVITY,
                                               CONDITION_MALE));
}

TEST_F(RecommendedIntakeTest, HandEditedInputsAreTakenInRange) {
    // The stored 65535 wraps at 16 bits: 65535 - 65536 = -1. The weight 20000 fits and stays
    // positive, yet gives only 4516, so an upper limit applies. A missing Activity does not cause
    // a question, unlike a missing age or ideal weight.
    const struct {
        const char* profile;
        int32_t energy;
    } cases[] = {
        {"Age=70\nIdeal Weight=180\nActivity=5\n", 2399},
        {"Age=-5\nIdeal Weight=180\nActivity=5\n", 2849},
        {"Age=40\nIdeal Weight=65535\nActivity=5\n", 1405}, // reads -1
        {"Age=40\nIdeal Weight=20000\nActivity=5\n", 4516},
        {"Age=40\nIdeal Weight=180\n", 2010}, // activity 0 reads 1
        {"Age=40\nIdeal Weight=180\nActivity=99\n", 3449},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.profile);
        WriteBytes(m_strPath, std::string("[Caloric Need]\n") + c.profile);
        EXPECT_EQ(IntakeWithoutAsking()[NUTRIENT_ENERGY], c.energy);
    }
    // An unknown condition number falls back to CONDITION_MALE.
    WriteBytes(m_strPath, "[Caloric Need]\nAge=40\nIdeal Weight=180\nActivity=5\n"
                          "[Recommended Weight]\nSex=9\n");
    EXPECT_EQ(IntakeWithoutAsking(), ComputeRecommendedIntake(40, 180, 5, CONDITION_MALE));
}

// The caloric need dialog starts from 40 years and activity 5 only where nothing is stored: a
// stored 0 stays 0, for the dialog to bring into range.
TEST_F(RecommendedIntakeTest, CaloricNeedStartsFromTheDialogsValuesWhereNoneIsStored) {
    const CCaloricNeed start = LoadCaloricNeed(m_store);
    EXPECT_EQ(start.nAge, 40);
    EXPECT_EQ(start.nWeight, 180);
    EXPECT_EQ(start.nActivity, 5);
    EXPECT_EQ(start.nCondition, CONDITION_MALE);
    EXPECT_FALSE(IsCaloricNeedConfirmed(m_store));

    WriteBytes(m_strPath, "[Caloric Need]\nAge=0\nActivity=0\nSex=3\n");
    const CCaloricNeed stored = LoadCaloricNeed(m_store);
    EXPECT_EQ(stored.nAge, 0);
    EXPECT_EQ(stored.nActivity, 0);
    EXPECT_EQ(stored.nCondition, 3);

    std::filesystem::remove(m_strPath);
    SaveCaloricNeed(m_store, {30, 150, 2, 1});
    EXPECT_EQ(ReadBytes(m_strPath),
              "[Caloric Need]\nAge=30\nWeight=150\nActivity=2\nSex=1\nIdeal Weight=150\n");
    EXPECT_TRUE(IsCaloricNeedConfirmed(m_store));
}

// Until age and ideal weight are stored, the intake is that of the dialog's starting values, but
// with the desirable weight's stored condition.
TEST_F(RecommendedIntakeTest, StoredIntakeUsesTheStartingValuesUntilConfirmed) {
    WriteBytes(m_strPath, "[Caloric Need]\nAge=30\nActivity=2\n[Recommended Weight]\nSex=1\n");
    EXPECT_EQ(StoredRecommendedIntake(m_store),
              ComputeRecommendedIntake(40, 180, 5, CONDITION_FEMALE));
    WriteBytes(m_strPath, "[Caloric Need]\nAge=30\nIdeal Weight=120\nActivity=2\n");
    EXPECT_EQ(StoredRecommendedIntake(m_store),
              ComputeRecommendedIntake(30, 120, 2, CONDITION_MALE));
}

} // namespace
