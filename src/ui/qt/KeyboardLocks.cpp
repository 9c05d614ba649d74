// SPDX-License-Identifier: MIT
#include "ui/qt/KeyboardLocks.h"

#include <QGuiApplication>

#include <dlfcn.h>

namespace {

// libX11 is taken from the process, where Qt's X11 platform plugin has loaded it, so the program
// neither links it nor needs it on other platforms. The signatures are those of Xlib's
// XInternAtom and XkbGetNamedIndicator, with Display, Atom and Bool spelt out.
using XInternAtomFn = unsigned long (*)(void* display, const char* name, int onlyIfExists);
using XkbGetNamedIndicatorFn = int (*)(void* display, unsigned long name, int* index, int* state,
                                       void* map, int* real);

struct CXkb {
    XInternAtomFn internAtom = nullptr;
    XkbGetNamedIndicatorFn getNamedIndicator = nullptr;
};

const CXkb& Xkb() {
    static const CXkb xkb = [] {
        CXkb found;
        void* library = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
        if (!library)
            return found;
        found.internAtom = reinterpret_cast<XInternAtomFn>(dlsym(library, "XInternAtom"));
        found.getNamedIndicator =
            reinterpret_cast<XkbGetNamedIndicatorFn>(dlsym(library, "XkbGetNamedIndicator"));
        return found;
    }();
    return xkb;
}

void* X11Display() {
    auto* x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->display() : nullptr;
}

std::optional<bool> ReadIndicator(void* display, const char* name) {
    const unsigned long atom = Xkb().internAtom(display, name, 1);
    int state = 0;
    if (atom == 0 || !Xkb().getNamedIndicator(display, atom, nullptr, &state, nullptr, nullptr))
        return std::nullopt;
    return state != 0;
}

} // namespace

std::optional<CKeyboardLocks> ReadKeyboardLocks() {
    void* display = X11Display();
    if (!display || !Xkb().internAtom || !Xkb().getNamedIndicator)
        return std::nullopt;
    const std::optional<bool> caps = ReadIndicator(display, "Caps Lock");
    const std::optional<bool> num = ReadIndicator(display, "Num Lock");
    const std::optional<bool> scroll = ReadIndicator(display, "Scroll Lock");
    if (!caps && !num && !scroll)
        return std::nullopt;
    return CKeyboardLocks{caps.value_or(false), num.value_or(false), scroll.value_or(false)};
}
