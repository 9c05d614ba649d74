// SPDX-License-Identifier: MIT
#include "analysis/ReadableTextSurface.h"

#include "analysis/TextContrast.h"

// Judges contrast against the constructor's background; colours passed to SetTextBackground don't
// affect it.
void CReadableTextSurface::SetTextColor(CColor color) {
    m_target.SetTextColor(ReadableShade(color, m_background));
}
