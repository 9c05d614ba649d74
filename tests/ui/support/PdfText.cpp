// SPDX-License-Identifier: MIT
#include "support/PdfText.h"

#include <QProcess>

// Runs pdftotext with "-" as its output, so the text arrives through the pipe and no file is left
// behind.
QString PdfText(const QString& pdf) {
    QProcess process;
    process.start(QStringLiteral("pdftotext"),
                  {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    if (!process.waitForFinished() || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}
