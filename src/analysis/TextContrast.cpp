// SPDX-License-Identifier: MIT
#include "analysis/TextContrast.h"

#include <algorithm>
#include <cmath>

namespace {

// Mixing steps toward black or white: one step changes a channel by at most one level.
constexpr int MIX_STEPS = 255;

double LinearChannel(uint8_t value) {
    const double c = value / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

uint8_t Mix(uint8_t from, uint8_t to, int step) {
    return static_cast<uint8_t>(from + (to - from) * step / MIX_STEPS);
}

CColor MixedWith(CColor color, CColor other, int step) {
    return {Mix(color.r, other.r, step), Mix(color.g, other.g, step), Mix(color.b, other.b, step)};
}

} // namespace

double RelativeLuminance(CColor color) {
    return 0.2126 * LinearChannel(color.r) + 0.7152 * LinearChannel(color.g) +
           0.0722 * LinearChannel(color.b);
}

double ContrastRatio(CColor a, CColor b) {
    const double la = RelativeLuminance(a);
    const double lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Black and white cannot both fall short: one of them reaches at least 4.58 on any background.
CColor ReadableShade(CColor text, CColor background, double minimum) {
    for (int step = 0; step <= MIX_STEPS; ++step) {
        const CColor darker = MixedWith(text, COLOR_BLACK, step);
        const CColor lighter = MixedWith(text, COLOR_WHITE, step);
        const double darkContrast = ContrastRatio(darker, background);
        const double lightContrast = ContrastRatio(lighter, background);
        if (darkContrast >= minimum || lightContrast >= minimum)
            return darkContrast >= lightContrast ? darker : lighter;
    }
    return ContrastRatio(COLOR_BLACK, background) >= ContrastRatio(COLOR_WHITE, background)
               ? COLOR_BLACK
               : COLOR_WHITE;
}
