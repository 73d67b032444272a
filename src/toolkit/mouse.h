// The mouse pointer. Without a mouse all of this does nothing.
#pragma once

#include "platform/geometry.h"
#include "platform/mouse_driver.h"

namespace brindolet {

enum class PointerShape { arrow, i_beam, hand, hourglass };

// Resets the driver, which leaves the pointer hidden. False without a mouse.
bool init_mouse();
bool mouse_present();

// Counted, so that nested drawing only talks to the driver once.
void hide_mouse();
void show_mouse();

class MouseHidden {
public:
    MouseHidden() { hide_mouse(); }
    ~MouseHidden() { show_mouse(); }
    MouseHidden(const MouseHidden&) = delete;
    MouseHidden& operator=(const MouseHidden&) = delete;
};

void set_mouse_shape(PointerShape shape);
PointerShape mouse_shape();
void set_mouse_position(Point position);
void set_mouse_limits(PixelRect limits);
void release_mouse_limits();

// The state as it is now. Never waits, so it cannot change inside a loop that does not wait.
MouseState read_mouse();
// The state after a short pause: the call for loops that follow a held button.
MouseState poll_mouse();

}  // namespace brindolet
