// The mouse driver: position, buttons, limits, and the pointer that is laid over the picture.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "platform/geometry.h"
#include "platform/host.h"

namespace brindolet {

constexpr int LEFT_BUTTON = 1;
constexpr int RIGHT_BUTTON = 2;

// The position of a pointer that is outside the window, or of no mouse at all: on nothing.
constexpr Point NO_POINTER{SCREEN_WIDTH * 2, SCREEN_HEIGHT * 2};

struct MouseState {
    Point position = NO_POINTER;
    int buttons = 0;
};

// When and where a button last went down.
struct PressMark {
    host::Milliseconds time{};
    Point position = NO_POINTER;
};

// Sixteen rows, most significant bit leftmost. The screen is ANDed with the first mask, then
// exclusive-ored with the second.
struct CursorShape {
    std::array<std::uint16_t, 16> screen_mask;
    std::array<std::uint16_t, 16> cursor_mask;
    Point hot_spot;
};

namespace mouse_driver {

// Hides the pointer, centres the position and lifts the limits. False without a mouse.
bool reset();
void set_visible(bool visible);
void set_shape(const CursorShape& shape);
// These two change what `read` reports; the desktop's own pointer is never moved or trapped.
void set_position(Point position);
void set_limits(PixelRect limits);
MouseState read();

// Takes a mouse change from the host.
void receive(const host::Input& input);
// Forgets the changes of the buttons that have not shown yet: from now on they are as they are.
void drop_pending_changes();
std::optional<PressMark> last_press();
// Lets the next change of the buttons show. Called once a tick, so that no tap is too short to see.
void advance_buttons();
// While held, no further change of the buttons shows: the one that shows waits to be taken, as a
// key waits in the keyboard buffer. Dropping the pending changes lets go.
void hold_buttons(bool held);
// The changes of the buttons are numbered from 0 as the host hands them over. How many it has
// handed over, and the number of the change that shows next: those before it have shown, or have
// been dropped. The two are the same while none is pending.
std::uint64_t button_changes_received();
std::uint64_t next_button_change();

struct Pointer {
    const CursorShape* shape = nullptr;
    Point corner;

    friend bool operator==(const Pointer&, const Pointer&) = default;
};
// What to lay over the picture.
std::optional<Pointer> visible_pointer();

}  // namespace mouse_driver
}  // namespace brindolet
