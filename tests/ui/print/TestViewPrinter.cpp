// SPDX-License-Identifier: MIT
#include "support/PdfText.h"
#include "support/TestFolder.h"

#include "analysis/PrintAnalysis.h"
#include "core/PlnDoc.h"
#include "settings/ProfileStore.h"
#include "ui/qt/MessageBox.h"
#include "ui/qt/PrintSurface.h"
#include "ui/view/ViewPrinter.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QFontDialog>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

#include <functional>

// Follows a day on its way to paper: font descriptions become Qt fonts, the print surface measures
// and varies them, and CViewPrinter runs the print, page setup and font dialogs and acts on their
// result. These calls block in a modal dialog, so AnswerDialog is armed just before each of them.
// Printed output goes to a PDF in the test folder and is read back as text. The document is filled
// once for all tests, while init() removes the saved profile and the PDF so that no result carries
// over.
class TestViewPrinter : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void DescriptionsBecomeQtFonts();
    void PrintSurfaceMeasuresTheDefaultFontAndDerivesVariants();
    void PrintDialogPrintsTheDayToPdf();
    void CancelledPrintDialogPrintsNothing();
    void UnwritablePdfIsReported();
    void PrintSetupShowsThePageSetupDialogForThePrinter();
    void ChosenFontIsScaledToThePrinterAndSaved();
    void PrinterWithoutResolutionShowsTheDeviceContextMessage();

private:
    CPlnDoc m_doc;
};

namespace {

// Accepts or rejects the first modal dialog of this name once the event loop runs, after
// `check` has looked at it.
void AnswerDialog(const char* name, bool accept, std::function<void(QDialog&)> check = {}) {
    // A timer of zero fires on the first pass of the event loop, which is the loop of the dialog
    // being opened. There is no second try: if the dialog is not up by then, the run ends. Only
    // the pointer `name` is kept, so pass a string literal.
    QTimer::singleShot(0, [name, accept, check] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<QDialog*>(widget);
            if (!dialog || dialog->objectName() != QLatin1String(name) || !dialog->isVisible())
                continue;
            if (check)
                check(*dialog);
            accept ? dialog->accept() : dialog->reject();
            // Stops at the first match; the list of widgets was taken before the dialog closed.
            return;
        }
        qFatal("no dialog %s", name);
    });
}

// A printer whose driver reports no resolution.
class CPrinterWithoutResolution : public QPrinter {
protected:
    int metric(PaintDeviceMetric metric) const override {
        // Only the two logical resolutions become 0. Other questions go to QPrinter, so the
        // missing resolution is the one difference from a normal printer.
        return metric == PdmDpiX || metric == PdmDpiY ? 0 : QPrinter::metric(metric);
    }
};

} // namespace

void TestViewPrinter::initTestCase() {
    PrepareTestFolder();
    // The weights are chosen for whole portions: 244 is one cup of milk, 100 of food 46 is two
    // large eggs, and 100 of food 642 is one glass of wine. The meals between stay empty.
    m_doc.GetMeal(0).Add(CFood(0, 244));
    m_doc.GetMeal(0).Add(CFood(46, 100));
    m_doc.GetMeal(4).Add(CFood(642, 100));
    m_doc.SetTitle("day.mw4");
}

void TestViewPrinter::init() {
    QFile::remove(ProfilePath());
    QFile::remove(TestPath(QStringLiteral("day.pdf")));
}

void TestViewPrinter::DescriptionsBecomeQtFonts() {
    // Serves only as the device whose resolution the fonts are measured at; nothing is drawn on
    // it.
    const QImage image(10, 10, QImage::Format_RGB32);
    CFontDescription description;
    // A negative height is the size of the characters without the extra space of the cell, so -40
    // becomes a pixel size of exactly 40.
    description.m_nHeight = -40;
    description.m_nWeight = 700;
    description.m_nItalic = 1;
    description.m_strFaceName = "DejaVu Serif";
    QFont font = ToQFont(description, image);
    QCOMPARE(font.pixelSize(), 40);
    QCOMPARE(font.weight(), QFont::Bold);
    QVERIFY(font.italic());
    // QFontInfo names the face really in use, while QFont would only repeat the request. The check
    // needs DejaVu Serif to be installed.
    QCOMPARE(QFontInfo(font).family(), QStringLiteral("DejaVu Serif"));

    // A positive height is the whole cell; weight 0 is the normal weight.
    description.m_nHeight = 48;
    description.m_nWeight = 0;
    font = ToQFont(description, image);
    // One pixel of leeway, because whole pixel sizes do not reach every cell height.
    QVERIFY(qAbs(QFontMetrics(font, &image).height() - 48) <= 1);
    QCOMPARE(font.weight(), QFont::Normal);

    // A fixed-pitch description of a face the machine lacks still lines its columns up: every
    // character advances alike. Whether fontconfig flags the stand-in face as fixed pitch varies
    // with the fonts installed (Noto Sans Mono, the monospace face of many desktops, is not).
    description.m_nPitchAndFamily = FONT_FIXED_PITCH | FONT_FAMILY_MODERN;
    description.m_strFaceName = "No Such Face";
    const QFontMetricsF fixed(ToQFont(description, image), &image);
    for (const QChar c : QStringLiteral("W.0 m|"))
        QCOMPARE(fixed.horizontalAdvance(c), fixed.horizontalAdvance(u'i'));
}

void TestViewPrinter::PrintSurfaceMeasuresTheDefaultFontAndDerivesVariants() {
    QImage page(100, 100, QImage::Format_RGB32);
    page.setDotsPerMeterX(11811); // 300 pixels per inch
    page.setDotsPerMeterY(11811);
    CFontDescription analysisFont;
    analysisFont.m_nHeight = -40;
    analysisFont.m_nWeight = 400;
    analysisFont.m_strFaceName = "DejaVu Sans";
    QPainter painter(&page);
    const QFont before = painter.font();
    {
        // The inner block ends the surface while the painter is still active, so the last check
        // can see that the painter has its earlier font back.
        CPrintSurface surface(painter, analysisFont);
        const CFontMetrics metrics = surface.GetFontMetrics();
        QCOMPARE(metrics.nHeight, 49);
        QCOMPARE(metrics.nAverageCharWidth, 21);
        surface.SelectFont(CFontVariant::Title);
        // The title is 40 * 5/4 = 50 pixels and the footnote 40 * 4/5 = 32. Both come from the
        // analysis font's 40; if the footnote were derived from the title selected before it, its
        // size would depend on the order of the calls.
        QCOMPARE(painter.font().pixelSize(), 50);
        QCOMPARE(painter.font().weight(), QFont::Black);
        surface.SelectFont(CFontVariant::Footnote);
        QCOMPARE(painter.font().pixelSize(), 32);
        QVERIFY(painter.font().italic());
    }
    QCOMPARE(painter.font(), before);
}

void TestViewPrinter::PrintDialogPrintsTheDayToPdf() {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("pdftotext is not installed");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(TestPath(QStringLiteral("day.pdf")));
    CPrintAnalysis analysis;
    AnswerDialog("printDialog", true);
    // The 30 is the percentage that the footnote "more than 30%" repeats in the printed text.
    QVERIFY(CViewPrinter(nullptr, printer, analysis)
                .Print(MakePrintedDay(CDayEditor(m_doc), "day.mw4", 30)));

    const QString text = PdfText(TestPath(QStringLiteral("day.pdf")));
    const QStringList expected = {QStringLiteral("Mealwise NUTRITIONAL ANALYSIS"),
                                  QStringLiteral("File name: day.mw4"),
                                  QStringLiteral("BREAKFAST"),
                                  QStringLiteral("Milk [1 cup] x 1.0"),
                                  QStringLiteral("Egg, whole, ckd [1 large] x 2.0"),
                                  QStringLiteral("DINNER"),
                                  QStringLiteral("Wine, table, dry [1 wine glass] x 1.0"),
                                  QStringLiteral("TOTAL FOR DAY"),
                                  QStringLiteral("IMPORTANT:"),
                                  QStringLiteral("* Food item has more than 30%")};
    // Searching on from the end of the last hit makes the test fail when the lines are printed in
    // another order.
    qsizetype at = 0;
    for (const QString& line : expected) {
        const qsizetype found = text.indexOf(line, at);
        QVERIFY2(found >= 0, qPrintable(line + QStringLiteral(" in order in:\n") + text));
        at = found + line.size();
    }
}

void TestViewPrinter::CancelledPrintDialogPrintsNothing() {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(TestPath(QStringLiteral("day.pdf")));
    CPrintAnalysis analysis;
    AnswerDialog("printDialog", false);
    QVERIFY(!CViewPrinter(nullptr, printer, analysis)
                 .Print(MakePrintedDay(CDayEditor(m_doc), "day.mw4", 30)));
    QVERIFY(!QFile::exists(TestPath(QStringLiteral("day.pdf"))));
}

void TestViewPrinter::UnwritablePdfIsReported() {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    // The folder does not exist, so the PDF cannot be opened and painting cannot begin. Print()
    // returns false here just as it does after Cancel; the message is what tells the two apart.
    printer.setOutputFileName(TestPath(QStringLiteral("no-such-folder/day.pdf")));
    CPrintAnalysis analysis;
    AnswerDialog("printDialog", true);
    CMessageBox::SetNextAnswer(QMessageBox::Ok);
    QVERIFY(!CViewPrinter(nullptr, printer, analysis)
                 .Print(MakePrintedDay(CDayEditor(m_doc), "day.mw4", 30)));
    QCOMPARE(CMessageBox::TakeShownTexts(),
             QStringList{QStringLiteral("Printing could not start on the chosen printer.")});
}

// What Print Setup chooses stays with the program's printer for the jobs that follow.
void TestViewPrinter::PrintSetupShowsThePageSetupDialogForThePrinter() {
    // A QVERIFY that fails in here leaves only this function. The failure is recorded and
    // AnswerDialog still closes the dialog, so the test does not hang.
    AnswerDialog("pageSetupDialog", true, [](QDialog& dialog) {
        auto* landscape = dialog.findChild<QRadioButton*>(QStringLiteral("landscape"));
        QVERIFY(landscape);
        landscape->click();
    });
    // Without a printer argument CViewPrinter works on the program's printer, which is why the
    // orientation can be read from ProgramPrinter() once this object is gone.
    QVERIFY(CViewPrinter(nullptr).PrintSetup());
    QCOMPARE(ProgramPrinter().pageLayout().orientation(), QPageLayout::Landscape);

    AnswerDialog("pageSetupDialog", false);
    QVERIFY(!CViewPrinter(nullptr).PrintSetup());
}

// 12 points are 16 screen pixels at 96 pixels per inch and 200 printer pixels at 1200.
void TestViewPrinter::ChosenFontIsScaledToThePrinterAndSaved() {
    QPrinter printer(QPrinter::HighResolution);
    CPrintAnalysis analysis;
    const int screenDpi = qRound(QGuiApplication::primaryScreen()->logicalDotsPerInchY());
    AnswerDialog("fontDialog", true, [](QDialog& dialog) {
        // A busy cursor must be gone by the time the user can work in the dialog, not merely after
        // it closes.
        QVERIFY(!QGuiApplication::overrideCursor());
        // With no saved profile the dialog starts from the default font.
        QCOMPARE(qobject_cast<QFontDialog*>(&dialog)->currentFont().family(),
                 QStringLiteral("DejaVu Sans"));
        // Asks whether each effect box is enabled relative to the dialog, so the state of the
        // dialog itself does not matter.
        for (const QCheckBox* effect : dialog.findChildren<QCheckBox*>())
            QVERIFY(!effect->isEnabledTo(&dialog));
        qobject_cast<QFontDialog*>(&dialog)->setCurrentFont(
            QFont(QStringLiteral("DejaVu Serif"), 12, QFont::Bold));
    });
    QVERIFY(CViewPrinter(nullptr, printer, analysis).ChoosePrinterFont());
    QVERIFY(!QGuiApplication::overrideCursor());

    const int height = analysis.GetAnalysisFont().m_nHeight;
    // Multiplies before dividing, as whole numbers: -16 * 1200 / 96 is -200, while 1200 / 96 taken
    // first would be cut to 12 and give -192. The sign marks a character height.
    const int expected = -qRound(12.0 * screenDpi / 72) * printer.logicalDpiY() / screenDpi;
    QVERIFY2(qAbs(height - expected) <= 1, qPrintable(QString::number(height)));
    QCOMPARE(analysis.GetAnalysisFont().m_strFaceName, std::string("DejaVu Serif"));
    // Compares the whole profile, so an extra or missing key fails as well as a wrong value.
    // Weight 700 is the bold chosen above.
    QCOMPARE(ReadProfile(), QByteArray("[Printer Font]\nHeight=") + QByteArray::number(height) +
                                "\nWeight=700\nPitchAndFamily=2\nFaceName=DejaVu Serif\n");

    AnswerDialog("fontDialog", false);
    QVERIFY(!CViewPrinter(nullptr, printer, analysis).ChoosePrinterFont());
    // Cancel leaves the font from the accepted dialog in place.
    QCOMPARE(analysis.GetAnalysisFont().m_nHeight, height);
}

void TestViewPrinter::PrinterWithoutResolutionShowsTheDeviceContextMessage() {
    CPrinterWithoutResolution printer;
    CPrintAnalysis analysis;
    CMessageBox::SetNextAnswer(QMessageBox::Ok);
    // No AnswerDialog is armed, because the call has to give up before any font dialog opens; an
    // opened one would wait for an answer.
    QVERIFY(!CViewPrinter(nullptr, printer, analysis).ChoosePrinterFont());
    QCOMPARE(CMessageBox::TakeShownTexts(),
             QStringList{QStringLiteral("Cannot get printer device context.")});
    // The way out through the error must also restore the cursor, and it must save nothing.
    QVERIFY(!QGuiApplication::overrideCursor());
    QVERIFY(ReadProfile().isEmpty());
}

QTEST_MAIN(TestViewPrinter)
#include "TestViewPrinter.moc"
