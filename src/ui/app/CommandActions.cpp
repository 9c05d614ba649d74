// SPDX-License-Identifier: MIT
#include "ui/app/CommandActions.h"

#include "core/Strings.h"
#include "ui/command/Commands.h"
#include "ui/qt/QtStrings.h"

#include <QAction>
#include <QList>

namespace {

// The part before the tab; the key after it is the action's own shortcut.
QString ItemText(int command) {
    const uint16_t text = MenuTextOf(command);
    // The tab test runs on the loaded string, so "Save\tCtrl+S" gives "Save", and a text without a
    // tab comes back whole.
    return text == 0 ? QString() : LoadString(text).section(u'\t', 0, 0);
}

// A command can have several accelerators. They are collected in table order, and the first
// becomes the action's primary shortcut. No match gives an empty list, which leaves the action
// without keys.
QList<QKeySequence> KeysOf(int command) {
    QList<QKeySequence> keys;
    for (const CAccelerator& accelerator : Accelerators()) {
        if (accelerator.nCommand == command)
            keys.append(QKeySequence(accelerator.key));
    }
    return keys;
}

} // namespace

CCommandActions::CCommandActions(QObject* parent) : QObject(parent) {
    for (int command : AllCommands()) {
        auto* action = new QAction(ItemText(command), this);
        // HelpContext.cpp reads this number back from the action to find its help page.
        action->setData(command);
        action->setShortcuts(KeysOf(command));
        if (const uint16_t prompt = PromptOf(command))
            action->setStatusTip(LoadString(prompt));
        action->setIconVisibleInMenu(false);
        connect(action, &QAction::triggered, this,
                [this, command] { emit commandTriggered(command); });
        // The action is a child of this object, which deletes it; the map only points to it.
        m_actions[command] = action;
    }
}

// A command without an action is ignored.
void CCommandActions::SetText(int command, const QString& text) {
    if (QAction* action = Get(command))
        action->setText(text.isEmpty() ? ItemText(command) : text);
}

QAction* CCommandActions::Get(int command) const {
    const auto it = m_actions.find(command);
    return it == m_actions.end() ? nullptr : it->second;
}
