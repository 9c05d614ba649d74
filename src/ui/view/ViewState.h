// SPDX-License-Identifier: MIT
#pragma once

#include "ui/view/ViewLayout.h"

#include <optional>

// What every day view of the run shares: the layout computed by the first one.
class CViewState {
public:
    const std::optional<CViewLayout>& GetViewLayout() const { return m_layout; }
    void SetViewLayout(const CViewLayout& layout) { m_layout = layout; }

private:
    std::optional<CViewLayout> m_layout;
};

CViewState& ViewState();
