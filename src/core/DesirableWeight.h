// SPDX-License-Identifier: MIT
#pragma once

#include <string>

// The desirable weight range for a height, sex and age group, as the desirable weight dialog
// shows it. Heights are whole inches from 57 to 80.
constexpr int MIN_HEIGHT_INCHES = 57;
constexpr int MAX_HEIGHT_INCHES = 80;

// Pounds, as the dialog shows them.
struct CWeightRange {
    int nLow;
    int nHigh;
};

// young is the 19 - 34 age group.
CWeightRange DesirableWeight(int heightInches, bool female, bool young);
// Whole centimetres of the height, as the dialog shows them.
int HeightCentimetres(int heightInches);

// "5'8\"   or   172 cm."
std::string FormatHeightText(int heightInches);
// "148 - 180 lbs.    or    67 - 81 kg."; young is the 19 - 34 age group.
std::string FormatWeightText(int heightInches, bool female, bool young);
// Whole kilograms of a pound value, as both weight dialogs show them.
int PoundsToKilograms(int pounds);
