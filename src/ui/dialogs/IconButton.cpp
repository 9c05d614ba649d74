// SPDX-License-Identifier: MIT
#include "ui/dialogs/IconButton.h"

#include "ui/qt/Images.h"

#include <QPainter>
#include <QStyle>

namespace {

constexpr int SHADOW = 4;

} // namespace

CIconButton::CIconButton(QWidget* parent)
    : QAbstractButton(parent), m_nIconSize(style()->pixelMetric(QStyle::PM_LargeIconSize)) {
    setEnabled(false);
    setFocusPolicy(Qt::NoFocus);
    resize(sizeHint());
}

QSize CIconButton::sizeHint() const {
    return QSize(2 * m_nIconSize + 8, 2 * m_nIconSize + 8);
}

// The icon is enlarged pixel for pixel, so its drawing stays crisp; where it is transparent the
// dialog's background shows. Without the icon nothing is painted.
void CIconButton::paintEvent(QPaintEvent*) {
    const QPixmap icon = LoadImage(QStringLiteral("icons/mealwise-%1.xpm").arg(m_nIconSize));
    if (icon.isNull())
        return;
    const int w = width();
    const int h = height();
    QPainter painter(this);
    painter.setPen(Qt::black);
    painter.setBrush(palette().window());
    painter.drawRect(0, 0, w - SHADOW - 1, h - SHADOW - 1);
    painter.fillRect(w - SHADOW, SHADOW, SHADOW, h - SHADOW, Qt::darkGray);
    painter.fillRect(SHADOW, h - SHADOW, w - SHADOW, SHADOW, Qt::darkGray);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawPixmap(QRect(2, 2, w - 8, h - 8), icon);
}
