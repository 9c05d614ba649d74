// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

#include <cstdint>

class QComboBox;

// Redrawing suspended for the life of the object, then one repaint: a list or selector filled
// line by line is drawn once.
class CRedrawSuspended {
public:
    explicit CRedrawSuspended(QWidget* widget) : m_pWidget(widget) {
        m_pWidget->setUpdatesEnabled(false);
    }
    ~CRedrawSuspended() { m_pWidget->setUpdatesEnabled(true); }
    CRedrawSuspended(const CRedrawSuspended&) = delete;
    CRedrawSuspended& operator=(const CRedrawSuspended&) = delete;

private:
    QWidget* m_pWidget;
};

// The strings `firstString` to `firstString + count - 1` as the selector's entries, the first one
// chosen, without reporting a change.
void FillSelector(QComboBox* combo, uint16_t firstString, int count);
