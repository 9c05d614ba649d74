// SPDX-License-Identifier: MIT
#include "ui/view/ViewPrinter.h"

#include "settings/ProfileStore.h"
#include "settings/ProgramState.h"
#include "ui/qt/MessageBox.h"
#include "ui/qt/PrintSurface.h"
#include "ui/qt/QtStrings.h"
#include "ui/qt/WaitCursor.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFontDialog>
#include <QFontInfo>
#include <QGroupBox>
#include <QGuiApplication>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>
#include <QWidget>

#include <cmath>

namespace {

constexpr double POINTS_PER_INCH = 72.0;

// What a chosen font is scaled by, in pixels per inch; 0 where the device gives none.
struct CResolutions {
    int nPrinterX = 0;
    int nPrinterY = 0;
    int nScreenX = 0;
    int nScreenY = 0;
    bool IsComplete() const {
        return nPrinterX > 0 && nPrinterY > 0 && nScreenX > 0 && nScreenY > 0;
    }
};

CResolutions Resolutions(const QPrinter& printer, const QScreen* screen) {
    CResolutions dpi{printer.logicalDpiX(), printer.logicalDpiY()};
    if (screen) {
        dpi.nScreenX = static_cast<int>(std::lround(screen->logicalDotsPerInchX()));
        dpi.nScreenY = static_cast<int>(std::lround(screen->logicalDotsPerInchY()));
    }
    return dpi;
}

} // namespace

// Released while the application still runs: a printer's engine may need the platform's
// printing support, which is gone once the application object is.
QPrinter& ProgramPrinter() {
    static QPrinter* printer = nullptr;
    if (!printer) {
        printer = new QPrinter(QPrinter::HighResolution);
        qAddPostRoutine([] {
            delete printer;
            printer = nullptr;
        });
    }
    return *printer;
}

CFontDescription DescribeChosenFont(const QFont& font, int screenDpiY) {
    CFontDescription description;
    const double points = font.pointSizeF();
    description.m_nHeight = static_cast<int16_t>(
        points > 0 ? -std::lround(points * screenDpiY / POINTS_PER_INCH) : -font.pixelSize());
    description.m_nWeight = static_cast<int16_t>(font.weight());
    description.m_nItalic = font.italic() ? 1 : 0;
    description.m_nPitchAndFamily =
        QFontInfo(font).fixedPitch() ? FONT_FIXED_PITCH | FONT_FAMILY_MODERN : FONT_VARIABLE_PITCH;
    description.m_strFaceName = CutToLength(ToUtf8(font.family()), FONT_FACE_NAME_MAX);
    return description;
}

CViewPrinter::CViewPrinter(QWidget* owner, QPrinter& printer, CPrintAnalysis& analysis)
    : m_pOwner(owner), m_printer(printer), m_analysis(analysis) {}

bool CViewPrinter::Print(const CPrintedDay& day) {
    m_analysis.PreparePrinting();
    QPrintDialog dialog(&m_printer, m_pOwner);
    dialog.setObjectName(QStringLiteral("printDialog"));
    // Pages are not numbered and every printout starts at the first meal: no page ranges.
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    ProgramState().LoadPrintNutrients(Profile());
    if (!PrintOnDevice(m_printer, m_analysis, day, GetPrintNutrients(ProgramState()), Profile())) {
        CMessageBox::Show(m_pOwner, LoadString(IDS_PRINT_FAILED));
        return false;
    }
    return true;
}

bool CViewPrinter::PrintSetup() {
    QPageSetupDialog dialog(&m_printer, m_pOwner);
    dialog.setObjectName(QStringLiteral("pageSetupDialog"));
    return dialog.exec() == QDialog::Accepted;
}

bool CViewPrinter::ChoosePrinterFont() {
    bool valid = false;
    CResolutions dpi;
    {
        const CWaitCursor wait;
        valid = m_printer.isValid();
        dpi = Resolutions(m_printer,
                          m_pOwner ? m_pOwner->screen() : QGuiApplication::primaryScreen());
    }
    if (!valid || !dpi.IsComplete()) {
        CMessageBox::Show(m_pOwner,
                          LoadString(valid ? IDS_NO_PRINTER_CONTEXT : IDS_NO_PRINTER_DEFAULTS));
        return false;
    }
    QFontDialog dialog(m_pOwner);
    dialog.setObjectName(QStringLiteral("fontDialog"));
    dialog.setOption(QFontDialog::DontUseNativeDialog);
    // Underline and strike-out are not kept with the printer font, so they cannot be chosen.
    for (QGroupBox* group : dialog.findChildren<QGroupBox*>()) {
        if (group->findChild<QCheckBox*>())
            group->setEnabled(false);
    }
    // Rather than whichever family sorts first, with the style the face calls regular.
    QFont initial = PrinterDefaultFont();
    initial.setStyleName(QFontInfo(initial).styleName());
    dialog.setCurrentFont(initial);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    const CFontDescription chosen = DescribeChosenFont(dialog.selectedFont(), dpi.nScreenY);
    // A profile that cannot be written loses the setting; this run still prints with the font.
    m_analysis.AdoptPrinterFont(
        ScaleFontToPrinter(chosen, dpi.nPrinterX, dpi.nPrinterY, dpi.nScreenX, dpi.nScreenY),
        Profile());
    return true;
}
