// Input as the tick collects it: at most one button change and, unless told otherwise, one key a
// tick, in a queue of 20. No key goes before a press that came before it.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/geometry.h"
#include "platform/keys.h"
#include "platform/mouse_driver.h"
#include "toolkit/commands.h"

namespace brindolet {

enum class EventType {
    nothing,
    key,
    press,
    command,
    cancelled,  // the pupil left a free entry for the menu bar
    handled,    // set by a caller, so that its next read drops what was typed meanwhile
};

struct Event {
    EventType type = EventType::nothing;
    std::uint16_t time = 0;  // in ticks
    KeyWord code = 0;        // of a key
    int shift_flags = 0;
    int buttons = 0;              // of a press
    Point position = NO_POINTER;  // of a press, or of the pointer when nothing happened
    Command command{};

    // `Key::none` and 0 unless this is a key.
    Key key() const { return type == EventType::key ? key_of(code) : Key::none; }
    char character() const { return type == EventType::key ? character_of(code) : '\0'; }
    // The letter, in upper case, of a key typed with Ctrl. Empty for any other input: Backspace,
    // Tab and Enter type the characters of Ctrl+H, Ctrl+I and Ctrl+M, but on keys of their own.
    std::optional<char> ctrl_letter() const;
    bool is(Command wanted) const { return type == EventType::command && command == wanted; }
    bool is_press_in(PixelRect rect) const {
        return type == EventType::press && point_in_rect(position, rect);
    }
};

void install_tick_hook(bool poll_mouse);
void remove_tick_hook();

// The oldest event. An empty take lasts one idle turn and reports where the pointer is.
Event dequeue_event();
// Drops what is queued.
void flush_events();
// True while an event is queued: a loop that shows what it takes may take all of it first.
bool input_waits();
// What a question on the screen must not take for its answer: the keys and presses that came
// before it, and the end of a double click that began before it.
struct EarlierInput {
    std::optional<PressMark> last_press;
};
// Shows the screen, then drops every key and press on its way: whatever the user did before seeing
// what stands there now. Remembers the last press.
EarlierInput drop_earlier_input();
// Drops every key and press on its way, without showing the screen first: what comes once it shows
// is kept, however quick.
void drop_input_so_far();
// False for a press so soon after the earlier one, and so near it, that the two make a double
// click. That press becomes the earlier one, so that a triple click is dropped whole.
bool is_fresh(const Event& event, EarlierInput& earlier);

// While it lives, the tick leaves the keys in the keyboard buffer for the menu loop to read.
class KeyboardClaim {
public:
    KeyboardClaim();
    ~KeyboardClaim();
    KeyboardClaim(const KeyboardClaim&) = delete;
    KeyboardClaim& operator=(const KeyboardClaim&) = delete;

private:
    bool was_claimed_;
};

// While it lives, the keys that wait are queued as far as the queue has room, at each tick and at
// each empty take, so that an entry that takes every key as it comes keeps up with the fastest
// typing. Elsewhere a tick queues one key: a reader that drains drops what the tick brought with
// the event that it gave.
class EveryKeyTaken {
public:
    EveryKeyTaken();
    ~EveryKeyTaken();
    EveryKeyTaken(const EveryKeyTaken&) = delete;
    EveryKeyTaken& operator=(const EveryKeyTaken&) = delete;

private:
    bool was_taken_;
};

// While it lives, the tick queues the keys again, for a question asked over an open menu.
class KeyboardClaimLifted {
public:
    KeyboardClaimLifted();
    ~KeyboardClaimLifted();
    KeyboardClaimLifted(const KeyboardClaimLifted&) = delete;
    KeyboardClaimLifted& operator=(const KeyboardClaimLifted&) = delete;

private:
    bool was_claimed_;
};

}  // namespace brindolet
