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
        // Lit even when the first event adds nothing, such as a click beside the keys that put
        // the blame away; a key that the first event reaches takes the light from it.
        keys_.light_key(lit_, true);
        // Whatever came before the question stood, such as a second Enter for the praise, is not
        // an answer to it; nor is the end of a double click that put the blame away.
        earlier_ = input_before_entry(event, mode_ == EntryMode::timed);
        handle(event);
        while (!end_) {
            if (mode_ == EntryMode::timed && time_is_up()) {
                end_ = EntryEnd::timed_out;
            } else {
                // A fresh record, so that the reader drops nothing that a quick pupil typed ahead.
                event = {};
                get_exercise_event(event, mode_ == EntryMode::timed);
                if (is_fresh(event, earlier_)) handle(event);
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
        const bool chosen = std::exchange(chosen_, false);
        switch (event.key()) {
            case Key::enter: on_enter(typing, chosen); break;
            case Key::backspace:
            case Key::del: erase(typing); break;
            case Key::escape: end_ = EntryEnd::abandoned; break;
            case Key::home: choose(keys_.home_key); break;
            case Key::end:
                end_letters(typing);
                choose(keys_.validate_key);
                break;
            case Key::left:
            case Key::right:
            case Key::up:
            case Key::down: choose(keys_.neighbour(lit_, event.key())); break;
            default:
                if (event.character() != '\0') on_character(typing, event.character());
        }
    }

    void on_character(Typing before, char character) {
        before.lit = lit_;
        const Typing typing = answer_.type(before, character);
        typing_ = {.prefix = typing.prefix, .spelt = typing.spelt, .typed = typing.typed};
        if (typing.flashed) move_light(typing.lit);
        for (const int key : typing.pressed) answer_.add(key);
        if (typing.flashed) flash(*typing.flashed);
    }

    // Letters that wait for the next one are ended as by a blank.
    void end_letters(const Typing& typing) {
        if (!typing.prefix.empty()) on_character(typing, ' ');
    }

    // What the pupil chose with the arrows, Enter presses; otherwise it means the answer, and
    // never writes a word of its own.
    void on_enter(const Typing& typing, bool chosen) {
        if (chosen) {
            press(lit_, keys_.validate_key);
            chosen_ = lit_ == keys_.erase_key;
            return;
        }
        end_letters(typing);
        if (answer_.ends_open()) {
            flash(keys_.validate_key);
        } else {
            press(keys_.validate_key, keys_.validate_key);
        }
    }

    // The letters that wait for the next one are what was typed last.
    void erase(const Typing& typing) {
        if (typing.prefix.empty()) {
            press(keys_.erase_key, keys_.erase_key);
        } else {
            flash(keys_.erase_key);
        }
    }

    void on_press(const Event& event) {
        for (int key = 0; key <= keys_.validate_key; ++key) {
            if (!event.is_press_in(keys_.key_rect(key))) continue;
            const Typing typing = std::exchange(typing_, {});
            if (key == keys_.erase_key && answer_.empty() && typing.prefix.empty()) return;
            chosen_ = false;
            if (key == keys_.erase_key) {
                move_light(key);
                return erase(typing);
            }
            end_letters(typing);
            typing_ = {};
            const bool adds = key < keys_.erase_key;
            move_light(adds && keys_.click_lights_validate ? keys_.validate_key : key);
            press(key, adds && keys_.click_flashes_validate ? keys_.validate_key : key);
            return;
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

    void choose(int key) {
        move_light(key);
        chosen_ = true;
    }

    const KeyLayout& keys_;
    const TypedAnswer& answer_;
    EntryMode mode_;
    int lit_ = keys_.home_key;
    Typing typing_;        // what the last character left
    bool chosen_ = false;  // the pupil has just moved the light with the arrows, Home or End
    EarlierInput earlier_;
    std::optional<EntryEnd> end_;
};

}  // namespace

EntryEnd run_key_entry(const KeyLayout& keys, const TypedAnswer& answer, EntryMode mode,
                       const Event& first) {
    return KeyEntry(keys, answer, mode).run(first);
}

}  // namespace brindolet::tolba
