/*
 * Keeps two states of the mouse: the real one, which `receive` updates at once, and the reported
 * one, which `read` returns. Button changes queue between them, and `advance_buttons` shows one
 * per call, so a press and release within one tick are still seen on two. The drawn pointer
 * follows the real state, while the limits and a position set by the program affect only what is
 * read.
 */
#include "platform/mouse_driver.h"

#include <algorithm>
#include <deque>

namespace brindolet::mouse_driver {
namespace {

constexpr std::size_t MAX_PENDING_CHANGES = 16;

struct PendingChange {
    MouseState state;  // with the place where it happened
    std::uint64_t number = 0;
};

struct Driver {
    MouseState real;      // what the host said last
    MouseState reported;  // lags behind while button changes are pending
    std::deque<PendingChange> pending;
    std::uint64_t changes_received = 0;
    std::uint64_t next_change = 0;   // to show, of those received
    bool placed_by_program = false;  // `reported` stands until the mouse moves
    bool held = false;
    std::optional<PressMark> last_press;
    PixelRect limits = SCREEN_RECT;
    const CursorShape* current_shape = nullptr;
    bool visible = false;
};

Driver driver;

}  // namespace

bool reset() {
    // This also restarts the numbering of button changes at 0 and forgets the shape, so no pointer
    // is drawn until one is set again.
    driver = {};
    set_position({SCREEN_WIDTH / 2, SCREEN_HEIGHT / 2});
    return host::has_mouse();
}

void set_visible(bool visible) {
    driver.visible = visible;
}

void set_shape(const CursorShape& shape) {
    // Keeps only the address, so the shape must live as long as it is in use.
    driver.current_shape = &shape;
}

void set_position(Point position) {
    driver.reported.position = position;
    driver.placed_by_program = true;
}

void set_limits(PixelRect limits) {
    driver.limits = limits;
}

MouseState read() {
    MouseState state = driver.reported;
    // Returned before clamping, which would bring an absent pointer onto the edge of the limits.
    if (state.position == NO_POINTER) return state;
    state.position = {std::clamp(state.position.x, driver.limits.left, driver.limits.right),
                      std::clamp(state.position.y, driver.limits.top, driver.limits.bottom)};
    return state;
}

void receive(const host::Input& input) {
    const bool buttons_changed = input.buttons != driver.real.buttons;
    // Bits set now but not before: going from 1 to 3 leaves 2, a press; going from 3 to 1 leaves
    // 0, a release.
    if ((input.buttons & ~driver.real.buttons) != 0) {
        driver.last_press = PressMark{host::now(), input.position.value_or(NO_POINTER)};
    }
    driver.real = {input.position.value_or(NO_POINTER), input.buttons};
    driver.placed_by_program = false;

    // While changes wait, the reported position stays put, so that each click is read at the place
    // where it happened.
    if (driver.pending.empty()) driver.reported.position = driver.real.position;
    if (!buttons_changed) return;
    // A full queue gives up its newest entry, so the last one always ends in the real button
    // state. After 0 to 15, change 16 replaces 15.
    if (driver.pending.size() == MAX_PENDING_CHANGES) driver.pending.pop_back();
    driver.pending.push_back({driver.real, driver.changes_received++});
}

void drop_pending_changes() {
    driver.pending.clear();
    driver.held = false;
    driver.next_change = driver.changes_received;
    driver.reported.buttons = driver.real.buttons;
    if (!driver.placed_by_program) driver.reported.position = driver.real.position;
}

std::optional<PressMark> last_press() {
    return driver.last_press;
}

void advance_buttons() {
    if (!driver.pending.empty()) {
        if (driver.held) return;
        driver.reported = driver.pending.front().state;
        driver.pending.pop_front();
        // Read from the queue, not counted up, because replaced changes leave gaps in the numbers.
        driver.next_change =
            driver.pending.empty() ? driver.changes_received : driver.pending.front().number;
    } else if (!driver.placed_by_program) {
        driver.reported = driver.real;
    }
}

void hold_buttons(bool held) {
    driver.held = held;
}

std::uint64_t button_changes_received() {
    return driver.changes_received;
}

std::uint64_t next_button_change() {
    return driver.next_change;
}

std::optional<Pointer> visible_pointer() {
    const Point position = driver.real.position;
    if (!driver.visible || driver.current_shape == nullptr || position == NO_POINTER) {
        return std::nullopt;
    }
    const Point hot_spot = driver.current_shape->hot_spot;
    return Pointer{driver.current_shape, {position.x - hot_spot.x, position.y - hot_spot.y}};
}

}  // namespace brindolet::mouse_driver
