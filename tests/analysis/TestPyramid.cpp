// SPDX-License-Identifier: MIT
#include "analysis/Pyramid.h"

#include "RecordingSurface.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using CCall = CRecordingSurface::CCall;

constexpr CColor GREY = COLOR_DARK_GREY;
constexpr CColor WHITE = COLOR_WHITE;

// A Food column 128 pixels wide from x = 200, so one serving is 8 pixels and the centre is at
// x = 264; rows 1 to 4 run from y = 100 down in steps of 16.
CPanelLayout FoodColumn() {
    CPanelLayout layout;
    for (int row = 0; row < PANEL_ROW_COUNT; ++row)
        layout.valueRect[row][PANEL_FOOD] = {200, 84 + 16 * row, 328, 100 + 16 * row};
    return layout;
}

CPyramidServings Servings(float fats, float milk, float meat, float vegetable, float fruit,
                          float bread) {
    CPyramidServings s;
    const float values[] = {fats, milk, meat, vegetable, fruit, bread};
    for (int i = 0; i < PYRAMID_GROUP_COUNT; ++i)
        s[i] = values[i];
    return s;
}

std::vector<CCall> Draw(const CPyramidServings& servings, int32_t fat) {
    CRecordingSurface surface;
    DrawPyramid(surface, FoodColumn(), servings, fat);
    return surface.Calls();
}

std::vector<CRect> FilledRects(const std::vector<CCall>& calls) {
    std::vector<CRect> rects;
    for (const CCall& call : calls) {
        if (call.kind == CRecordingSurface::CALL_FILL)
            rects.push_back(call.rect);
    }
    return rects;
}

std::vector<CColor> LineColours(const std::vector<CCall>& calls) {
    std::vector<CColor> colours;
    for (const CCall& call : calls) {
        if (call.kind == CRecordingSurface::CALL_LINE)
            colours.push_back(call.color);
    }
    return colours;
}

// 2 milk, 3 meat, 4 vegetable, 2 fruit and 8 bread servings: the layers in fill order and
// colours, the fats layer empty; fats, meat, vegetable and fruit one pixel deeper, vegetable
// also one pixel higher.
TEST(Pyramid, LayersGrowWithTheServings) {
    const std::vector<CCall> calls = Draw(Servings(0, 2, 3, 4, 2, 8), 0);
    const std::vector<CRect> expected = {
        {264, 100, 264, 117}, {248, 116, 264, 132}, {264, 116, 288, 133},
        {232, 131, 264, 149}, {264, 132, 280, 149}, {232, 148, 296, 164},
    };
    EXPECT_EQ(FilledRects(calls), expected);
    const std::vector<CColor> colours = {COLOR_BLACK,       COLOR_WHITE,  COLOR_RED,
                                         CColor{0, 128, 0}, COLOR_YELLOW, COLOR_BLUE};
    for (size_t i = 0; i < colours.size() && i < calls.size(); ++i)
        EXPECT_EQ(calls[i].color, colours[i]) << "layer " << i;
    for (const CCall& call : calls)
        EXPECT_NE(call.kind, CRecordingSurface::CALL_TEXT);
}

TEST(Pyramid, OutlineShadesTheSteppedShape) {
    const std::vector<CCall> calls = Draw(Servings(0, 2, 3, 4, 2, 8), 0);
    const std::vector<std::pair<CPoint, CColor>> path = {
        {{232, 147}, GREY},  {{232, 147}, GREY}, {{232, 131}, GREY},  {{248, 131}, GREY},
        {{248, 115}, GREY},  {{264, 115}, GREY}, {{264, 99}, GREY},   {{263, 99}, GREY},
        {{263, 115}, WHITE}, {{287, 115}, GREY}, {{287, 131}, WHITE}, {{279, 131}, WHITE},
        {{279, 147}, WHITE}, {{295, 147}, GREY}, {{295, 162}, WHITE}, {{232, 162}, WHITE},
    };
    std::vector<CCall> lines;
    for (const CCall& call : calls) {
        if (call.kind == CRecordingSurface::CALL_LINE)
            lines.push_back(call);
    }
    ASSERT_EQ(lines.size(), path.size());
    CPoint at{232, 162};
    for (size_t i = 0; i < path.size(); ++i) {
        EXPECT_EQ(lines[i].from, at) << "line " << i;
        EXPECT_EQ(lines[i].to, path[i].first) << "line " << i;
        EXPECT_EQ(lines[i].color, path[i].second) << "line " << i;
        at = path[i].first;
    }
}

// Wider layers above narrower ones show their undersides in white.
TEST(Pyramid, OverhangingLayersGetAWhiteUnderside) {
    const std::vector<CCall> calls = Draw(Servings(0, 6, 0, 4, 0, 2), 0);
    const std::vector<CColor> expected = {GREY,  WHITE, GREY,  WHITE, GREY,  GREY, GREY,  GREY,
                                          WHITE, WHITE, WHITE, WHITE, WHITE, GREY, WHITE, WHITE};
    EXPECT_EQ(LineColours(calls), expected);
}

TEST(Pyramid, FortyGramsOfFatAreOneServingOfFatsAndSweets) {
    EXPECT_EQ(FilledRects(Draw(Servings(0, 0, 0, 0, 0, 0), 40))[0], (CRect{260, 100, 268, 117}));
    EXPECT_EQ(FilledRects(Draw(Servings(1, 0, 0, 0, 0, 0), 40))[0], (CRect{256, 100, 272, 117}));
}

// Only the base is held inside its row: from 16 bread servings on it fills the row less its
// last pixel column, while the other layers may reach past the column.
TEST(Pyramid, BaseStopsAtItsRow) {
    const std::pair<float, CRect> cases[] = {
        {15.75f, {201, 148, 327, 164}},
        {16.0f, {200, 148, 327, 164}},
        {20.0f, {200, 148, 327, 164}},
    };
    for (const auto& [bread, rect] : cases)
        EXPECT_EQ(FilledRects(Draw(Servings(0, 0, 0, 0, 0, bread), 0))[5], rect) << bread;
    EXPECT_EQ(FilledRects(Draw(Servings(0, 0, 12, 0, 0, 0), 0))[2], (CRect{264, 116, 360, 133}));
}

TEST(Pyramid, HugeServingsStayInsideIntegers) {
    const std::vector<CRect> rects = FilledRects(Draw(Servings(1e30f, 0, 0, 0, 0, 1e30f), 1 << 30));
    EXPECT_EQ(rects[0].Width(), 2 << 20);
    EXPECT_EQ(rects[5], (CRect{200, 148, 327, 164}));
}

} // namespace
