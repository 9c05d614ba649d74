// SPDX-License-Identifier: MIT
#include "ui/view/ViewState.h"

// Created on the first call; later calls return the same object.
CViewState& ViewState() {
    static CViewState state;
    return state;
}
