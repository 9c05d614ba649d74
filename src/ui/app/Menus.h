#pragma once

#include <QKeySequence>

#include <cstdint>
#include <span>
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

// The menu text of a command ("&New\tCtrl+N": after a tab the key the menu shows), or 0 for a
// command that no menu carries.
uint16_t MenuTextOf(int command);

struct CAccelerator {
    QKeyCombination key;
    int nCommand;
};

// The keys of the main frame, the first key of a command being the one its menu item shows.
std::span<const CAccelerator> Accelerators();

// Every command the frame makes an action for: all menu items, keys and tool bar buttons.
std::vector<int> AllCommands();
