// SPDX-License-Identifier: MIT
#include "settings/ProfileSchema.h"

#include "core/CaloricEquivalence.h"
#include "core/ReferenceIntake.h"
#include "settings/RecommendedIntake.h"

#include <cstddef>
#include <iterator>

namespace {

constexpr std::string_view RECENT_FILES = "Recent File List";
constexpr std::string_view SETTINGS = "Settings";
constexpr std::string_view OPTIONS = "Options";
constexpr std::string_view MOUSE_OPTION = "Mouse Option";
constexpr std::string_view COLOUR = "Color";
constexpr std::string_view PRINTER_FONT = "Printer Font";
constexpr std::string_view DESIRABLE_WEIGHT = "Recommended Weight";
constexpr std::string_view CALORIC_NEED = "Caloric Need";
constexpr std::string_view CALORIC_EXPENDITURE = "CalExp";
constexpr std::string_view INTAKES = "NIP";
constexpr std::string_view BODY_LOG = "Body Log";

using I = EProfileInt;
using S = EProfileString;

// Where a key's default means something other than an ordinary value, its comment says what.
constexpr CProfileIntKey INT_KEYS[] = {
    {I::PreviewPages, SETTINGS, "PreviewPages", 0},
    {I::FatWarningPercent, OPTIONS, "Fat Warning Percent", 30},
    {I::MenuCalories, OPTIONS, "Wiz calories", 0}, // a random target
    {I::HighContrastText, OPTIONS, "High contrast text", 0},
    {I::StartWithToday, OPTIONS, "Start with Today", 0},
    // 1 saves a diary day with changes when its window moves to another date, closes or the
    // program ends; 0 asks, as for any other day.
    {I::SaveDiaryDaysAutomatically, OPTIONS, "Save Diary Days Automatically", 1},
    {I::WeightsInKilograms, OPTIONS, "Weights in Kilograms", 0}, // pounds
    {I::MouseLeftMode, MOUSE_OPTION, "Left", 1},                 // serving portion
    {I::MouseRightMode, MOUSE_OPTION, "Right", 2},               // ounce
    // The day view's colour, red in the lowest byte: yellow when never chosen.
    {I::ViewColourLow, COLOUR, "View LW", 65535},
    {I::ViewColourHigh, COLOUR, "View HW", 0},
    {I::PrinterFontHeight, PRINTER_FONT, "Height", 0}, // the printer's own line height
    {I::PrinterFontWeight, PRINTER_FONT, "Weight", 0}, // absent: the font keeps its weight
    {I::PrinterFontPitchAndFamily, PRINTER_FONT, "PitchAndFamily", 32}, // variable pitch
    {I::DesirableWeightHeight, DESIRABLE_WEIGHT, "Height", 68},         // inches
    {I::DesirableWeightAgeClass, DESIRABLE_WEIGHT, "Age", 0},           // over 34
    {I::DesirableWeightSex, DESIRABLE_WEIGHT, "Sex", CONDITION_MALE},
    // Age and ideal weight 0 mean the caloric need was never confirmed; the dialog then starts
    // from the values of RecommendedIntake.h.
    {I::CaloricNeedAge, CALORIC_NEED, "Age", 0},
    {I::CaloricNeedWeight, CALORIC_NEED, "Weight", DEFAULT_IDEAL_WEIGHT},
    {I::CaloricNeedIdealWeight, CALORIC_NEED, "Ideal Weight", 0},
    {I::CaloricNeedActivity, CALORIC_NEED, "Activity", 0},
    {I::CaloricNeedCondition, CALORIC_NEED, "Sex", CONDITION_MALE},
    {I::FavouriteActivity, CALORIC_EXPENDITURE, "Favorite Activity", SETTING_ABSENT},
    {I::CurrentWeight, CALORIC_EXPENDITURE, "Current Weight", SETTING_ABSENT},
    {I::Kilojoules, OPTIONS, "Kilojoules", 0}, // energies shown in Calories
};

constexpr CProfileStringKey STRING_KEYS[] = {
    {S::RecentFile1, RECENT_FILES, "File1", ""},
    {S::RecentFile2, RECENT_FILES, "File2", ""},
    {S::RecentFile3, RECENT_FILES, "File3", ""},
    {S::RecentFile4, RECENT_FILES, "File4", ""},
    {S::PrintNutrients, OPTIONS, "Print nutrients", ""}, // all five shown
    {S::PrinterFontFaceName, PRINTER_FONT, "FaceName", "Arial"},
    // An empty or missing "F1" means the ranges were never set.
    {S::IntakeFrom1, INTAKES, "F1", "1"},
    {S::IntakeFrom2, INTAKES, "F2", "1"},
    {S::IntakeFrom3, INTAKES, "F3", "1"},
    {S::IntakeFrom4, INTAKES, "F4", "1"},
    {S::IntakeTo1, INTAKES, "T1", "9999"},
    {S::IntakeTo2, INTAKES, "T2", "9999"},
    {S::IntakeTo3, INTAKES, "T3", "9999"},
    {S::IntakeTo4, INTAKES, "T4", "9999"},
    // Weights as the body log writes them, "165.00lb"; no goal while either is empty.
    {S::BodyGoalWeight, BODY_LOG, "Goal Weight", ""},
    {S::BodyGoalPace, BODY_LOG, "Pace", ""},
};

template <class Key, size_t N> constexpr bool InEnumOrder(const Key (&keys)[N]) {
    for (size_t i = 0; i < N; ++i) {
        if (static_cast<size_t>(keys[i].id) != i)
            return false;
    }
    return true;
}

static_assert(std::size(INT_KEYS) == static_cast<size_t>(EProfileInt::Count));
static_assert(std::size(STRING_KEYS) == static_cast<size_t>(EProfileString::Count));
static_assert(InEnumOrder(INT_KEYS) && InEnumOrder(STRING_KEYS), "a row out of its enum's order");

EProfileString InRun(EProfileString first, int index) {
    return static_cast<EProfileString>(static_cast<int>(first) + index);
}

} // namespace

const CProfileIntKey& ProfileKey(EProfileInt key) {
    return INT_KEYS[static_cast<size_t>(key)];
}

const CProfileStringKey& ProfileKey(EProfileString key) {
    return STRING_KEYS[static_cast<size_t>(key)];
}

std::span<const CProfileIntKey> ProfileIntKeys() {
    return INT_KEYS;
}

std::span<const CProfileStringKey> ProfileStringKeys() {
    return STRING_KEYS;
}

EProfileString RecentFileKey(int index) {
    return InRun(S::RecentFile1, index);
}

EProfileString IntakeFromKey(int index) {
    return InRun(S::IntakeFrom1, index);
}

EProfileString IntakeToKey(int index) {
    return InRun(S::IntakeTo1, index);
}
