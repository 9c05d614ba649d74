#pragma once

#include "analysis/TrendChart.h"

#include <QDate>
#include <QImage>
#include <QWidget>

// The trends chart on the screen; a click on a day's slot reports its date.
class CTrendChartWidget : public QWidget {
    Q_OBJECT

public:
    explicit CTrendChartWidget(QWidget* parent = nullptr);

    void SetChart(const CTrendSeries* series, CTrendView view);
    const CTrendLayout& GetLayout() const { return m_layout; }

signals:
    void dayClicked(const QDate& date);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    const CTrendSeries* m_pSeries = nullptr;
    CTrendView m_view = CTrendView::Energy;
    CTrendLayout m_layout;
};

// The chart drawn on a white image of `size` in `font`, as Save Image writes it.
QImage RenderTrendChart(const CTrendSeries& series, CTrendView view, QSize size, const QFont& font);
