// SPDX-License-Identifier: MIT
#pragma once

#include <string>

// One link of the routing chain: the active day view, its document, the main frame and the
// application are asked in this order, and the first that has a handler for a command runs it
// and decides whether it is enabled. A command nobody handles is disabled.
class CCommandTarget {
public:
    virtual ~CCommandTarget() = default;

    virtual bool HasCommand(int id) const = 0;
    virtual bool IsCommandEnabled(int id) const { return id != 0; }
    // The menu text of a command whose text follows the state, as Undo and Redo name the step
    // they take back; empty for the command's own text.
    virtual std::string GetCommandText(int) const { return {}; }
    virtual void OnCommand(int id) = 0;
};
