// SPDX-License-Identifier: MIT
#include "ui/dialogs/SpinArrow.h"

#include <QPainter>
#include <QPolygon>

#include <algorithm>

// Paints a bevelled button with a filled triangle that points in a given direction. The setters
// store a value and call update, which schedules a repaint; paintEvent then lays the face, the
// bevel and the triangle over one another in that order. The pressed look is not stored: both
// helpers ask isDown while painting. Auto-repeat makes a held button click again and again, and
// without a focus policy a click leaves the keyboard focus where it was.
CSpinArrow::CSpinArrow(Qt::ArrowType direction, QWidget* parent)
    : QAbstractButton(parent), m_direction(direction) {
    setFocusPolicy(Qt::NoFocus);
    setAutoRepeat(true);
}

void CSpinArrow::SetDirection(Qt::ArrowType direction) {
    m_direction = direction;
    update();
}

void CSpinArrow::SetArrowColor(const QColor& color) {
    m_arrowColor = color;
    update();
}

void CSpinArrow::SetBevelThickness(int pixels) {
    m_nBevel = pixels;
    update();
}

void CSpinArrow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().button());
    PaintBevel(painter);
    PaintTriangle(painter);
}

// Light above and left, dark below and right; the other way round while pressed.
void CSpinArrow::PaintBevel(QPainter& painter) const {
    const QColor light = isDown() ? palette().dark().color() : palette().light().color();
    const QColor dark = isDown() ? palette().light().color() : palette().dark().color();
    const int w = width();
    const int h = height();
    // Each pass draws a ring one pixel further in, and half the width or height stops them at the
    // middle: a bevel of 5 on 20 by 7 pixels gives 3 rings. A thickness of 0 gives none.
    for (int i = 0; i < std::min({m_nBevel, w / 2, h / 2}); ++i) {
        painter.fillRect(i, i, w - 2 * i, 1, light);
        painter.fillRect(i, i, 1, h - 2 * i, light);
        // Drawn after the light edges, so the shared corners at the bottom left and top right come
        // out dark.
        painter.fillRect(i, h - 1 - i, w - 2 * i, 1, dark);
        painter.fillRect(w - 1 - i, i, 1, h - 2 * i, dark);
    }
}

// A triangle a third as long as the shorter side, moved one pixel down and right while pressed
// so that the face seems to sink.
void CSpinArrow::PaintTriangle(QPainter& painter) const {
    // At 24 by 16 pixels half is 16 / 3 = 5. An unpressed up arrow then has its base from (7, 10)
    // to (17, 10) and its tip at (12, 5). The lower limit of 2 keeps a triangle visible on very
    // small buttons.
    const int half = std::max(2, std::min(width(), height()) / 3);
    const int shift = isDown() ? 1 : 0;
    const QPoint c(width() / 2 + shift, height() / 2 + shift);
    QPolygon triangle;
    switch (m_direction) {
    case Qt::UpArrow:
        triangle << QPoint(c.x() - half, c.y() + half / 2) << QPoint(c.x() + half, c.y() + half / 2)
                 << QPoint(c.x(), c.y() - half / 2 - 1);
        break;
    case Qt::DownArrow:
        triangle << QPoint(c.x() - half, c.y() - half / 2) << QPoint(c.x() + half, c.y() - half / 2)
                 << QPoint(c.x(), c.y() + half / 2 + 1);
        break;
    case Qt::LeftArrow:
        triangle << QPoint(c.x() + half / 2, c.y() - half) << QPoint(c.x() + half / 2, c.y() + half)
                 << QPoint(c.x() - half / 2 - 1, c.y());
        break;
    // Points right, for Qt::RightArrow and also for Qt::NoArrow.
    default:
        triangle << QPoint(c.x() - half / 2, c.y() - half) << QPoint(c.x() - half / 2, c.y() + half)
                 << QPoint(c.x() + half / 2 + 1, c.y());
        break;
    }
    painter.setPen(m_arrowColor);
    painter.setBrush(m_arrowColor);
    painter.drawPolygon(triangle);
}
