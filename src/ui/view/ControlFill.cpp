// SPDX-License-Identifier: MIT
#include "ui/view/ControlFill.h"

#include "ui/qt/QtStrings.h"

#include <QComboBox>
#include <QSignalBlocker>

// Refills a combo box from consecutive string numbers with its signals blocked, so a caller must
// itself act on the new selection.
void FillSelector(QComboBox* combo, uint16_t firstString, int count) {
    const QSignalBlocker blocker(combo);
    const CRedrawSuspended suspended(combo);
    combo->clear();
    for (int k = 0; k < count; ++k)
        combo->addItem(LoadString(static_cast<uint16_t>(firstString + k)));
    combo->setCurrentIndex(0);
}
