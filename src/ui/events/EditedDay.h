// SPDX-License-Identifier: MIT
#pragma once

#include "core/DayEditor.h"

#include <QObject>

class CPlnDoc;

// A day open for editing: its editor, and the editor's report of every change as a signal, so
// that any number of windows can follow the day and stop following it when they go.
class CEditedDay : public QObject {
    Q_OBJECT

public:
    explicit CEditedDay(CPlnDoc& doc);

    CDayEditor& GetEditor() { return m_editor; }
    const CDayEditor& GetEditor() const { return m_editor; }
    CPlnDoc& GetDocument() { return m_editor.GetDocument(); }
    const CPlnDoc& GetDocument() const { return m_editor.GetDocument(); }

signals:
    // After every edit, undo, redo, generated menu, save and move of the selection.
    void dayChanged(const CDayChange& change);
    // The menu generator's status text is to be shown now, while it runs.
    void generationStatus();

private:
    CDayEditor m_editor;
};
