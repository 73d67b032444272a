#include "toolkit/events.h"

#include "platform/keyboard.h"
#include "toolkit/help_line.h"
#include "toolkit/menu_bar.h"
#include "toolkit/menu_loops.h"
#include "toolkit/menu_presets.h"
#include "toolkit/mouse.h"

namespace brindolet {
namespace {

constexpr int TAKES_BEFORE_HINT = 500'000;

void drain_and_take(Event& event) {
    if (event.type != EventType::nothing) flush_events();
    event = dequeue_event();
}

// While the window is closing, a pointer left on the bar must not reopen what Esc has just closed.
bool asks_for_menus(const Event& event) {
    return !keyboard::close_requested() && (is_event_on_menu_bar(event) || event.key() == Key::f10);
}

ReadResult with_shortcuts(Event& event) {
    apply_menu_shortcut(event);
    return event.type == EventType::nothing ? ReadResult::nothing : ReadResult::event;
}

}  // namespace

ReadResult get_event(Event& event) {
    drain_and_take(event);
    return asks_for_menus(event) ? navigate_menu_with_keys(event) : with_shortcuts(event);
}

ReadResult get_exercise_event(Event& event, bool allow_menu) {
    drain_and_take(event);
    if (!asks_for_menus(event)) return with_shortcuts(event);

    if (!allow_menu) {
        set_menus_idle();
        enable_results_items();
        event.type = EventType::cancelled;
        return ReadResult::event;
    }
    const ReadResult result = navigate_menu_with_keys(event);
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
    flush_events();
    for (long takes = 1;; ++takes) {
        const Event event = dequeue_event();
        if (event.type != EventType::nothing || is_event_on_menu_bar(event)) return event;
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
