// SPDX-License-Identifier: MIT
#include "ui/view/SortedValuePopup.h"

#include <QApplication>
#include <QEvent>

namespace {

// A frameless tool-tip label that dismisses itself. ShowAt fills, sizes and places the box, and
// becoming visible puts an event filter on the whole application. The first key press, mouse press
// or application switch caught there hides the box, and hiding takes the filter off again.
constexpr int POPUP_MARGIN = 4;

} // namespace

CSortedValuePopup::CSortedValuePopup() : QLabel(nullptr, Qt::ToolTip | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("sortedValuePopup"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
    setMargin(POPUP_MARGIN);
    setTextFormat(Qt::PlainText);
    setBackgroundRole(QPalette::Window);
    setForegroundRole(QPalette::WindowText);
    setAutoFillBackground(true);
}

void CSortedValuePopup::ShowAt(const QStringList& lines, QPoint topRight) {
    setText(lines.join(QLatin1Char('\n')));
    adjustSize();
    // The width is only right after adjustSize has fitted the new text: with a corner at x 500 and
    // a box 120 wide, the left edge lands at 380.
    move(topRight.x() - width(), topRight.y());
    show();
    raise();
}

QStringList CSortedValuePopup::GetLines() const {
    return text().split(QLatin1Char('\n'));
}

void CSortedValuePopup::showEvent(QShowEvent* event) {
    QLabel::showEvent(event);
    qApp->installEventFilter(this);
}

void CSortedValuePopup::hideEvent(QHideEvent* event) {
    qApp->removeEventFilter(this);
    QLabel::hideEvent(event);
}

bool CSortedValuePopup::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::ApplicationDeactivate:
        hide();
        break;
    default:
        break;
    }
    // The base class filter returns false, so the press that hid the box still reaches its target.
    return QLabel::eventFilter(watched, event);
}
