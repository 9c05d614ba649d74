// SPDX-License-Identifier: MIT
#pragma once

#include "core/Nutrients.h"

#include <QMetaType>

// An intake range's bound or a reference intake: energy, protein, carbohydrate and fat, with no
// weight.
inline CNutrients Intakes(int32_t energy, int32_t protein, int32_t carbohydrate, int32_t fat) {
    return CNutrients(0, energy, protein, carbohydrate, fat);
}

Q_DECLARE_METATYPE(CNutrients)
