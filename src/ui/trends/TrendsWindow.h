// SPDX-License-Identifier: MIT
#pragma once

#include "analysis/TrendChart.h"

#include <QDate>
#include <QWidget>

class CTrendChartWidget;
class QComboBox;
class QDateEdit;
class QLabel;
class QTabBar;

// Trends: the chart of the last 7, 30 or 90 days of the diary, or of a chosen range, with the
// energy on one tab and protein, carbohydrate and fat on the other. The days are read afresh
// whenever the range changes or the window comes forward.
class CTrendsWindow : public QWidget {
    Q_OBJECT

public:
    explicit CTrendsWindow(QWidget* parent = nullptr);

    const CTrendSeries& GetSeries() const { return m_series; }
    // Reads the days of the range again, as after a day was saved.
    void Reload();
    // Save Image: the chart as PNG at its size on the screen; false after a message on failure.
    bool SaveImage();

signals:
    // A day of the chart was clicked: the program opens it.
    void dayOpened(const QDate& date);

protected:
    void showEvent(QShowEvent* event) override;

private:
    CTrendView CurrentView() const;
    void UpdateChart();
    void UpdateRangeControls();
    void ShowUnreadableDays();

    QComboBox* m_pRangeCombo;
    QDateEdit* m_pFromEdit;
    QDateEdit* m_pToEdit;
    QTabBar* m_pTabs;
    QComboBox* m_pUnitCombo;
    CTrendChartWidget* m_pChart;
    QLabel* m_pMessage;
    CTrendSeries m_series;
};
