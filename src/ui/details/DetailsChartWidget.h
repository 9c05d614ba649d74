// SPDX-License-Identifier: MIT
#pragma once

#include "analysis/DetailsChart.h"

#include <QWidget>

#include <vector>

// The details chart of the analysis layer, drawn on the screen at its natural size.
class CDetailsChartWidget : public QWidget {
    Q_OBJECT

public:
    explicit CDetailsChartWidget(QWidget* parent = nullptr);

    void SetColumns(std::vector<CDetailsColumn> columns);
    const std::vector<CDetailsColumn>& GetColumns() const { return m_columns; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<CDetailsColumn> m_columns;
};
