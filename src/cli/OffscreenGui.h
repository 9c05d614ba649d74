// SPDX-License-Identifier: MIT
#pragma once

#include <memory>

class QGuiApplication;

// What drawing pages needs: fonts, not a display. While it lives, a Qt GUI application on the
// offscreen platform (unless the caller chose another), with Qt's own notes silenced so that only
// the command's failures reach standard error.
class COffscreenGui {
public:
    COffscreenGui();
    ~COffscreenGui();
    COffscreenGui(const COffscreenGui&) = delete;
    COffscreenGui& operator=(const COffscreenGui&) = delete;

private:
    std::unique_ptr<QGuiApplication> m_pApplication;
};
