// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>

#include <map>

class QAction;

// One action per command number, shared by the menus, the keys and the tool bar: its menu text,
// its keys, and its prompt as status tip, as the command's description gives them. Triggering any
// of them reports the number.
class CCommandActions : public QObject {
    Q_OBJECT

public:
    explicit CCommandActions(QObject* parent = nullptr);

    QAction* Get(int command) const;
    // Gives the command's item a text of the moment, or its own text back for an empty one.
    void SetText(int command, const QString& text);
    const std::map<int, QAction*>& All() const { return m_actions; }

signals:
    void commandTriggered(int command);

private:
    std::map<int, QAction*> m_actions;
};
