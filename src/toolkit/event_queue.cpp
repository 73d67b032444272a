#include "toolkit/event_queue.h"

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <utility>

#include "platform/keyboard.h"
#include "platform/machine.h"
#include "toolkit/program.h"

namespace brindolet {
namespace {

constexpr std::size_t QUEUE_SIZE = 20;
constexpr Milliseconds DOUBLE_CLICK_TIME{500};
constexpr int DOUBLE_CLICK_REACH = 4;  // pixels in each direction

struct EventQueue {
    bool poll_mouse = false;
    bool keyboard_claimed = false;
    bool every_key = false;    // a tick takes all the keys that wait, and not only one
    bool press_waits = false;  // for room in the queue, holding the buttons as they show
    int last_buttons = 0;
    std::uint16_t ticks = 0;
    std::deque<Event> slots;
};

EventQueue queue;

void enqueue_event(Event event) {
    event.time = queue.ticks;
    if (queue.slots.size() < QUEUE_SIZE) queue.slots.push_back(event);
}

void sample_mouse() {
    const MouseState mouse = mouse_driver::read();
    if (mouse.buttons != queue.last_buttons && mouse.buttons != 0) {
        enqueue_event(
            {.type = EventType::press, .buttons = mouse.buttons, .position = mouse.position});
    }
    queue.last_buttons = mouse.buttons;
}

void queue_key(const keyboard::KeyPress& key) {
    enqueue_event({.type = EventType::key, .code = key.word, .shift_flags = key.shift_flags});
}

// A key that finds no room waits in the keyboard buffer for a later tick.
void queue_keys_before(std::uint64_t button_change, int& keys_left) {
    if (queue.keyboard_claimed) return;
    for (; keys_left > 0 && queue.slots.size() < QUEUE_SIZE; --keys_left) {
        const auto key = keyboard::read_key_before(button_change);
        if (!key) return;
        queue_key(*key);
    }
}

// The keys typed before the press that shows at this tick come before it, however many they are:
// the press does not overtake them. The keys typed after it come after it, and those typed after a
// later change of the buttons wait for that change.
void on_timer_tick() {
    ++queue.ticks;
    // A close request reads as Esc, again and again, and one a tick is enough to give way.
    const bool close_requested = keyboard::close_requested();
    const bool one_key = !queue.every_key || close_requested;
    int keys_left = one_key ? 1 : static_cast<int>(QUEUE_SIZE);
    const std::uint64_t next_change = mouse_driver::next_button_change();
    if (queue.poll_mouse) {
        if (next_change > 0) {
            int keys_before = close_requested ? keys_left : static_cast<int>(QUEUE_SIZE);
            const int room = keys_before;
            queue_keys_before(next_change - 1, keys_before);
            keys_left = std::max(0, keys_left - (room - keys_before));
        }
        // A press that finds no room waits for a later tick, as a key does, and the keys typed
        // after it wait behind it.
        queue.press_waits =
            queue.slots.size() >= QUEUE_SIZE && mouse_driver::read().buttons != queue.last_buttons;
        mouse_driver::hold_buttons(queue.press_waits);
        if (queue.press_waits) return;
        sample_mouse();
    }
    queue_keys_before(next_change, keys_left);
}

// While every key is taken, a key need not wait for the tick, but only for the presses before it.
// A held key still repeats at most once a tick.
void take_keys_between_ticks() {
    if (!queue.every_key || queue.keyboard_claimed || keyboard::close_requested()) return;
    const std::uint64_t next_change = mouse_driver::next_button_change();
    const std::uint64_t last_key_change =
        queue.press_waits && next_change > 0 ? next_change - 1 : next_change;
    while (queue.slots.size() < QUEUE_SIZE) {
        const auto key = keyboard::read_key_before(last_key_change, false);
        if (!key) return;
        queue_key(*key);
    }
}

}  // namespace

std::optional<char> Event::ctrl_letter() const {
    // Ctrl makes a letter into its rank in the alphabet.
    const int rank = static_cast<unsigned char>(character());
    if (rank < 1 || rank > 'Z' - 'A' + 1) return std::nullopt;
    const auto letter = static_cast<char>('A' + rank - 1);
    return code == ctrl_key_word(letter) ? std::optional(letter) : std::nullopt;
}

void install_tick_hook(bool poll_mouse) {
    queue = {.poll_mouse = poll_mouse};
    mouse_driver::hold_buttons(false);
    set_tick_handler(on_timer_tick);
}

void remove_tick_hook() {
    set_tick_handler(nullptr);
}

Event dequeue_event() {
    if (queue.slots.empty()) {
        idle_turn();
        take_keys_between_ticks();
    }
    if (close_request_withdrawn()) flush_events();
    if (queue.slots.empty()) {
        return {.position = queue.poll_mouse ? mouse_driver::read().position : NO_POINTER};
    }
    const Event event = queue.slots.front();
    queue.slots.pop_front();
    return event;
}

void flush_events() {
    queue.slots.clear();
}

bool input_waits() {
    return !queue.slots.empty();
}

EarlierInput drop_earlier_input() {
    poll_pause();  // shows what now stands there: input from here on is meant for it
    drop_input_so_far();
    return {mouse_driver::last_press()};
}

void drop_input_so_far() {
    drop_pending_input();
    flush_events();
    queue.press_waits = false;
    // A button that is still held was pressed before.
    queue.last_buttons = mouse_driver::read().buttons;
}

bool is_fresh(const Event& event, EarlierInput& earlier) {
    if (event.type != EventType::press) return true;
    const Milliseconds now = clock_time();
    const auto doubles = [&](const PressMark& press) {
        return now - press.time < DOUBLE_CLICK_TIME &&
               std::abs(event.position.x - press.position.x) <= DOUBLE_CLICK_REACH &&
               std::abs(event.position.y - press.position.y) <= DOUBLE_CLICK_REACH;
    };
    const bool fresh = !earlier.last_press || !doubles(*earlier.last_press);
    earlier.last_press = fresh ? std::nullopt : std::optional(PressMark{now, event.position});
    return fresh;
}

KeyboardClaim::KeyboardClaim() : was_claimed_(std::exchange(queue.keyboard_claimed, true)) {}

KeyboardClaim::~KeyboardClaim() {
    queue.keyboard_claimed = was_claimed_;
}

EveryKeyTaken::EveryKeyTaken() : was_taken_(std::exchange(queue.every_key, true)) {}

EveryKeyTaken::~EveryKeyTaken() {
    queue.every_key = was_taken_;
}

KeyboardClaimLifted::KeyboardClaimLifted()
    : was_claimed_(std::exchange(queue.keyboard_claimed, false)) {}

KeyboardClaimLifted::~KeyboardClaimLifted() {
    queue.keyboard_claimed = was_claimed_;
}

}  // namespace brindolet
