// SPDX-License-Identifier: MIT
#include "ui/qt/WindowManager.h"

#include <QGuiApplication>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace {

// The caller owns an xcb reply and must release it with free(); as the deleter of a unique_ptr
// this happens on every way out.
struct CFreeReply {
    void operator()(void* reply) const { std::free(reply); }
};

template <class T> using XcbReply = std::unique_ptr<T, CFreeReply>;

// An EWMH window manager names its check window in this property of the root window.
bool RootHasWindowManagerCheck(xcb_connection_t* connection) {
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    static constexpr char NAME[] = "_NET_SUPPORTING_WM_CHECK";
    // The 1 asks for the atom only if it exists: when no client has ever made it, the reply is
    // XCB_ATOM_NONE and the property cannot be there. The length leaves out the closing zero byte.
    const XcbReply<xcb_intern_atom_reply_t> atom(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 1, sizeof NAME - 1, NAME), nullptr));
    if (!screen || !atom || atom->atom == XCB_ATOM_NONE)
        return false;
    // One 32-bit unit is enough, since just the presence of a value counts.
    const XcbReply<xcb_get_property_reply_t> property(xcb_get_property_reply(
        connection,
        xcb_get_property(connection, 0, screen->root, atom->atom, XCB_ATOM_WINDOW, 0, 1), nullptr));
    return property && xcb_get_property_value_length(property.get()) > 0;
}

} // namespace

bool IsWindowManagerRunning() {
    const QString platform = QGuiApplication::platformName();
    // A prefix, because the platform name can also be a variant such as wayland-egl.
    if (platform.startsWith(QLatin1String("wayland")))
        return true;
    if (platform != QLatin1String("xcb"))
        return false;
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 && x11->connection() && RootHasWindowManagerCheck(x11->connection());
}
