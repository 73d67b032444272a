#include "toolkit/events.h"

#include <optional>
#include <utility>

#include "platform/keyboard.h"
#include "platform/machine.h"
#include "toolkit/help_line.h"
#include "toolkit/menu_bar.h"
#include "toolkit/menu_loops.h"
#include "toolkit/menu_presets.h"
#include "toolkit/mouse.h"

namespace brindolet {
namespace {

constexpr int TAKES_BEFORE_HINT = 500'000;

// Where the pointer was when the last menu closed. Left there, it opens none again: the keys that
// closed it, or went past it, must be able to go on to what lies under it.
std::optional<Point> pointer_after_menu;

// The shortcut that ended a free entry, for the main loop to carry out.
std::optional<Command> command_after_free_entry;

// The last press that an answer took, until a key comes after it or a wait begins: a press soon
// after it and near it is the end of its double click.
EarlierInput answer_click;

void drain_and_take(Event& event) {
    if (event.type != EventType::nothing) flush_events();
    event = dequeue_event();
}

void note_answer_input(const Event& event) {
    if (event.type == EventType::key) answer_click = {};
    if (event.type == EventType::press) answer_click = {PressMark{clock_time(), event.position}};
}

bool rests_where_a_menu_closed(const Event& event) {
    if (event.type != EventType::nothing) return false;
    if (event.position == pointer_after_menu) return true;
    pointer_after_menu.reset();
    return false;
}

// While the window is closing, a pointer left on the bar must not reopen what Esc has just closed.
bool asks_for_menus(const Event& event) {
    const bool at_rest = rests_where_a_menu_closed(event);
    if (keyboard::close_requested()) return false;
    return event.key() == Key::f10 || (is_event_on_menu_bar(event) && !at_rest);
}

ReadResult with_shortcuts(Event& event) {
    apply_menu_shortcut(event);
    return event.type == EventType::nothing ? ReadResult::nothing : ReadResult::event;
}

// The menus, and then the key or click that a menu with nothing lit handed back to the reader.
ReadResult run_menus(Event& event) {
    const ReadResult result = navigate_menu_with_keys(event);
    pointer_after_menu = read_mouse().position;
    if (event.type == EventType::key) return with_shortcuts(event);
    return event.type == EventType::press ? ReadResult::event : result;
}

// A free entry stands for the main screen, so a shortcut is taken as the main loop takes it: the
// entry ends, as for the bar, and the main loop's reader gives the command. Only "Fin d'un
// exercice", which the main loop has not, is the entry's own.
ReadResult free_entry_shortcut(Event& event) {
    set_menus_idle();
    apply_menu_shortcut(event);
    if (event.type == EventType::command) {
        command_after_free_entry = event.command;
        event.type = EventType::cancelled;
        return ReadResult::event;
    }
    set_menus_exercise_running();
    return with_shortcuts(event);
}

}  // namespace

ReadResult get_event(Event& event) {
    if (const std::optional<Command> command = std::exchange(command_after_free_entry, {})) {
        event = {.type = EventType::command, .command = *command};
        return ReadResult::event;
    }
    drain_and_take(event);
    return asks_for_menus(event) ? run_menus(event) : with_shortcuts(event);
}

ReadResult get_exercise_event(Event& event, bool allow_menu) {
    drain_and_take(event);
    note_answer_input(event);
    if (!allow_menu && event.ctrl_letter()) return free_entry_shortcut(event);
    if (!asks_for_menus(event)) return with_shortcuts(event);

    if (!allow_menu) {
        set_menus_idle();
        enable_results_items();
        event.type = EventType::cancelled;
        return ReadResult::event;
    }
    const ReadResult result = run_menus(event);
    if (result != ReadResult::event) event = {};
    return result == ReadResult::cancelled ? ReadResult::nothing : result;
}

ReadResult get_event_mouse_menu(Event& event) {
    drain_and_take(event);
    if (event.type == EventType::press && is_event_on_menu_bar(event)) {
        return track_menu_with_mouse(event);
    }
    return with_shortcuts(event);
}

ReadResult get_event_shortcuts(Event& event) {
    event = dequeue_event();
    return with_shortcuts(event);
}

Event wait_enter_or_click() {
    EarlierInput earlier = std::exchange(answer_click, {});
    drop_input_so_far();
    for (long takes = 1;; ++takes) {
        const Event event = dequeue_event();
        if (event.type != EventType::nothing && is_fresh(event, earlier)) return event;
        if (takes == TAKES_BEFORE_HINT) {
            show_help_line("Tapez sur ENTREE ou cliquez avec la souris");
        }
    }
}

void start_input_hook() {
    install_tick_hook(mouse_present());
}

void stop_input_hook() {
    remove_tick_hook();
}

}  // namespace brindolet
