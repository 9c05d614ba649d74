// SPDX-License-Identifier: MIT
#pragma once

#include <QAbstractButton>
#include <QPixmap>

#include <array>

// A button that shows one face image and is exactly as large as it. Its text is never drawn:
// it only supplies the Alt mnemonic, which the day view handles itself, so the button takes
// no shortcut of its own and is no tab stop.
class CBitmapButton : public QAbstractButton {
    Q_OBJECT

public:
    CBitmapButton(const QString& text, QWidget* parent);

    // Faces by bitmap number; a button with one face passes it twice. Each image is decoded
    // when the button first shows it: most buttons are never active.
    void LoadFaces(int inactive, int active);
    void SetActive(bool active);
    bool IsActive() const { return m_bActive; }
    const QPixmap& GetFace() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Inactive first, then active.
    std::array<int, 2> m_faceNumbers{};
    mutable std::array<QPixmap, 2> m_faces;
    bool m_bActive = false;
};
