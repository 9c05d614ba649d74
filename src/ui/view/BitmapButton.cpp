// SPDX-License-Identifier: MIT
#include "ui/view/BitmapButton.h"

#include "ui/qt/Images.h"

#include <QPainter>

namespace {

// Draws a button as one of two images, each loaded on first use and kept until new face numbers
// arrive; the widget takes the current image's size.
QPixmap LoadFace(int number) {
    return LoadImage(QStringLiteral("faces/%1.xpm").arg(number));
}

} // namespace

CBitmapButton::CBitmapButton(const QString& text, QWidget* parent) : QAbstractButton(parent) {
    setText(text);
    // Clears the shortcut that setText makes from an ampersand mnemonic, so it must follow that
    // call.
    setShortcut(QKeySequence());
    setFocusPolicy(Qt::NoFocus);
}

void CBitmapButton::LoadFaces(int inactive, int active) {
    m_faceNumbers = {inactive, active};
    // Emptied so that GetFace, which loads only null entries, fetches the images of the new
    // numbers.
    m_faces = {};
    resize(GetFace().size());
    update();
}

const QPixmap& CBitmapButton::GetFace() const {
    QPixmap& face = m_faces[m_bActive ? 1 : 0];
    if (face.isNull())
        face = LoadFace(m_faceNumbers[m_bActive ? 1 : 0]);
    return face;
}

void CBitmapButton::SetActive(bool active) {
    m_bActive = active;
    resize(GetFace().size());
    update();
}

QSize CBitmapButton::sizeHint() const {
    return GetFace().size();
}

// A pressed button shows its face one pixel down and to the right.
void CBitmapButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const int offset = isDown() ? 1 : 0;
    painter.drawPixmap(offset, offset, GetFace());
}
