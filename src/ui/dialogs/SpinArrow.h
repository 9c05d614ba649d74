// SPDX-License-Identifier: MIT
#pragma once

#include <QAbstractButton>
#include <QColor>

// One arrow of a spin button: a bevelled face with a solid triangle that points up, down, left
// or right, sunk while pressed. It repeats while held, as QAbstractButton's auto-repeat does.
class CSpinArrow : public QAbstractButton {
    Q_OBJECT

public:
    CSpinArrow(Qt::ArrowType direction, QWidget* parent);

    void SetDirection(Qt::ArrowType direction);
    Qt::ArrowType GetDirection() const { return m_direction; }
    void SetArrowColor(const QColor& color);
    // Width of the light and dark bevel edges, in pixels.
    void SetBevelThickness(int pixels);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void PaintBevel(QPainter& painter) const;
    void PaintTriangle(QPainter& painter) const;

    Qt::ArrowType m_direction;
    QColor m_arrowColor = Qt::black;
    int m_nBevel = 1;
};
