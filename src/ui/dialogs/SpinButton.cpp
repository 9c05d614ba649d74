// SPDX-License-Identifier: MIT
#include "ui/dialogs/SpinButton.h"

#include "ui/dialogs/DialogStrings.h"
#include "ui/dialogs/SpinArrow.h"
#include "ui/qt/QtStrings.h"

#include <QKeyEvent>
#include <QPainter>

#include <algorithm>

namespace {

// Thicker borders and bevels than this leave no room for the arrows.
constexpr int MAX_THICKNESS = 8;

// The lowest byte is red, the next green and the third blue, the reverse of the usual 0xRRGGBB
// notation: 0x0000FF gives pure red and 0xFF0000 pure blue.
QColor FromColorRef(int value) {
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

} // namespace

// The arrows are children of this widget, so Qt deletes them with it. They get no geometry here:
// the resize event that Qt delivers before the first show runs Arrange.
CSpinButton::CSpinButton(QWidget* parent)
    : QWidget(parent), m_pUpArrow(new CSpinArrow(Qt::UpArrow, this)),
      m_pDownArrow(new CSpinArrow(Qt::DownArrow, this)) {
    setFocusPolicy(Qt::StrongFocus);
    m_pUpArrow->setObjectName(QStringLiteral("upArrow"));
    m_pDownArrow->setObjectName(QStringLiteral("downArrow"));
    m_pUpArrow->setAccessibleName(LoadString(IDS_SPIN_STEP_UP));
    m_pDownArrow->setAccessibleName(LoadString(IDS_SPIN_STEP_DOWN));
    // QAbstractButton emits pressed again at each auto-repeat, so this one connection serves both
    // the first step, made as the button goes down, and the steps while it is held.
    connect(m_pUpArrow, &CSpinArrow::pressed, this, &CSpinButton::spinUp);
    connect(m_pDownArrow, &CSpinArrow::pressed, this, &CSpinButton::spinDown);
    ApplyDelay();
    ApplyLooks();
}

// Name and range are tested together in each branch, so a known name with a bad value falls to the
// last branch, which returns false before anything is stored or repainted.
bool CSpinButton::SetProperty(const QString& name, int value) {
    const auto is = [&name](const char* known) {
        return name.compare(QLatin1String(known), Qt::CaseInsensitive) == 0;
    };
    if (is("Delay") && value > 0) {
        m_nDelay = value;
        ApplyDelay();
    } else if (is("SpinOrientation") && (value == 0 || value == 1)) {
        // Only the direction and place of the arrows change; the up arrow goes on emitting spinUp
        // when it points right.
        m_orientation = value == 1 ? Qt::Horizontal : Qt::Vertical;
        m_pUpArrow->SetDirection(value == 1 ? Qt::RightArrow : Qt::UpArrow);
        m_pDownArrow->SetDirection(value == 1 ? Qt::LeftArrow : Qt::DownArrow);
        Arrange();
    } else if (is("ForeColor") && value >= 0 && value <= 0xFFFFFF) {
        m_foreColor = FromColorRef(value);
        ApplyLooks();
    } else if (is("BorderThickness") && value >= 0 && value <= MAX_THICKNESS) {
        // The border takes room from the arrows, so the layout is redone; the bevel below lies
        // inside the arrows and only needs passing on.
        m_nBorder = value;
        Arrange();
    } else if (is("TdThickness") && value >= 0 && value <= MAX_THICKNESS) {
        m_nBevel = value;
        ApplyLooks();
    } else {
        return false;
    }
    update();
    return true;
}

QSize CSpinButton::sizeHint() const {
    return m_orientation == Qt::Vertical ? QSize(24, 28) : QSize(36, 20);
}

// Keys not handled here go to the base class, which ignores them, so that they travel on to the
// parent dialog.
void CSpinButton::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Right:
        emit spinUp();
        break;
    case Qt::Key_Down:
    case Qt::Key_Left:
        emit spinDown();
        break;
    default:
        QWidget::keyPressEvent(event);
    }
}

// The border, and the line between the arrows, in black; in the highlight colour while the
// control has the keyboard focus, at least one pixel wide, so that the focus can be seen.
void CSpinButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The whole area is filled; the arrows then paint over their own parts, and what stays visible
    // is the border and the gap.
    painter.fillRect(rect(), hasFocus() ? palette().highlight().color() : QColor(Qt::black));
}

void CSpinButton::resizeEvent(QResizeEvent*) {
    Arrange();
}

void CSpinButton::focusInEvent(QFocusEvent* event) {
    // Gaining or losing the focus can change the border's width, between 0 and 1 when no border is
    // set, so the arrows must be placed again.
    Arrange();
    QWidget::focusInEvent(event);
}

void CSpinButton::focusOutEvent(QFocusEvent* event) {
    Arrange();
    QWidget::focusOutEvent(event);
}

void CSpinButton::ApplyDelay() {
    for (CSpinArrow* arrow : {m_pUpArrow, m_pDownArrow}) {
        // With a delay of 100 the first repeat comes after 400 ms and the next ones every 100 ms;
        // with 1000 both waits are 1000 ms.
        arrow->setAutoRepeatDelay(std::max(FIRST_REPEAT_MS, m_nDelay));
        arrow->setAutoRepeatInterval(m_nDelay);
    }
}

void CSpinButton::ApplyLooks() {
    for (CSpinArrow* arrow : {m_pUpArrow, m_pDownArrow}) {
        arrow->SetArrowColor(m_foreColor);
        arrow->SetBevelThickness(m_nBevel);
    }
}

// The arrows share the inside of the border, each taking one half, with a border-wide line
// between them.
void CSpinButton::Arrange() {
    const int border = hasFocus() ? std::max(1, m_nBorder) : m_nBorder;
    const QRect inside = rect().adjusted(border, border, -border, -border);
    if (m_orientation == Qt::Vertical) {
        // The division rounds down and the odd pixel widens the gap: at height 28 and border 1 the
        // inside is 26 high and each half 12, which leaves rows 13 and 14 between the arrows.
        const int half = (inside.height() - m_nBorder) / 2;
        m_pUpArrow->setGeometry(inside.left(), inside.top(), inside.width(), half);
        // QRect::bottom() is the last row inside the rectangle, hence the + 1 to end the lower
        // arrow exactly there.
        m_pDownArrow->setGeometry(inside.left(), inside.bottom() + 1 - half, inside.width(), half);
    } else {
        const int half = (inside.width() - m_nBorder) / 2;
        m_pDownArrow->setGeometry(inside.left(), inside.top(), half, inside.height());
        m_pUpArrow->setGeometry(inside.right() + 1 - half, inside.top(), half, inside.height());
    }
}
