// SPDX-License-Identifier: MIT
#include "settings/BodySettings.h"
#include "settings/ProfileSchema.h"
#include "settings/ProfileStore.h"

#include "ScopedEnvironment.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

namespace {

// Checks that body settings survive a trip through the profile file and that the values derived
// from a body log land there. The storing tests each open a CProfileStore on a PLN.INI in a
// temporary folder of their own, so they start with no stored settings. Weights are given in
// hundredths of their unit, so 7250 kilograms means 72.50 kg.
CDiaryDate Date(const char* text) {
    // The result is dereferenced unchecked, so the text must be a valid ISO date.
    return *ParseIsoDate(text);
}

TEST(BodySettings, TheLogLivesInTheDiaryFolder) {
    const ScopedEnvironment diary("MEALWISE_DIARY");
    diary.Set("/d/days");
    EXPECT_EQ(BodyLogPath(), "/d/days/body.tsv");
}

TEST(BodySettings, UnitAndGoalReadBackAndBadValuesReadAsNone) {
    const CTempFolder folder;
    CProfileStore store(folder.File("PLN.INI"));
    // Nothing is stored yet, so this is the default unit.
    EXPECT_EQ(ReadWeightUnit(store), EWeightUnit::Pounds);
    ASSERT_TRUE(WriteWeightUnit(store, EWeightUnit::Kilograms));
    EXPECT_EQ(ReadWeightUnit(store), EWeightUnit::Kilograms);

    const CBodyGoal goal{{7250, EWeightUnit::Kilograms}, BodyPace(EWeightUnit::Kilograms, 1)};
    ASSERT_TRUE(WriteBodyGoal(store, goal));
    EXPECT_EQ(ReadBodyGoal(store), goal);
    // The stored text carries its unit, so a goal does not depend on the weight unit chosen
    // elsewhere.
    EXPECT_EQ(store.Get(EProfileString::BodyGoalPace), "0.50kg");
    ASSERT_TRUE(WriteBodyGoal(store, std::nullopt));
    EXPECT_FALSE(ReadBodyGoal(store));

    // The weight is good in each round, so the pace alone spoils the goal: 0.3kg and 2.5lb are not
    // accepted steps, and 0.5 lacks a unit.
    for (const char* pace : {"0.3kg", "0.5", "2.5lb"}) {
        store.Set(
            {{EProfileString::BodyGoalWeight, "150lb"}, {EProfileString::BodyGoalPace, pace}});
        EXPECT_FALSE(ReadBodyGoal(store)) << pace;
    }
    // 5 kg is only about 11 lb, too light for a goal.
    store.Set({{EProfileString::BodyGoalWeight, "5kg"}, {EProfileString::BodyGoalPace, "1lb"}});
    EXPECT_FALSE(ReadBodyGoal(store));
}

TEST(BodySettings, CaloricSettingsFollowTheLatestWeightAndTheFavouriteWhileThereIsNone) {
    const CTempFolder folder;
    CProfileStore store(folder.File("PLN.INI"));
    CBodyLog log;
    // The later date is put first, so the latest weight has to be found by date and not by order
    // of entry. 180.78 lb is then rounded to 181.
    log.Put(WeightEntry(Date("2026-03-05"), {8200, EWeightUnit::Kilograms})); // 180.78 lb
    log.Put(WeightEntry(Date("2026-03-01"), {19000, EWeightUnit::Pounds}));
    log.Put(ExerciseEntry(Date("2026-03-01"), 6, 30));
    log.Put(ExerciseEntry(Date("2026-03-02"), 2, 30));
    log.Put(ExerciseEntry(Date("2026-03-03"), 2, 30));
    UpdateCaloricSettings(store, log);
    EXPECT_EQ(store.Get(EProfileInt::CurrentWeight), 181);
    EXPECT_EQ(store.Get(EProfileInt::FavouriteActivity), 2);

    // Activity 6 has now been put three times against two for activity 2, yet the stored favourite
    // stays, because it is filled in only while there is none.
    log.Put(ExerciseEntry(Date("2026-03-04"), 6, 30));
    log.Put(ExerciseEntry(Date("2026-03-04"), 6, 30));
    log.Put(WeightEntry(Date("2026-03-06"), {4000, EWeightUnit::Pounds})); // below 50 lb
    UpdateCaloricSettings(store, log);
    EXPECT_EQ(store.Get(EProfileInt::CurrentWeight), 181);
    EXPECT_EQ(store.Get(EProfileInt::FavouriteActivity), 2);
}

} // namespace
