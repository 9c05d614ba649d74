// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <vector>

// A menu bar popup: its title and its items, command 0 standing for a separator. The first
// recent-file command stands for the whole recent-file list.
struct CMenuPopup {
    uint16_t nTitle;
    std::vector<int> commands;
};

// The submenu that a submenu's number in a popup's items stands for, or null for a command.
const CMenuPopup* SubmenuOf(int item);

// The menus while no day is open, and while one is.
const std::vector<CMenuPopup>& NoDayMenus();
const std::vector<CMenuPopup>& DayMenus();
