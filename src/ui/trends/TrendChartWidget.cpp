#include "ui/trends/TrendChartWidget.h"

#include "ui/calendar/GoToDateDlg.h"
#include "ui/qt/QtSurface.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

void DrawChart(QPainter& painter, const QFont& font, const QRect& area, const CTrendSeries& series,
               CTrendView view, CTrendLayout& layout) {
    painter.fillRect(area, Qt::white);
    CQtSurface surface(painter, font);
    layout = DrawTrendChart(surface, {area.left(), area.top(), area.right() + 1, area.bottom() + 1},
                            series, view);
}

} // namespace

CTrendChartWidget::CTrendChartWidget(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("trendChart"));
    setMinimumSize(480, 280);
    setCursor(Qt::PointingHandCursor);
}

void CTrendChartWidget::SetChart(const CTrendSeries* series, CTrendView view) {
    m_pSeries = series;
    m_view = view;
    update();
}

void CTrendChartWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (!m_pSeries) {
        painter.fillRect(rect(), Qt::white);
        return;
    }
    DrawChart(painter, font(), rect(), *m_pSeries, m_view, m_layout);
}

void CTrendChartWidget::mousePressEvent(QMouseEvent* event) {
    if (!m_pSeries || event->button() != Qt::LeftButton)
        return;
    const QPoint at = event->position().toPoint();
    if (const std::optional<int> day = m_layout.DayAt({at.x(), at.y()}))
        emit dayClicked(ToQDate(m_pSeries->days[static_cast<size_t>(*day)].date));
}

QImage RenderTrendChart(const CTrendSeries& series, CTrendView view, QSize size,
                        const QFont& font) {
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    CTrendLayout layout;
    DrawChart(painter, font, image.rect(), series, view, layout);
    return image;
}
