// SPDX-License-Identifier: MIT
#pragma once

#include <QPageLayout>

#include <functional>
#include <optional>
#include <string>

class QPdfWriter;

// The page sizes print and report take with --paper; Letter without it.
QPageSize::PageSizeId PaperOption(const std::optional<std::string>& value);

// Pages of the size at 300 dpi with a quarter-inch unprintable margin on every side, as a laser
// printer reports its printable area.
QPageLayout PrintableLayout(QPageSize::PageSizeId paper, QPageLayout::Orientation orientation);

// Draws a PDF with `draw`, which returns its number of pages or nothing when drawing failed, and
// writes it to `path` through the program's one write path, or to standard output for "-". The
// document is drawn whole before a byte is written. Failures throw CInputError.
int WritePdf(const std::string& path, const QPageLayout& layout, const QString& title,
             const std::function<std::optional<int>(QPdfWriter&)>& draw);
