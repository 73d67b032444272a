/*
 * Reads pixels from an X desktop and sends events to the window that has the keyboard focus. All
 * calls share one connection, opened at the first use. Keys and the close request go through
 * send_to_focus, which fills in the window, so callers leave that field unset.
 */
#include "desktop.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace brindolet::desktop {
namespace {

Display* display() {
    static Display* connection = XOpenDisplay(nullptr);
    // Without a display nothing here can work, so the program ends and callers need no check.
    if (connection == nullptr) {
        std::fputs("cannot open the display\n", stderr);
        std::exit(EXIT_FAILURE);
    }
    return connection;
}

void send_to_focus(XEvent event) {
    int revert_to = 0;
    XGetInputFocus(display(), &event.xany.window, &revert_to);
    XSendEvent(display(), event.xany.window, False, NoEventMask, &event);
    // Waits until the server has handled the event; otherwise a program that exits right away
    // could leave it unsent.
    XSync(display(), False);
}

}  // namespace

Pixels capture(PixelRect area) {
    // A desktop smaller than the picture is taken whole.
    XWindowAttributes root{};
    XGetWindowAttributes(display(), DefaultRootWindow(display()), &root);
    area.right = std::min(area.right, root.width - 1);
    area.bottom = std::min(area.bottom, root.height - 1);
    // Right and bottom are inclusive, so width() is one less than the number of columns: 0 to 639
    // gives 639.
    XImage* image = XGetImage(display(), DefaultRootWindow(display()), area.left, area.top,
                              area.width() + 1, area.height() + 1, AllPlanes, ZPixmap);
    Pixels pixels(image->width * image->height);
    // One copy does for the whole image as long as a pixel takes 32 bits, which leaves no padding
    // between rows.
    std::memcpy(pixels.data(), image->data, pixels.size() * sizeof(std::uint32_t));
    XDestroyImage(image);
    // The top byte holds no colour; clearing it makes black exactly 0.
    for (std::uint32_t& pixel : pixels) pixel &= 0xFFFFFF;
    return pixels;
}

void send_key(const char* name) {
    const KeyCode code = XKeysymToKeycode(display(), XStringToKeysym(name));
    for (const int type : {KeyPress, KeyRelease}) {
        send_to_focus({.xkey = {.type = type, .keycode = code, .same_screen = True}});
    }
}

void ask_to_close() {
    XEvent event{.xclient = {.type = ClientMessage,
                             .message_type = XInternAtom(display(), "WM_PROTOCOLS", False),
                             .format = 32}};
    // With format 32 the data is read as longs, and the first one names the protocol.
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display(), "WM_DELETE_WINDOW", False));
    send_to_focus(event);
}

}  // namespace brindolet::desktop
