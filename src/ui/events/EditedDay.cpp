// SPDX-License-Identifier: MIT
#include "ui/events/EditedDay.h"

// Passes the editor's two callbacks on as signals; this object owns the editor whose handlers
// capture it.
CEditedDay::CEditedDay(CPlnDoc& doc) : m_editor(doc) {
    m_editor.SetDayChangeHandler([this](const CDayChange& change) { emit dayChanged(change); });
    m_editor.SetGenerationStatusHandler([this] { emit generationStatus(); });
}
