// SPDX-License-Identifier: MIT
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

class CCommandTarget;

// The links a command is offered to, in order: the active day view, its document, the main
// frame, the application. The first link with a handler runs the command and alone decides
// whether it is enabled; links that are absent (no day open) are passed as null.
class CCommandChain {
public:
    CCommandChain(std::initializer_list<CCommandTarget*> targets);

    CCommandTarget* FindHandler(int id) const;
    bool IsEnabled(int id) const;
    // The handler's text for the command's menu item, empty for the item's own.
    std::string GetText(int id) const;
    // Runs the command whether or not it is enabled, as a command sent by other means than a
    // menu would be; false when no link has a handler.
    bool Route(int id) const;

private:
    std::vector<CCommandTarget*> m_targets;
};
