#include "numberwords/entry/key_entry.h"

#include <utility>

#include "desk/desk.h"
#include "frame/exercise_clock.h"
#include "frame/trainer.h"
#include "numberwords/settings.h"
#include "platform/machine.h"
#include "toolkit/events.h"
#include "toolkit/help_line.h"
#include "toolkit/mouse.h"
#include "toolkit/sounds.h"

namespace brindolet::tolba {
namespace {

// Long enough to be seen, and shorter than a tick, so that typing never has to wait for it.
constexpr Milliseconds KEY_FLASH{40};

class KeyEntry {
public:
    KeyEntry(const KeyLayout& keys, const TypedAnswer& answer, EntryMode mode)
        : keys_(keys), answer_(answer), mode_(mode) {}

    EntryEnd run(Event event) {
        if (event.type == EventType::nothing) keys_.light_key(lit_, true);
        handle(event);
        while (!end_) {
            if (mode_ == EntryMode::timed && time_is_up()) {
                end_ = EntryEnd::timed_out;
            } else {
                // A fresh record, so that the reader drops nothing that a quick pupil typed ahead.
                event = {};
                get_exercise_event(event, mode_ == EntryMode::timed);
                handle(event);
            }
        }
        keys_.light_key(lit_, false);
        return *end_;
    }

private:
    static bool time_is_up() {
        update_clock_hands();
        return elapsed_clock_seconds() > desk().parameters.value(DELAY_SECONDS);
    }

    void handle(const Event& event) {
        switch (event.type) {
            case EventType::key: on_key(event); break;
            case EventType::press: on_press(event); break;
            case EventType::command: on_command(event.command); break;
            case EventType::cancelled: end_ = EntryEnd::abandoned; break;
            default: break;
        }
    }

    void on_key(const Event& event) {
        click_sound(KEY_CLICK_HERTZ);
        const Typing typing = std::exchange(typing_, {});
        switch (event.key()) {
            case Key::enter: press(lit_, keys_.validate_key); break;
            case Key::backspace:
            case Key::del: press(keys_.erase_key, keys_.erase_key); break;
            case Key::escape: end_ = EntryEnd::abandoned; break;
            case Key::home: move_light(keys_.home_key); break;
            case Key::end: move_light(keys_.validate_key); break;
            case Key::left:
            case Key::right:
            case Key::up:
            case Key::down: move_light(keys_.neighbour(lit_, event.key())); break;
            default:
                if (event.character() != '\0') on_character(typing, event.character());
        }
    }

    void on_character(Typing before, char character) {
        before.lit = lit_;
        const Typing typing = answer_.type(before, character);
        typing_ = {.prefix = typing.prefix, .spelt = typing.spelt, .typed = typing.typed};
        if (typing.flashed) move_light(typing.lit);
        if (typing.pressed) answer_.add(*typing.pressed);
        if (typing.flashed) flash(*typing.flashed);
    }

    void on_press(const Event& event) {
        for (int key = 0; key <= keys_.validate_key; ++key) {
            if (!event.is_press_in(keys_.key_rect(key))) continue;
            if (key == keys_.erase_key && answer_.empty()) return;
            typing_ = {};
            move_light(key);
            const bool adds = key < keys_.erase_key;
            press(key, adds && keys_.click_flashes_validate ? keys_.validate_key : key);
        }
    }

    void on_command(Command command) {
        if (command == Command::end_exercise) {
            end_ = EntryEnd::abandoned;
            return;
        }
        run_menu_command(command);
        keys_.light_key(lit_, false);
        if (mode_ == EntryMode::timed) {
            set_mouse_shape(PointerShape::hand);
            show_help_line(EXERCISE_HELP);
        }
    }

    // Does what `key` stands for, and lights the key `flashed` meanwhile.
    void press(int key, int flashed) {
        if (key == keys_.validate_key) {
            flash(flashed);
            validate();
        } else if (key != keys_.erase_key) {
            answer_.add(key);
            flash(flashed);
        } else if (!answer_.empty()) {
            answer_.erase();
            flash(flashed);
        }
    }

    void validate() {
        if (answer_.empty()) {
            move_light(keys_.home_key);
        } else {
            end_ = EntryEnd::validated;
        }
    }

    void flash(int key) const {
        keys_.light_key(key, true);
        delay(KEY_FLASH);
        if (key != lit_) keys_.light_key(key, false);
    }

    void move_light(int key) {
        if (key != lit_) keys_.light_key(std::exchange(lit_, key), false);
        keys_.light_key(lit_, true);
    }

    const KeyLayout& keys_;
    const TypedAnswer& answer_;
    EntryMode mode_;
    int lit_ = keys_.home_key;
    Typing typing_;  // what the last character left
    std::optional<EntryEnd> end_;
};

}  // namespace

EntryEnd run_key_entry(const KeyLayout& keys, const TypedAnswer& answer, EntryMode mode,
                       const Event& first) {
    return KeyEntry(keys, answer, mode).run(first);
}

}  // namespace brindolet::tolba
