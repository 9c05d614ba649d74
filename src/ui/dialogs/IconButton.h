// SPDX-License-Identifier: MIT
#pragma once

#include <QAbstractButton>

// The program's icon at twice its size inside a black frame with a 4-pixel drop shadow, on a
// disabled button that takes no clicks. The button is twice the icon size plus 8 pixels square.
class CIconButton : public QAbstractButton {
    Q_OBJECT

public:
    explicit CIconButton(QWidget* parent);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_nIconSize;
};
