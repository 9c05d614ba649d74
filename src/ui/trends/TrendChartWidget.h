// SPDX-License-Identifier: MIT
#pragma once

#include "analysis/TrendChart.h"

#include <QDate>
#include <QImage>
#include <QWidget>

// The trends chart on the screen; a click on a day's slot reports its date. By keyboard the arrow
// keys, Home and End choose a day and Enter or Space reports it; its name reads the chosen day.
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
    void keyPressEvent(QKeyEvent* event) override;

private:
    void ChooseDay(int index);
    QString DayName() const;

    const CTrendSeries* m_pSeries = nullptr;
    CTrendView m_view = CTrendView::Energy;
    CTrendLayout m_layout;
    int m_nChosenDay = 0; // the day the keyboard points at
};

// The chart drawn on a white image of `size` in `font`, as Save Image writes it.
QImage RenderTrendChart(const CTrendSeries& series, CTrendView view, QSize size, const QFont& font);
