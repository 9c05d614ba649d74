// SPDX-License-Identifier: MIT
#pragma once

#include "analysis/TextContrast.h"

#include <QImage>
#include <QPalette>

#include <algorithm>
#include <map>

// A dark desktop palette, as a dark theme hands it to the widgets.
inline QPalette DarkPalette() {
    QPalette dark;
    for (const auto role : {QPalette::Window, QPalette::Base, QPalette::Button})
        dark.setColor(role, QColor(40, 40, 40));
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        dark.setColor(role, Qt::white);
    return dark;
}

// Without antialiasing every text pixel is the text's own colour: the lowest contrast of any
// pixel of `rect` against the commonest one, the background.
struct CContrastSeen {
    QRgb background;
    double dLowest;
};

inline CContrastSeen LowestTextContrast(const QImage& image, const QRect& rect) {
    std::map<QRgb, int> counts;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            ++counts[image.pixel(x, y)];
    const QRgb background = std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) {
                                return a.second < b.second;
                            })->first;
    const auto color = [](QRgb rgb) {
        return CColor{static_cast<uint8_t>(qRed(rgb)), static_cast<uint8_t>(qGreen(rgb)),
                      static_cast<uint8_t>(qBlue(rgb))};
    };
    double lowest = 21;
    for (const auto& [pixel, count] : counts) {
        if (pixel != background)
            lowest = std::min(lowest, ContrastRatio(color(pixel), color(background)));
    }
    return {background, lowest};
}
