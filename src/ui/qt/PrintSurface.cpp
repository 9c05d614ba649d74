// SPDX-License-Identifier: MIT
#include "ui/qt/PrintSurface.h"

#include "ui/qt/QtStrings.h"

#include <QFontMetrics>

#include <algorithm>

// Runs a print job through a QPainter and builds its fonts from font descriptions. PrintOnDevice
// opens the painter, lets PrintPages draw on a CPrintSurface, adds the extra page if there is one
// and closes the painter. During drawing, SelectFont derives a variant of the analysis font and
// ToQFont sizes it for the painter's device.
QFont PrinterDefaultFont() {
    return QFont(QStringLiteral("DejaVu Sans"), 10);
}

QFont::StyleHint FontStyleHint(uint8_t pitchAndFamily) {
    // Fixed pitch wins over the family: 0x11 is Monospace although its family bits say roman.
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

QFont ToQFont(const CFontDescription& description, const QPaintDevice& device) {
    QFont font(FromUtf8(description.m_strFaceName));
    font.setStyleHint(FontStyleHint(description.m_nPitchAndFamily));
    // Qt accepts weights from 1 to 1000, so larger ones are capped.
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
        // The first size is a trial: for height 20 and a measured cell of 24, 20 * 20 / 24 gives
        // 16 pixels. The result is at least 1, as Qt rejects a pixel size of 0.
        const int cell = QFontMetrics(font, &device).height();
        if (cell > 0)
            font.setPixelSize(std::max(1, height * height / cell));
    }
    return font;
}

// The surface keeps references, so the painter and the description must outlive it.
CPrintSurface::CPrintSurface(QPainter& painter, const CFontDescription& analysisFont)
    : CQtSurface(painter, PrinterDefaultFont()), m_painter(painter), m_analysisFont(analysisFont) {}

void CPrintSurface::SelectFont(CFontVariant variant) {
    m_painter.setFont(ToQFont(DeriveFontDescription(m_analysisFont, variant), *m_painter.device()));
}

CPrintPage PrintPageOf(const QPaintDevice& device) {
    return {device.logicalDpiX(), device.logicalDpiY(), device.width(), device.height()};
}

std::optional<int> PrintOnDevice(QPagedPaintDevice& device, CPrintAnalysis& analysis,
                                 const CPrintedDay& day, const CNutrientSelection& nutrients,
                                 const CProfileStore& profile, const CExtraPage& extraPage) {
    QPainter painter;
    if (!painter.begin(&device))
        return std::nullopt;
    int pages = 0;
    {
        CPrintSurface surface(painter, analysis.GetAnalysisFont());
        pages = PrintPages(analysis, surface, PrintPageOf(device), day, nutrients, profile,
                           [&device](int page) {
                               // The painter's begin() already opened the first page, so page 0
                               // asks for none; otherwise the job would start with a blank sheet.
                               if (page > 0)
                                   device.newPage();
                           });
        if (extraPage) {
            device.newPage();
            extraPage(surface, PrintPageOf(device));
            ++pages;
        }
    }
    // Ending the painter finishes the output, so a failure here discards the page count.
    if (!painter.end())
        return std::nullopt;
    return pages;
}
