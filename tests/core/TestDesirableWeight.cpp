// SPDX-License-Identifier: MIT
#include "core/DesirableWeight.h"

#include <gtest/gtest.h>

namespace {

// Checks the desirable-weight texts against a table that holds, for heights of 57 to 80 inches,
// the ranges of young and older men and women in pounds and kilograms. The first test builds the
// expected strings from each row and compares them whole with what FormatWeightText and
// FormatHeightText return. The others pin literal strings, a woman's upper limit and the
// conversion from pounds, so a slip in the table or its helper cannot hide a wrong text.
struct CRange {
    int nLowLb, nHighLb, nLowKg, nHighKg;
};

struct CHeightRow {
    // Whole inches are the key handed to the formatters. The centimetres are held apart because
    // they drop the fraction: 57 inches is 144.78 cm and stands as 144.
    int nInches;
    int nCentimetres;
    CRange young_man, young_woman, older_man, older_woman;
};

// The published range for every height the dialog offers.
const CHeightRow HEIGHT_TABLE[] = {
    {57, 144, {90, 112, 40, 50}, {86, 106, 39, 48}, {100, 122, 45, 55}, {96, 115, 43, 52}},
    {58, 147, {93, 116, 42, 52}, {89, 110, 40, 49}, {105, 128, 47, 58}, {100, 121, 45, 54}},
    {59, 149, {97, 121, 43, 54}, {93, 114, 42, 51}, {109, 133, 49, 60}, {104, 126, 47, 57}},
    {60, 152, {101, 127, 45, 57}, {97, 120, 43, 54}, {113, 138, 51, 62}, {108, 131, 48, 59}},
    {61, 154, {105, 131, 47, 59}, {100, 124, 45, 56}, {117, 143, 53, 64}, {112, 135, 50, 61}},
    {62, 157, {109, 136, 49, 61}, {104, 129, 47, 58}, {121, 148, 54, 67}, {116, 140, 52, 63}},
    {63, 160, {113, 141, 51, 63}, {108, 133, 48, 60}, {126, 153, 57, 69}, {120, 145, 54, 65}},
    {64, 162, {117, 146, 53, 66}, {112, 138, 50, 62}, {130, 158, 58, 71}, {124, 150, 56, 68}},
    {65, 165, {120, 150, 54, 68}, {115, 142, 52, 64}, {134, 163, 60, 73}, {128, 154, 58, 69}},
    {66, 167, {124, 155, 56, 70}, {119, 147, 53, 66}, {138, 168, 62, 76}, {132, 159, 59, 72}},
    {67, 170, {129, 161, 58, 73}, {123, 152, 55, 68}, {143, 175, 64, 79}, {137, 166, 62, 75}},
    {68, 172, {132, 165, 59, 74}, {126, 156, 57, 70}, {148, 180, 67, 81}, {141, 170, 63, 77}},
    {69, 175, {136, 170, 61, 77}, {130, 161, 58, 73}, {152, 185, 68, 83}, {145, 175, 65, 79}},
    {70, 177, {140, 175, 63, 79}, {134, 166, 60, 75}, {156, 190, 70, 86}, {149, 180, 67, 81}},
    {71, 180, {144, 180, 65, 81}, {138, 170, 62, 77}, {160, 195, 72, 88}, {153, 185, 69, 83}},
    {72, 182, {148, 184, 67, 83}, {141, 174, 63, 78}, {164, 200, 74, 90}, {157, 189, 71, 85}},
    {73, 185, {152, 189, 68, 85}, {145, 179, 65, 81}, {169, 206, 76, 93}, {161, 195, 73, 88}},
    {74, 187, {156, 195, 70, 88}, {149, 185, 67, 83}, {173, 211, 78, 95}, {165, 200, 74, 90}},
    {75, 190, {159, 199, 72, 90}, {152, 189, 68, 85}, {177, 216, 80, 97}, {169, 205, 76, 92}},
    {76, 193, {163, 204, 73, 92}, {156, 193, 70, 87}, {182, 222, 82, 100}, {174, 210, 78, 95}},
    {77, 195, {168, 209, 76, 94}, {160, 198, 72, 89}, {186, 227, 84, 102}, {178, 215, 80, 97}},
    {78, 198, {172, 214, 78, 97}, {164, 203, 74, 92}, {191, 232, 86, 105}, {182, 220, 82, 99}},
    {79, 200, {175, 218, 79, 98}, {167, 207, 75, 93}, {195, 238, 88, 107}, {186, 226, 84, 102}},
    {80, 203, {179, 224, 81, 101}, {171, 212, 77, 96}, {199, 243, 90, 110}, {190, 230, 86, 104}},
};

// Blanks and full stops count, since the tests compare the whole string. Kilograms come from the
// row and are not worked out here, so the formatter's own conversion is tested too: 90 pounds is
// 40.82 kg and must print as 40.
std::string WeightText(const CRange& r) {
    return std::to_string(r.nLowLb) + " - " + std::to_string(r.nHighLb) + " lbs.    or    " +
           std::to_string(r.nLowKg) + " - " + std::to_string(r.nHighKg) + " kg.";
}

} // namespace

TEST(DesirableWeight, MatchesTheTableForEveryHeight) {
    for (const CHeightRow& row : HEIGHT_TABLE) {
        // Puts the height into each failure message, as the weight texts alone do not tell which
        // row failed.
        SCOPED_TRACE(row.nInches);
        // The second argument picks the woman's range when true, the third the younger one, so the
        // four calls cover both flags in full.
        EXPECT_EQ(FormatWeightText(row.nInches, false, true), WeightText(row.young_man));
        EXPECT_EQ(FormatWeightText(row.nInches, true, true), WeightText(row.young_woman));
        EXPECT_EQ(FormatWeightText(row.nInches, false, false), WeightText(row.older_man));
        EXPECT_EQ(FormatWeightText(row.nInches, true, false), WeightText(row.older_woman));
        // Feet and inches are derived from the key: 68 / 12 is 5 and 68 % 12 is 8, giving 5'8".
        const std::string height = std::to_string(row.nInches / 12) + "'" +
                                   std::to_string(row.nInches % 12) + "\"   or   " +
                                   std::to_string(row.nCentimetres) + " cm.";
        EXPECT_EQ(FormatHeightText(row.nInches), height);
    }
}

TEST(DesirableWeight, TextsOfTheDefaultHeight) {
    EXPECT_EQ(FormatHeightText(68), "5'8\"   or   172 cm.");
    EXPECT_EQ(FormatWeightText(68, false, false), "148 - 180 lbs.    or    67 - 81 kg.");
}

// 0.95 as a double is a little below 0.95: a woman's high weight of 180 or 200 loses a pound more.
TEST(DesirableWeight, WomansMultipleOfTwentyLosesOneMorePound) {
    // The older man's 190 at this height times 0.95 is 180.5, which is cut to 180 in the ordinary
    // way.
    EXPECT_EQ(FormatWeightText(70, true, false), "149 - 180 lbs.    or    67 - 81 kg.");
    // Nine characters are just the pounds, "164 - 200". The man's 200 is the start for the next
    // line, where 200 times 0.95 would be 190 but 189 is expected.
    EXPECT_EQ(FormatWeightText(72, false, false).substr(0, 9), "164 - 200");
    EXPECT_EQ(FormatWeightText(72, true, false).substr(0, 9), "157 - 189");
}

TEST(DesirableWeight, KilogramsOfPounds) {
    // The span takes in all pounds of the table, 86 to 243. Integer division cuts the fraction:
    // 148 * 453592 is 67131616, which gives 67. At 300 pounds the product is about 136 million,
    // well inside a 32-bit int.
    for (int pounds = 80; pounds <= 300; ++pounds)
        EXPECT_EQ(PoundsToKilograms(pounds), pounds * 453592 / 1000000) << pounds;
}
