// SPDX-License-Identifier: MIT
#include "ui/qt/FontConfigWarmUp.h"

#include <fontconfig/fontconfig.h>

// Runs FcInit on its own thread; the destructor joins it, since destroying a joinable std::thread
// terminates the program.
CFontConfigWarmUp::CFontConfigWarmUp() : m_thread([] { FcInit(); }) {}

CFontConfigWarmUp::~CFontConfigWarmUp() {
    Wait();
}

void CFontConfigWarmUp::Wait() {
    if (m_thread.joinable())
        m_thread.join();
}
