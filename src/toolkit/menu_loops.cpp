#include "toolkit/menu_loops.h"

#include <optional>
#include <utility>

#include "platform/keyboard.h"
#include "toolkit/help_line.h"
#include "toolkit/mouse.h"
#include "toolkit/program.h"
#include "toolkit/pull_down.h"

namespace brindolet {
namespace {

// How a turn of a loop ends it; empty when the loop goes on.
using Ending = std::optional<ReadResult>;

// The loops read the mouse themselves, so the presses that the tick queued meanwhile are stale.
ReadResult finish(std::optional<PullDown>& open, ReadResult result, Event& event) {
    const std::optional<Command> choice = open ? open->choice() : std::nullopt;
    open.reset();
    flush_events();

    event = {};
    if (result == ReadResult::cancelled) show_help_line(MAIN_HELP);
    if (result != ReadResult::event) return result;
    if (!choice) return ReadResult::nothing;
    event = {.type = EventType::command, .command = *choice};
    return ReadResult::event;
}

// A capital acts as the key whose scan code is its character code: G as Home, P as Down.
Key menu_key(KeyWord word) {
    const Key key = key_of(word);
    const char character = character_of(word);
    return character >= 'A' && character <= 'Z' ? static_cast<Key>(character << 8) : key;
}

class MenuNavigation {
public:
    // A pointer that has only come to rest on a title chooses nothing: the pupil may not even know
    // that it is there.
    MenuNavigation(int first_menu, const Event& opener)
        : pointer_(read_mouse().position), lights_first_(opener.type != EventType::nothing) {
        held_since_title_ = opener.type == EventType::press;
        open_menu(first_menu, lights_first_);
    }

    ReadResult run(Event& event) {
        Ending ending;
        while (!ending) {
            if (!program_hooks().poll_exercise_timer()) {
                return finish(open_, ReadResult::timed_out, event);
            }
            ending = handle_mouse(poll_mouse());
            if (ending) break;
            // The close button acts through Esc, which would close the menu.
            if (close_request_withdrawn()) continue;
            if (const auto key = keyboard::read_key()) ending = handle_key(*key);
        }
        const ReadResult result = finish(open_, *ending, event);
        if (handed_back_) event = *handed_back_;
        return result;
    }

private:
    void open_menu(int index, bool light_first = true) {
        const auto count = static_cast<int>(menus().size());
        open_.emplace((index + count) % count);
        if (light_first) step_selection(+1);
    }

    // To the next item that can be chosen, round the ends.
    void step_selection(int direction) {
        const int count = open_->item_count();
        int item = open_->selected().value_or(direction > 0 ? -1 : 0);
        for (int tries = 0; tries < count; ++tries) {
            item = (item + direction + count) % count;
            if (open_->can_choose(item)) return open_->select(item);
        }
    }

    void follow_pointer() {
        const std::optional<int> item = open_->find_item_at_y(pointer_);
        if (open_->can_choose(item)) open_->select(item);
        const std::optional<int> menu = find_menu_at_x(pointer_);
        if (menu && menu != open_->menu_index()) open_menu(*menu, lights_first_);
    }

    Ending click_item() {
        const std::optional<int> item = open_->find_item_at_y(pointer_);
        if (!item) return ReadResult::cancelled;
        // The highlight is still on some other item, which the click must not choose.
        if (!open_->can_choose(item)) return std::nullopt;
        open_->select(item);
        if (!open_->menu().check_marks) return ReadResult::event;
        open_->toggle_menu_checkmark();
        return std::nullopt;
    }

    Ending handle_mouse(MouseState mouse) {
        // A pointer at rest leaves the selection to the keys.
        if (mouse.position != pointer_) {
            pointer_ = mouse.position;
            follow_pointer();
        }
        if (mouse.buttons == buttons_) return std::nullopt;
        buttons_ = mouse.buttons;

        const bool dragged_from_title = std::exchange(held_since_title_, false);
        if (buttons_ == 0) {
            return dragged_from_title && open_->find_item_at_y(pointer_) ? click_item()
                                                                         : std::nullopt;
        }
        if (buttons_ == RIGHT_BUTTON) return ReadResult::cancelled;
        if (buttons_ != LEFT_BUTTON) return ReadResult::event;
        // Cancelling here would only make the menu flicker: the pointer would open it again.
        held_since_title_ = is_event_on_menu_bar({.position = pointer_});
        if (held_since_title_) return std::nullopt;
        // Beside a menu that nobody opened, the click is for what lies under it: a key of the
        // keypad, say.
        if (!lights_first_ && !open_->find_item_at_y(pointer_)) {
            handed_back_ = {.type = EventType::press, .buttons = buttons_, .position = pointer_};
            return ReadResult::nothing;
        }
        return click_item();
    }

    Ending handle_enter() {
        if (!open_->choice()) return std::nullopt;
        const std::optional<CheckMarks>& check_marks = open_->menu().check_marks;
        open_->toggle_menu_checkmark();
        if (check_marks && !check_marks->enter_closes) return std::nullopt;
        return ReadResult::event;
    }

    // While nothing is lit, the keys that do not walk the menu are not for it: the digits of an
    // answer, or the Enter that validates it. Nor are Home and End, which also move on an answer's
    // keys, and End would light "Fin d'un exercice" for the Enter after it.
    Ending handle_key(const keyboard::KeyPress& press) {
        const Key key = key_of(press.word);
        if (!open_->selected() && !is_walking_key(key)) {
            handed_back_ = {
                .type = EventType::key, .code = press.word, .shift_flags = press.shift_flags};
            return ReadResult::nothing;
        }
        return handle_menu_key(menu_key(press.word));
    }

    static bool is_walking_key(Key key) {
        switch (key) {
            case Key::escape:
            case Key::up:
            case Key::down:
            case Key::left:
            case Key::right:
            case Key::f10: return true;
            default: return false;
        }
    }

    Ending handle_menu_key(Key key) {
        const int count = open_->item_count();
        switch (key) {
            case Key::enter: return handle_enter();
            case Key::escape: return ReadResult::cancelled;
            case Key::home:
                if (count > 0) open_->select(0);
                break;
            case Key::end:
                if (count > 0) open_->select(count - 1);
                break;
            case Key::up: step_selection(-1); break;
            case Key::down: step_selection(+1); break;
            case Key::left: open_menu(open_->menu_index() - 1); break;
            case Key::right: open_menu(open_->menu_index() + 1); break;
            case Key::f10:
                if (!open_->selected()) step_selection(+1);
                break;
            default: break;
        }
        return std::nullopt;
    }

    KeyboardClaim keyboard_;
    std::optional<PullDown> open_;
    Point pointer_;
    int buttons_ = read_mouse().buttons;
    bool lights_first_;
    bool held_since_title_ = false;
    std::optional<Event> handed_back_;
};

}  // namespace

ReadResult navigate_menu_with_keys(Event& event) {
    const std::optional<int> first_menu =
        event.key() == Key::f10 ? 0 : find_menu_at_x(event.position);
    if (!first_menu || menus().empty()) {
        event = {};
        return ReadResult::nothing;
    }
    return MenuNavigation(*first_menu, event).run(event);
}

ReadResult track_menu_with_mouse(Event& event) {
    std::optional<PullDown> open;
    MouseState mouse{event.position, event.buttons};
    while (true) {
        const std::optional<int> menu = find_menu_at_x(mouse.position);
        if (menu && (!open || menu != open->menu_index())) open.emplace(*menu);
        if (open) open->select(open->find_item_at_y(mouse.position));

        if (mouse.buttons == 0) return finish(open, ReadResult::event, event);
        if (!program_hooks().poll_exercise_timer()) {
            return finish(open, ReadResult::timed_out, event);
        }
        mouse = poll_mouse();
    }
}

}  // namespace brindolet
