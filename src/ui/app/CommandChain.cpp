// SPDX-License-Identifier: MIT
#include "ui/app/CommandChain.h"

#include "ui/command/CommandTarget.h"

// Finds the first target that has a command and passes the query or the command on to it. The
// constructor drops null targets, so the search can dereference each entry. The chain does not own
// its targets and must not outlive them.
CCommandChain::CCommandChain(std::initializer_list<CCommandTarget*> targets) {
    for (CCommandTarget* target : targets) {
        if (target)
            m_targets.push_back(target);
    }
}

CCommandTarget* CCommandChain::FindHandler(int id) const {
    for (CCommandTarget* target : m_targets) {
        if (target->HasCommand(id))
            return target;
    }
    return nullptr;
}

// A handler that disables the command settles the matter, even if a later target would enable it.
bool CCommandChain::IsEnabled(int id) const {
    const CCommandTarget* handler = FindHandler(id);
    return handler && handler->IsCommandEnabled(id);
}

std::string CCommandChain::GetText(int id) const {
    const CCommandTarget* handler = FindHandler(id);
    return handler ? handler->GetCommandText(id) : std::string();
}

bool CCommandChain::Route(int id) const {
    CCommandTarget* handler = FindHandler(id);
    if (!handler)
        return false;
    handler->OnCommand(id);
    return true;
}
