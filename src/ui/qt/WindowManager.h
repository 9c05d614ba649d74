// SPDX-License-Identifier: MIT
#pragma once

// Whether a window manager runs on the program's display, one that gives top-level windows a
// frame and their maximised size some time after they are shown. Wayland always has one; on X11
// it is the one that announces itself on the root window; other platforms place windows at once.
bool IsWindowManagerRunning();
