// SPDX-License-Identifier: MIT
#pragma once

#include <QKeyCombination>

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

constexpr int NO_IMAGE = -1;

// Everything the program shows of one command, in one place: the menus, the tool bar, the keys,
// the help routing and the status bar read it here. The prompt is the string of the command's own
// number, where the string table has one. Adding a command is one entry here and its strings;
// where it stands in the menus and the tool bar, and who handles it, are said where those are
// laid out.
struct CCommand {
    int nId = 0;
    // "&New\tCtrl+N", or 0 for a command no menu carries.
    uint16_t nMenuText = 0;
    // The tool bar image, for a command that has a button.
    int nImage = NO_IMAGE;
    // Its keys, the first being the one its menu item shows.
    std::array<QKeyCombination, 2> keys{};
    // A page of the help resource, with the anchor of its section when it has one.
    std::string_view helpPage;
    // Whether a menu item, key or button sends it; a command that is only ever routed has none.
    bool bAction = true;
};

std::span<const CCommand> Commands();
// The command's description, or null for a number that is none.
const CCommand* FindCommand(int id);

uint16_t MenuTextOf(int id);
// The status bar prompt's string, or 0 for a command without one.
uint16_t PromptOf(int id);
int ImageOf(int id);

struct CAccelerator {
    QKeyCombination key;
    int nCommand;
};

// The keys of the main frame, in the table's order.
std::vector<CAccelerator> Accelerators();

// Every command the frame makes an action for: all menu items, keys and tool bar buttons.
std::vector<int> AllCommands();
