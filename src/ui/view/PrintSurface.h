#pragma once

// Inline, because the command line shares these with the day view but links only the QtGui
// library, not the widget library this folder builds into.

#include "analysis/PrintAnalysis.h"
#include "ui/qt/QtStrings.h"
#include "ui/qt/QtSurface.h"

#include <QFont>
#include <QFontMetrics>
#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>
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
inline QFont PrinterDefaultFont() {
    return QFont(QStringLiteral("DejaVu Sans"), 10);
}

inline QFont::StyleHint FontStyleHint(uint8_t pitchAndFamily) {
    if ((pitchAndFamily & FONT_PITCH_MASK) == FONT_FIXED_PITCH)
        return QFont::Monospace;
    switch (pitchAndFamily & FONT_FAMILY_MASK) {
    case FONT_FAMILY_ROMAN:
        return QFont::Serif;
    case FONT_FAMILY_SWISS:
        return QFont::SansSerif;
    case FONT_FAMILY_MODERN:
        return QFont::Monospace;
    case FONT_FAMILY_SCRIPT:
        return QFont::Cursive;
    case FONT_FAMILY_DECORATIVE:
        return QFont::Decorative;
    default:
        return QFont::AnyStyle;
    }
}

// The font a description stands for on `device`. A negative height is the character height
// without internal leading, which is Qt's pixel size; a positive one is the whole cell, ascent
// plus descent, reached by scaling the pixel size by what the cell measures. Height 0 keeps Qt's
// default size and weight 0 the normal weight. The pitch and family byte only guides the choice
// of a substitute when the face is missing; the width is left to the face's own proportions.
inline QFont ToQFont(const CFontDescription& description, const QPaintDevice& device) {
    QFont font(FromUtf8(description.m_strFaceName));
    font.setStyleHint(FontStyleHint(description.m_nPitchAndFamily));
    font.setWeight(description.m_nWeight <= 0
                       ? QFont::Normal
                       : static_cast<QFont::Weight>(std::min<int>(description.m_nWeight, 1000)));
    font.setItalic(description.m_nItalic != 0);
    font.setUnderline(description.m_nUnderline != 0);
    font.setStrikeOut(description.m_nStrikeOut != 0);
    // No ligatures, so that a PDF's text reads and searches as the food table spells it.
    font.setStyleStrategy(QFont::PreferNoShaping);
    const int height = description.m_nHeight;
    if (height < 0) {
        font.setPixelSize(-height);
    } else if (height > 0) {
        font.setPixelSize(height);
        const int cell = QFontMetrics(font, &device).height();
        if (cell > 0)
            font.setPixelSize(std::max(1, height * height / cell));
    }
    return font;
}

// The surface of a print job: it starts in the printer's default font, so that BeginPrinting
// measures L and A on it, and every variant it selects is built from the analysis font's
// description as the variant derives it.
class CPrintSurface : public CQtSurface {
public:
    CPrintSurface(QPainter& painter, const CFontDescription& analysisFont)
        : CQtSurface(painter, PrinterDefaultFont()), m_painter(painter),
          m_analysisFont(analysisFont) {}

    void SelectFont(CFontVariant variant) override {
        m_painter.setFont(
            ToQFont(DeriveFontDescription(m_analysisFont, variant), *m_painter.device()));
    }

private:
    QPainter& m_painter;
    const CFontDescription& m_analysisFont;
};

inline CPrintPage PrintPageOf(const QPaintDevice& device) {
    return {device.logicalDpiX(), device.logicalDpiY(), device.width(), device.height()};
}

// One job on a printer or PDF writer, after its dialog: the number of pages, or nothing when
// painting on the device could not start or finish.
inline std::optional<int> PrintOnDevice(QPagedPaintDevice& device, CPrintAnalysis& analysis,
                                        const CPrintedDay& day, const CNutrientSelection& nutrients,
                                        const CProfileStore& profile) {
    QPainter painter;
    if (!painter.begin(&device))
        return std::nullopt;
    int pages = 0;
    {
        CPrintSurface surface(painter, analysis.GetAnalysisFont());
        pages = PrintPages(analysis, surface, PrintPageOf(device), day, nutrients, profile,
                           [&device](int page) {
                               if (page > 0)
                                   device.newPage();
                           });
    }
    if (!painter.end())
        return std::nullopt;
    return pages;
}
