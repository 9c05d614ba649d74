// SPDX-License-Identifier: MIT
#pragma once

#include <span>
#include <string_view>

// Every key of the profile, by kind: the kind decides how a value is read and written, so a key
// of one kind cannot be read as the other. Each has one row in its table below, which gives its
// section, name and default; nothing else in the program spells them.
enum class EProfileInt {
    PreviewPages,
    FatWarningPercent,
    MenuCalories,
    HighContrastText,
    StartWithToday,
    SaveDiaryDaysAutomatically,
    WeightsInKilograms,
    MouseLeftMode,
    MouseRightMode,
    ViewColourLow,
    ViewColourHigh,
    PrinterFontHeight,
    PrinterFontWeight,
    PrinterFontPitchAndFamily,
    DesirableWeightHeight,
    DesirableWeightAgeClass,
    DesirableWeightSex,
    CaloricNeedAge,
    CaloricNeedWeight,
    CaloricNeedIdealWeight,
    CaloricNeedActivity,
    CaloricNeedCondition,
    FavouriteActivity,
    CurrentWeight,
    Kilojoules,
    Count
};

enum class EProfileString {
    RecentFile1,
    RecentFile2,
    RecentFile3,
    RecentFile4,
    PrintNutrients,
    PrinterFontFaceName,
    IntakeFrom1,
    IntakeFrom2,
    IntakeFrom3,
    IntakeFrom4,
    IntakeTo1,
    IntakeTo2,
    IntakeTo3,
    IntakeTo4,
    BodyGoalWeight,
    BodyGoalPace,
    Count
};

struct CProfileIntKey {
    EProfileInt id;
    std::string_view section;
    std::string_view name;
    int nDefault; // as the caller's default of a read, so 65535 reads as -1
};

struct CProfileStringKey {
    EProfileString id;
    std::string_view section;
    std::string_view name;
    std::string_view strDefault;
};

const CProfileIntKey& ProfileKey(EProfileInt key);
const CProfileStringKey& ProfileKey(EProfileString key);

// The whole tables, in the order of their enums.
std::span<const CProfileIntKey> ProfileIntKeys();
std::span<const CProfileStringKey> ProfileStringKeys();

// Keys that come in numbered runs, by their index 0 to 3: "File1".."File4" of the recent files,
// "F1".."F4" and "T1".."T4" of the preferred intakes of energy, protein, carbohydrate and fat.
EProfileString RecentFileKey(int index);
EProfileString IntakeFromKey(int index);
EProfileString IntakeToKey(int index);
