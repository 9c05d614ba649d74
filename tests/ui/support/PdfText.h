// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// The text of a PDF as pdftotext lays it out; empty when it cannot be read.
QString PdfText(const QString& pdf);
