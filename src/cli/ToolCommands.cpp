// SPDX-License-Identifier: MIT
#include "cli/CommandLine.h"
#include "cli/Commands.h"
#include "cli/Output.h"
#include "core/DesirableWeight.h"
#include "core/ReferenceIntake.h"
#include "settings/EnergyText.h"
#include "settings/ProgramState.h"

#include <algorithm>
#include <cctype>

namespace {

// The ranges the caloric need dialog offers.
constexpr int MIN_AGE = 20, MAX_AGE = 65;
constexpr int MIN_IDEAL_WEIGHT = 100, MAX_IDEAL_WEIGHT = 300;
constexpr int MIN_ACTIVITY = 1, MAX_ACTIVITY = 10;
constexpr int MAX_CONDITION = 4;

std::string Lowered(std::string text) {
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // bytes above 127 can be where char is signed.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// One of two spellings of a choice: the word or its number.
bool Choice(const std::string& text, const char* what, std::initializer_list<const char*> no,
            std::initializer_list<const char*> yes) {
    // Only the typed text is lowered, so the spellings in both lists have to be lower case
    // themselves: "Female" matches "female".
    const std::string word = Lowered(text);
    const auto matches = [&](std::initializer_list<const char*> list) {
        return std::any_of(list.begin(), list.end(), [&](const char* w) { return word == w; });
    };
    if (matches(no))
        return false;
    if (matches(yes))
        return true;
    // The message names the first spelling of each list, so neither list may be empty, and it
    // quotes the text as it was typed, not the lowered copy.
    throw CInputError(std::string(what) + " must be " + *no.begin() + " or " + *yes.begin() + ": " +
                      text);
}

} // namespace

void RunIntakeCommand(const CCommandLine& line, std::ostream& out) {
    line.ExpectCount(4, 4);
    const int age = line.Number(0, "AGE", MIN_AGE, MAX_AGE);
    const int weight = line.Number(1, "WEIGHT", MIN_IDEAL_WEIGHT, MAX_IDEAL_WEIGHT);
    const int activity = line.Number(2, "ACTIVITY", MIN_ACTIVITY, MAX_ACTIVITY);
    // Conditions count from 0, unlike activity levels, so 0 to 4 gives five choices.
    const int condition = line.Number(3, "CONDITION", 0, MAX_CONDITION);
    const CNutrients intake = ComputeRecommendedIntake(age, weight, activity, condition);
    if (line.Has("--json")) {
        CJsonWriter json;
        // The "energy" key holds the computed value whatever unit is chosen; kilojoules only add
        // "energy_kj" beside it. The plain text below shows a single figure, in the chosen unit.
        json.BeginObject().Key("energy").Value(int64_t{intake[NUTRIENT_ENERGY]});
        if (ProgramState().GetEnergyUnit() == EEnergyUnit::Kilojoules)
            json.Key("energy_kj").Value(KilojoulesOf(intake[NUTRIENT_ENERGY]));
        json.Key("protein").Value(int64_t{intake[NUTRIENT_PROTEIN]});
        json.Key("carbohydrate").Value(int64_t{intake[NUTRIENT_CARBOHYDRATE]});
        json.Key("fat").Value(int64_t{intake[NUTRIENT_FAT]});
        out << json.EndObject().Text();
        return;
    }
    out << "Energy: " << ShownEnergy(intake[NUTRIENT_ENERGY]) << " " << EnergyUnitSymbol() << "\n"
        << "Protein: " << intake[NUTRIENT_PROTEIN] << " g\n"
        << "Carbohydrate (minimum): " << intake[NUTRIENT_CARBOHYDRATE] << " g\n"
        << "Total Fat (Maximum): " << intake[NUTRIENT_FAT] << " g\n";
}

void RunWeightCommand(const CCommandLine& line, std::ostream& out) {
    line.ExpectCount(3, 3);
    const int height = line.Number(0, "HEIGHT", MIN_HEIGHT_INCHES, MAX_HEIGHT_INCHES);
    // The first list gives false and the second true, so "M" or "0" leaves female false, and in
    // the next line "over34" leaves young false while "19-34" sets it.
    const bool female = Choice(line.At(1), "SEX", {"male", "m", "0"}, {"female", "f", "1"});
    const bool young = Choice(line.At(2), "AGEGROUP", {"over34", "0"}, {"19-34", "1"});
    const std::string heightText = FormatHeightText(height);
    // Both texts are built before the output form is chosen: JSON carries this one under "text",
    // while the plain form prints the height line above it.
    const std::string weightText = FormatWeightText(height, female, young);
    if (line.Has("--json")) {
        const CWeightRange range = DesirableWeight(height, female, young);
        CJsonWriter json;
        json.BeginObject().Key("low_lb").Value(int64_t{range.nLow});
        json.Key("high_lb").Value(int64_t{range.nHigh});
        // Each bound is converted on its own from whole pounds, so the kilogram range follows the
        // pound range and is not computed again from the height.
        json.Key("low_kg").Value(int64_t{PoundsToKilograms(range.nLow)});
        json.Key("high_kg").Value(int64_t{PoundsToKilograms(range.nHigh)});
        json.Key("height_in")
            .Value(int64_t{height})
            .Key("height_cm")
            .Value(int64_t{HeightCentimetres(height)});
        out << json.Key("text").Value(weightText).EndObject().Text();
        return;
    }
    out << heightText << "\n" << weightText << "\n";
}
