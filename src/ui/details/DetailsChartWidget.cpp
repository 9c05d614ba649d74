// SPDX-License-Identifier: MIT
#include "ui/details/DetailsChartWidget.h"

#include "core/Strings.h"
#include "ui/qt/QtStrings.h"
#include "ui/qt/QtSurface.h"

#include <QImage>
#include <QPainter>
#include <QStyleOptionFocusRect>

#include <cmath>

namespace {

constexpr uint16_t IDS_DETAILS_PERCENT = 26661;   // %1 %
constexpr uint16_t IDS_CHART_NAME = 26750;        // Nutrient values of the entry, ...
constexpr uint16_t IDS_CHART_ROW = 26751;         // %1: %2
constexpr uint16_t IDS_CHART_CELL = 26752;        // %1 %2
constexpr uint16_t IDS_CHART_DAILY_VALUE = 26753; // %1, %2 of the Daily Value

constexpr int MARGIN = 8;
constexpr int CHART_COLUMNS = 3;

// A cell as the chart shows it: the amount, and the Daily Value share its bar stands for.
std::string CellWords(const CDetailsColumn& column, int detail) {
    const std::string amount = DetailCellText(column.totals, detail);
    const std::optional<double> percent = DailyValuePercent(detail, column.totals.Get(detail));
    if (!percent || column.totals.GetEntryCount() == 0 || column.totals.IsUnknown(detail))
        return FormatString(IDS_CHART_CELL, {column.strTitle, amount});
    const std::string share =
        FormatString(IDS_DETAILS_PERCENT, {std::to_string(std::lround(*percent))});
    return FormatString(IDS_CHART_CELL,
                        {column.strTitle, FormatString(IDS_CHART_DAILY_VALUE, {amount, share})});
}

// One line a value: its name, then each column's amount and share.
QString ChartWords(const std::vector<CDetailsColumn>& columns) {
    QStringList rows;
    for (int d = 0; d < DETAIL_COUNT; ++d) {
        std::string cells;
        for (const CDetailsColumn& column : columns)
            cells += (cells.empty() ? "" : "; ") + CellWords(column, d);
        rows << FromUtf8(FormatString(IDS_CHART_ROW, {std::string(GetDetailName(d)), cells}));
    }
    return columns.empty() ? QString() : rows.join(u'\n');
}

} // namespace

// The chart's colours were chosen for white, so it draws on white whatever the theme's base is.
// It takes the focus so that a screen reader reaches it and reads it in words.
CDetailsChartWidget::CDetailsChartWidget(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("detailsChart"));
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(LoadString(IDS_CHART_NAME));
    setMinimumSize(sizeHint());
}

void CDetailsChartWidget::SetColumns(std::vector<CDetailsColumn> columns) {
    m_columns = std::move(columns);
    const QString words = ChartWords(m_columns);
    if (words != accessibleDescription())
        setAccessibleDescription(words);
    update();
}

// Measured on an image, since the size is needed before the first paint.
QSize CDetailsChartWidget::sizeHint() const {
    QImage image(1, 1, QImage::Format_RGB32);
    QPainter painter(&image);
    CQtSurface surface(painter, font());
    const CSize size = DetailsChartSize(surface, CHART_COLUMNS);
    return {size.cx + 2 * MARGIN, size.cy + 2 * MARGIN};
}

void CDetailsChartWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    CQtSurface surface(painter, font());
    DrawDetailsChart(surface, {MARGIN, MARGIN}, m_columns);
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.backgroundColor = Qt::white;
        focus.rect = rect().adjusted(2, 2, -2, -2);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}
