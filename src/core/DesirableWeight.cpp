// SPDX-License-Identifier: MIT
#include "core/DesirableWeight.h"

#include <cmath>

// Every product is taken in x87 extended precision with IEEE double factors before it is cut:
// 0.95 as a double lies just below 0.95, so a woman's high weight that is a multiple of 20 loses
// one more pound (180 gives 170). Plain double arithmetic gives other answers.
namespace {

int Truncate(long double value) {
    return static_cast<int>(std::trunc(value));
}

} // namespace

CWeightRange DesirableWeight(int heightInches, bool female, bool young) {
    const long double k1 = young ? 3.722 : 4.111;
    const int base = young ? 86 : 96;
    const int low = Truncate(k1 * (heightInches - MIN_HEIGHT_INCHES)) + base;
    const long double k2 = young ? 1.31 : 1.28;
    int high = Truncate(k2 * low);
    if (female)
        high = Truncate(high * static_cast<long double>(0.95));
    const int shownLow = female ? low : Truncate(low * static_cast<long double>(1.05));
    return {shownLow, high};
}

std::string FormatHeightText(int heightInches) {
    const int feet = heightInches / 12;
    const int inches = heightInches - 12 * feet;
    return std::to_string(feet) + "'" + std::to_string(inches) + "\"   or   " +
           std::to_string(HeightCentimetres(heightInches)) + " cm.";
}

int HeightCentimetres(int heightInches) {
    return Truncate(heightInches * static_cast<long double>(2.54));
}

// The product is rounded to single precision before it is cut.
int PoundsToKilograms(int pounds) {
    const float kilograms = static_cast<float>(pounds * static_cast<long double>(453.592) * static_cast<long double>(0.001));
    return static_cast<int>(std::trunc(kilograms));
}

std::string FormatWeightText(int heightInches, bool female, bool young) {
    const CWeightRange range = DesirableWeight(heightInches, female, young);
    return std::to_string(range.nLow) + " - " + std::to_string(range.nHigh) + " lbs.    or    " +
           std::to_string(PoundsToKilograms(range.nLow)) + " - " +
           std::to_string(PoundsToKilograms(range.nHigh)) + " kg.";
}
