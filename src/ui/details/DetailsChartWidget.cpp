#include "ui/details/DetailsChartWidget.h"

#include "ui/qt/QtSurface.h"

#include <QImage>
#include <QPainter>

namespace {

constexpr int MARGIN = 8;
constexpr int CHART_COLUMNS = 3;

} // namespace

CDetailsChartWidget::CDetailsChartWidget(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("detailsChart"));
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
    setMinimumSize(sizeHint());
}

void CDetailsChartWidget::SetColumns(std::vector<CDetailsColumn> columns) {
    m_columns = std::move(columns);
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
    CQtSurface surface(painter, font());
    DrawDetailsChart(surface, {MARGIN, MARGIN}, m_columns);
}
