// SPDX-License-Identifier: MIT
#include "support/PdfText.h"
#include "support/ViewTest.h"

#include "ui/command/CommandIds.h"
#include "ui/view/ViewPrinter.h"

#include <QDialog>
#include <QMainWindow>
#include <QPrinter>
#include <QStandardPaths>

// The day view's print commands reach the program's printer with the day the view shows.
class TestPrintFromView : public QObject {
    Q_OBJECT

private slots:
    void init();
    void PrintWritesTheShownDay();
    void PrintSetupAndPrinterFontOpenTheirDialogs_data();
    void PrintSetupAndPrinterFontOpenTheirDialogs();
};

namespace {

// The members are built in this order because each needs the one before: `edited` refers to `doc`,
// and the view takes `edited`. The frame owns the view through setCentralWidget() and is destroyed
// before `edited` and `doc`, so the view never outlives its data.
struct CFramedDay {
    explicit CFramedDay(const CPlnDoc& day) : doc(day), view(new CPlnView(edited)) {
        frame.setCentralWidget(view);
        frame.resize(800, 600);
        frame.show();
        // A failed QVERIFY would only leave the constructor and let the test go on with a hidden
        // frame; qFatal ends the run.
        if (!QTest::qWaitForWindowExposed(&frame))
            qFatal("the frame is not shown");
        view->OnInitialUpdate();
    }
    CPlnDoc doc;
    CEditedDay edited{doc};
    QMainWindow frame;
    CPlnView* view;
};

// What the dialog of this name showed: its owner, then whether it was accepted.
struct CDialogSeen {
    QWidget* pOwner = nullptr;
    bool bShown = false;
};

// Looks for the dialog every 5 ms, up to 201 times or about one second, then gives up silently
// with `bShown` still false. Call it before the command that opens the dialog, because that
// command blocks. `seen` is held by reference and must outlive the timer.
void AnswerDialog(const QString& name, bool accept, CDialogSeen& seen, int tries = 200) {
    QTimer::singleShot(5, [name, accept, &seen, tries] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || dialog->objectName() != name) {
            if (tries > 0)
                AnswerDialog(name, accept, seen, tries - 1);
            return;
        }
        // Noted before the dialog closes, since it may be destroyed afterwards.
        seen.bShown = true;
        seen.pOwner = dialog->parentWidget();
        accept ? dialog->accept() : dialog->reject();
    });
}

// 244 of food 0 is one cup of milk, printed as "x 1.0". Only the first meal is filled, so no other
// meal's heading may appear in print.
CPlnDoc BreakfastDay() {
    CPlnDoc day;
    day.GetMeal(0).Add(CFood(0, 244));
    day.GetMeal(0).Add(CFood(46, 100));
    day.SetTitle("DAY.MW4");
    return day;
}

} // namespace

void TestPrintFromView::init() {
    // The printer is shared by the whole program, so each test points it at the PDF again.
    // Removing the old file means that a PDF found later came from the test itself.
    QPrinter& printer = ProgramPrinter();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(TestPath(QStringLiteral("day.pdf")));
    QFile::remove(TestPath(QStringLiteral("day.pdf")));
}

void TestPrintFromView::PrintWritesTheShownDay() {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("pdftotext is not installed");
    CFramedDay day(BreakfastDay());
    QVERIFY(day.view->HasCommand(ID_FILE_PRINT));
    CDialogSeen seen;
    AnswerDialog(QStringLiteral("printDialog"), true, seen);
    day.view->OnCommand(ID_FILE_PRINT);
    QVERIFY(seen.bShown);
    // The dialog belongs to the frame, not to the view inside it.
    QCOMPARE(seen.pOwner, &day.frame);

    const QString text = PdfText(TestPath(QStringLiteral("day.pdf")));
    const CNutrients totals = day.view->GetEditor().GetDayTotals();
    const QStringList expected = {
        QStringLiteral("File name: DAY.MW4"),     QStringLiteral("BREAKFAST"),
        QStringLiteral("Milk [1 cup] x 1.0"),     QStringLiteral("TOTAL FOR DAY"),
        QString::number(totals[NUTRIENT_WEIGHT]), QString::number(totals[NUTRIENT_ENERGY])};
    // Each search starts behind the previous hit, so the order is checked too: the day's weight,
    // 244 + 100 = 344, counts only when it stands after "TOTAL FOR DAY".
    qsizetype at = 0;
    for (const QString& line : expected) {
        const qsizetype found = text.indexOf(line, at);
        QVERIFY2(found >= 0, qPrintable(line + QStringLiteral(" in order in:\n") + text));
        at = found + line.size();
    }
    QVERIFY(!text.contains(QStringLiteral("DINNER")));
    QVERIFY(!day.doc.IsModified());
}

void TestPrintFromView::PrintSetupAndPrinterFontOpenTheirDialogs_data() {
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("dialog");
    // The braces turn the command id into an int, since the type streamed in must match the
    // column's type exactly.
    QTest::newRow("print setup") << int{ID_FILE_PRINT_SETUP} << "pageSetupDialog";
    QTest::newRow("printer font") << int{ID_PRINTER_FONT} << "fontDialog";
}

// Cancelled, neither prints nor stores anything.
void TestPrintFromView::PrintSetupAndPrinterFontOpenTheirDialogs() {
    QFETCH(int, command);
    QFETCH(QString, dialog);
    CFramedDay day(BreakfastDay());
    // Read after the window is built, so anything its start writes to the profile is not taken for
    // the command's doing.
    const QByteArray profile = [] {
        QFile file(TestPath(QStringLiteral("PLN.INI")));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    CDialogSeen seen;
    AnswerDialog(dialog, false, seen);
    day.view->OnCommand(command);
    QVERIFY(seen.bShown);
    QCOMPARE(seen.pOwner, &day.frame);
    QVERIFY(!QFile::exists(TestPath(QStringLiteral("day.pdf"))));
    QFile file(TestPath(QStringLiteral("PLN.INI")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), profile);
    QVERIFY(CMessageBox::TakeShownTexts().isEmpty());
}

MEALWISE_VIEW_TEST_MAIN(TestPrintFromView)
#include "TestPrintFromView.moc"
