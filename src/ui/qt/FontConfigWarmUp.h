// SPDX-License-Identifier: MIT
#pragma once

#include <thread>

// Fontconfig reads its configuration and every font cache when the program first asks for a
// font, a fifth of the processor time of start-up. Begun before the application object is
// made, that reading runs on a thread of its own beside the connection to the display and the
// window's first steps; Wait() comes before the first font is used, so that Qt finds the
// configuration loaded instead of loading a second one.
class CFontConfigWarmUp {
public:
    CFontConfigWarmUp();
    ~CFontConfigWarmUp();
    CFontConfigWarmUp(const CFontConfigWarmUp&) = delete;
    CFontConfigWarmUp& operator=(const CFontConfigWarmUp&) = delete;

    void Wait();

private:
    std::thread m_thread;
};
