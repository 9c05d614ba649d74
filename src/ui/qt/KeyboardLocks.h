// SPDX-License-Identifier: MIT
#pragma once

#include <optional>

struct CKeyboardLocks {
    bool bCapsLock = false;
    bool bNumLock = false;
    bool bScrollLock = false;
};

// The keyboard's lock indicators as the window system reports them: on X11 the XKB indicators
// named "Caps Lock", "Num Lock" and "Scroll Lock"; nothing on platforms that do not say.
std::optional<CKeyboardLocks> ReadKeyboardLocks();
