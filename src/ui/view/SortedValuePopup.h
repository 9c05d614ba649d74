// SPDX-License-Identifier: MIT
#pragma once

#include <QLabel>

// The value of the sort nutrient for the food selected in a sorted food list: the nutrient's
// name and, below it, the value and its unit, in a small raised box beside the list. It takes
// neither the keyboard focus nor the mouse, so the list can still be stepped through with the
// arrow keys and double-clicked; the next key or button press anywhere in the program puts it
// away.
class CSortedValuePopup : public QLabel {
    Q_OBJECT

public:
    CSortedValuePopup();

    // Shows `lines` with the box's top right corner at `topRight`, in global coordinates.
    void ShowAt(const QStringList& lines, QPoint topRight);
    QStringList GetLines() const;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};
