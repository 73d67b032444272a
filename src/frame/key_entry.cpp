#include "frame/key_entry.h"

#include <utility>

#include "frame/exercise.h"
#include "frame/trainer.h"
#include "platform/machine.h"
#include "platform/mouse_driver.h"
#include "toolkit/events.h"
#include "toolkit/help_line.h"
#include "toolkit/mouse.h"
#include "toolkit/sounds.h"

namespace brindolet {
namespace {

// Long enough to be seen, and shorter than a tick, so that typing never has to wait for it.
constexpr Milliseconds KEY_FLASH{40};

class KeyEntry {
public:
    KeyEntry(const KeyLayout& keys, const KeyAnswer& answer, EntryMode mode)
        : keys_(keys), answer_(answer), mode_(mode) {}

    EntryEnd run(const Event& first) {
        const EveryKeyTaken burst;
        // Lit even when the first event adds nothing, such as a click beside the keys that put
        // the blame away; a key that the first event reaches takes the light from it.
        keys_.light_key(lit_, true);
        start_with(first);
        while (!end_) take_turn();
        answer_.show();
        keys_.light_key(lit_, false);
        return *end_;
    }

private:
    bool timed() const { return mode_ == EntryMode::timed; }

    // Whatever came before the question stood, such as a second Enter for the praise, is not an
    // answer to it; nor is the end of a double click whose first click only put a message away.
    void start_with(const Event& first) {
        if (first.type == EventType::nothing) {
            if (timed()) earlier_ = drop_earlier_input();
            return;
        }
        if (first.type == EventType::press) {
            const std::optional<int> key = keys_.key_at(first.position);
            if (!key || *key == keys_.validate_key) {
                earlier_.last_press =
                    mouse_driver::last_press().value_or(PressMark{clock_time(), first.position});
                return;
            }
        }
        handle(first);
    }

    void take_turn() {
        if (timed() && answer_.time_is_up()) return finish(EntryEnd::timed_out);
        // A fresh record, so that the reader drops nothing that a quick pupil typed ahead.
        Event event;
        if (get_exercise_event(event, timed()) == ReadResult::timed_out) {
            return finish(EntryEnd::timed_out);
        }
        // A typed key between two clicks ends any double click.
        if (event.type == EventType::key) earlier_ = {};
        if (is_fresh(event, earlier_)) handle(event);
        if (!end_) idle();
    }

    // The keys that wait are taken before anything is drawn.
    void idle() const {
        if (input_waits()) return;
        answer_.show();
        answer_.idle();
    }

    void handle(const Event& event) {
        switch (event.type) {
            case EventType::key: on_key(event); break;
            case EventType::press: on_press(event.position); break;
            case EventType::command: on_command(event.command); break;
            case EventType::cancelled: finish(EntryEnd::abandoned); break;
            default: break;
        }
    }

    void on_key(const Event& event) {
        click_sound(KEY_CLICK_HERTZ);
        switch (event.key()) {
            case Key::enter: on_enter(); break;
            case Key::backspace:
            case Key::del: on_erase_key(); break;
            case Key::escape:
                answer_.drop_letters();
                finish(EntryEnd::abandoned);
                break;
            case Key::home:
                answer_.drop_letters();
                choose(keys_.home_key);
                break;
            case Key::end:
                end_letters();
                choose(keys_.validate_key);
                break;
            case Key::left:
            case Key::right:
            case Key::up:
            case Key::down:
                answer_.drop_letters();
                choose(keys_.neighbour(lit_, event.key()));
                break;
            default: on_character(event.character());
        }
    }

    void on_character(char character) {
        if (character == ' ') return on_space();
        if (character == '\0') return;
        const std::optional<KeyStroke> stroke = answer_.type(character, lit_);
        if (stroke && strike(*stroke)) chosen_ = false;
    }

    // What the pupil chose with the arrows, Enter presses; otherwise it means the answer, and
    // never writes a key of its own.
    void on_enter() {
        if (chosen_) return press_chosen(keys_.validate_key);
        end_letters();
        if (end_ || answer_.empty()) return;
        if (answer_.ends_open()) return flash(keys_.validate_key);
        validate_leaving_light_on(lit_);
    }

    // A blank first ends the letters that wait.
    void on_space() {
        if (end_letters()) return;
        switch (keys_.space) {
            case SpaceKey::validates:
                move_light(keys_.validate_key);
                validate_leaving_light_on(keys_.validate_key);
                return;
            case SpaceKey::presses_chosen_key:
                if (chosen_ && writes(lit_)) press_chosen(std::nullopt);
                return;
            case SpaceKey::does_nothing: return;
        }
    }

    void on_erase_key() {
        if (strike({.lit = lit_, .pressed = {keys_.erase_key}, .flashed = keys_.erase_key})) {
            chosen_ = false;
        }
    }

    // A click that changes nothing leaves the key chosen with the arrows as it was.
    void on_press(Point pointer) {
        const std::optional<int> key = keys_.key_at(pointer);
        if (!key) return;
        // The letters that wait are what the erase key takes first; any other key ends them.
        if (*key != keys_.erase_key) end_letters();
        if (end_) return;
        if (strike(stroke_of_click(*key))) chosen_ = false;
    }

    KeyStroke stroke_of_click(int key) const {
        if (writes(key)) return answer_.click(key);
        return {.lit = key, .pressed = {key}};
    }

    void validate_leaving_light_on(int lit) {
        strike({.lit = lit, .pressed = {keys_.validate_key}, .flashed = keys_.validate_key});
    }

    // As a click on the chosen key, but the light stays where the pupil put it.
    void press_chosen(std::optional<int> flashed) {
        KeyStroke stroke = stroke_of_click(lit_);
        stroke.lit = lit_;
        stroke.flashed = flashed;
        strike(stroke);
    }

    void on_command(Command command) {
        if (command == Command::end_exercise) return finish(EntryEnd::abandoned);
        run_menu_command(command);
        // A look at the results or at the About box costs no try: the answer goes on as it was.
        if (timed()) {
            set_mouse_shape(PointerShape::hand);
            show_help_line(EXERCISE_HELP);
        }
        answer_.redraw();
        keys_.light_key(lit_, true);
    }

    // True when letters waited.
    bool end_letters() {
        const std::optional<KeyStroke> stroke = answer_.end_letters(lit_);
        if (stroke) strike(*stroke);
        return stroke.has_value();
    }

    // False when every key of the stroke was refused: then nothing changes, not even the light.
    bool strike(const KeyStroke& stroke) {
        bool taken = stroke.pressed.empty();
        for (const int key : stroke.pressed) {
            if (!end_ && act(key)) taken = true;
        }
        if (!taken) return false;
        move_light(stroke.lit);
        if (stroke.flashed) flash(*stroke.flashed);
        return true;
    }

    bool writes(int key) const { return key != keys_.erase_key && key != keys_.validate_key; }

    // Does what `key` stands for; false when it is refused.
    bool act(int key) {
        if (key == keys_.validate_key) {
            if (!answer_.accept()) return false;
            finish(EntryEnd::validated);
            return true;
        }
        // The letters that wait for the next one are what was typed last.
        if (key == keys_.erase_key) return answer_.drop_letters() || answer_.erase();
        const Written written = answer_.write(key);
        if (written == Written::ends_answer) finish(EntryEnd::validated);
        return written != Written::refused;
    }

    // Only once no key waits: the flash would hold up the keys that do.
    void flash(int key) const {
        if (input_waits()) return;
        answer_.show();
        keys_.light_key(key, true);
        delay(KEY_FLASH);
        if (key != lit_ || end_) keys_.light_key(key, false);
    }

    void move_light(int key) {
        if (key != lit_) keys_.light_key(std::exchange(lit_, key), false);
        keys_.light_key(lit_, true);
    }

    void choose(int key) {
        move_light(key);
        chosen_ = true;
    }

    void finish(EntryEnd end) {
        if (!end_) end_ = end;
    }

    const KeyLayout& keys_;
    const KeyAnswer& answer_;
    EntryMode mode_;
    int lit_ = keys_.first_key;
    bool chosen_ = false;  // the pupil moved the light with the arrows, Home or End
    EarlierInput earlier_;
    std::optional<EntryEnd> end_;
};

}  // namespace

GridPlace grid_neighbour(GridPlace place, GridPlace size, Key arrow) {
    if (arrow == Key::up) place.row += size.row - 1;
    if (arrow == Key::down) ++place.row;
    if (arrow == Key::left) place.column += size.column - 1;
    if (arrow == Key::right) ++place.column;
    return {place.row % size.row, place.column % size.column};
}

EntryEnd run_key_entry(const KeyLayout& keys, const KeyAnswer& answer, EntryMode mode,
                       const Event& first) {
    return KeyEntry(keys, answer, mode).run(first);
}

}  // namespace brindolet
