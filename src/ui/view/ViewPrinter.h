// SPDX-License-Identifier: MIT
#pragma once

#include "analysis/PrintAnalysis.h"
#include "settings/FontDescription.h"

#include <cstdint>

class QFont;
class QPrinter;
class QWidget;

constexpr uint16_t IDS_NO_PRINTER_CONTEXT = 16;  // "Cannot get printer device context."
constexpr uint16_t IDS_NO_PRINTER_DEFAULTS = 17; // "Cannot get printer device defaults."
constexpr uint16_t IDS_PRINT_FAILED = 23107;     // "Printing could not start on the chosen ..."

// The application's printer defaults: one printer for the run, shared by every day window, so
// that what Print Setup or the print dialog chose holds for the next job.
QPrinter& ProgramPrinter();

// A font from the font dialog as a description in screen units: its point size as a negative
// character height at `screenDpiY`, its weight, italic, pitch and face. Underline and strike-out
// are not part of the printed analysis and stay off.
CFontDescription DescribeChosenFont(const QFont& font, int screenDpiY);

// The three print commands of a day window, each with modal dialogs owned by `owner`. Settings
// are read from and written to the program's profile.
class CViewPrinter {
public:
    explicit CViewPrinter(QWidget* owner, QPrinter& printer = ProgramPrinter(),
                          CPrintAnalysis& analysis = PrintAnalysis());

    // File Print: the print dialog (object name "printDialog"), then the analysis of `day` on
    // the chosen printer, or as a PDF with "Print to file". False when cancelled, or when the
    // job could not start, which the user is told.
    bool Print(const CPrintedDay& day);
    // Print Setup: the page setup dialog ("pageSetupDialog") for the program's printer. False
    // when cancelled.
    bool PrintSetup();
    // Choose Printer Font: the font dialog ("fontDialog") with the fonts the system offers; the
    // confirmed font, scaled from screen to printer resolution, becomes the analysis font of
    // this run and is saved to "Printer Font". False when cancelled or when there is no printer
    // to scale for, which the user is told.
    bool ChoosePrinterFont();

private:
    QWidget* m_pOwner;
    QPrinter& m_printer;
    CPrintAnalysis& m_analysis;
};
