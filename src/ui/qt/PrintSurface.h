// SPDX-License-Identifier: MIT
#pragma once

// The surface and the loop of a print job on a printer or PDF writer, shared by the day view
// and the command line, which links only the QtGui library this file builds into.

#include "analysis/PrintAnalysis.h"
#include "ui/qt/QtSurface.h"

#include <QFont>
#include <QPagedPaintDevice>
#include <QPainter>

#include <functional>
#include <optional>

// The pitch and family byte of a font description: pitch in the low two bits, family above.
constexpr uint8_t FONT_PITCH_MASK = 0x03;
constexpr uint8_t FONT_FIXED_PITCH = 0x01;
constexpr uint8_t FONT_VARIABLE_PITCH = 0x02;
constexpr uint8_t FONT_FAMILY_MASK = 0xF0;
constexpr uint8_t FONT_FAMILY_ROMAN = 0x10;
constexpr uint8_t FONT_FAMILY_SWISS = 0x20;
constexpr uint8_t FONT_FAMILY_MODERN = 0x30;
constexpr uint8_t FONT_FAMILY_SCRIPT = 0x40;
constexpr uint8_t FONT_FAMILY_DECORATIVE = 0x50;

// Qt printers and PDF writers have no font of their own, so every print job measures L and A
// on this one: 10-point DejaVu Sans, at 300 pixels per inch 49 pixels high and 21 wide.
QFont PrinterDefaultFont();

QFont::StyleHint FontStyleHint(uint8_t pitchAndFamily);

// The font a description stands for on `device`. A negative height is the character height
// without internal leading, which is Qt's pixel size; a positive one is the whole cell, ascent
// plus descent, reached by scaling the pixel size by what the cell measures. Height 0 keeps Qt's
// default size and weight 0 the normal weight. The pitch and family byte only guides the choice
// of a substitute when the face is missing; the width is left to the face's own proportions.
QFont ToQFont(const CFontDescription& description, const QPaintDevice& device);

// The surface of a print job: it starts in the printer's default font, so that BeginPrinting
// measures L and A on it, and every variant it selects is built from the analysis font's
// description as the variant derives it.
class CPrintSurface : public CQtSurface {
public:
    CPrintSurface(QPainter& painter, const CFontDescription& analysisFont);
    void SelectFont(CFontVariant variant) override;

private:
    QPainter& m_painter;
    const CFontDescription& m_analysisFont;
};

CPrintPage PrintPageOf(const QPaintDevice& device);

// A page drawn after the analysis, on a page of its own, in the analysis font.
using CExtraPage = std::function<void(CSurface& surface, const CPrintPage& page)>;

// One job on a printer or PDF writer, after its dialog: the number of pages, or nothing when
// painting on the device could not start or finish.
std::optional<int> PrintOnDevice(QPagedPaintDevice& device, CPrintAnalysis& analysis,
                                 const CPrintedDay& day, const CNutrientSelection& nutrients,
                                 const CProfileStore& profile, const CExtraPage& extraPage = {});
