#include "arithmetic/keypad/answer_line.h"

#include <array>
#include <optional>
#include <utility>

#include "arithmetic/keypad/answer_display.h"
#include "arithmetic/keypad/entry_rules.h"
#include "arithmetic/keypad/keypad.h"
#include "frame/trainer.h"
#include "toolkit/event_queue.h"
#include "toolkit/events.h"
#include "toolkit/formats.h"
#include "toolkit/help_line.h"
#include "toolkit/mouse.h"
#include "toolkit/sounds.h"
#include "toolkit/windows.h"

namespace brindolet::vask {
namespace {

constexpr Milliseconds BLINK_TIME{500};
// The characters that type a key of the keypad other than a digit: the signs that it shows, as a
// French keyboard has them, and those of a computer's.
// clang-format off
constexpr std::array<std::pair<char, KeypadToken>, 13> CHARACTER_KEYS{{
    {',', ','}, {'.', ','}, {'+', '+'}, {'-', '-'}, {'(', '('}, {')', ')'}, {'<', '<'}, {'>', '>'},
    {'x', '*'}, {'X', '*'}, {'*', '*'},
    {':', '/'}, {'/', '/'},
}};
// clang-format on

std::optional<KeypadToken> key_typed_by(char character) {
    if (is_digit(character)) return character;
    for (const auto& [typed, token] : CHARACTER_KEYS) {
        if (typed == character) return token;
    }
    return std::nullopt;
}

class LineEditor {
public:
    // For a free expression.
    LineEditor() = default;
    LineEditor(const Question& question, bool positive_answers)
        : question_(&question), blank_(blank_of(question, positive_answers)) {}

    Entry run(const Event& first_input) {
        const bool fresh = first_input.type == EventType::nothing;
        if (fresh || question_) {
            keypad_.reset_focus();
            draw();
        }
        // Whatever came before the question stood, such as a second Enter for the praise, is not
        // an answer to it; nor is the end of a double click that put the blame away.
        earlier_ = input_before_entry(first_input, question_ != nullptr);
        handle(first_input);
        while (!end_) take_turn();
        if (question_) draw();
        return {line_, *end_};
    }

private:
    void take_turn() {
        // A fresh record, so that nothing is drained: a quick pupil must not lose a digit.
        Event event;
        if (!program_hooks().poll_exercise_timer() ||
            get_exercise_event(event, question_ != nullptr) == ReadResult::timed_out) {
            finish(EntryEnd::timed_out);
            return;
        }
        if (is_fresh(event, earlier_)) handle(event);
        keypad_.end_flash_when_due();
        if (question_ && clock_time() - last_blink_ > BLINK_TIME) blink();
    }

    void handle(const Event& event) {
        switch (event.type) {
            case EventType::key: handle_key(event); break;
            case EventType::press: handle_press(event.position); break;
            case EventType::command: handle_command(event.command); break;
            case EventType::cancelled: cancel(); break;
            default: break;
        }
    }

    void handle_key(const Event& event) {
        click_sound(KEY_CLICK_HERTZ);
        switch (event.key()) {
            case Key::escape: cancel(); break;
            case Key::enter: press_focused_key(); break;
            case Key::backspace:
            case Key::del: delete_last(); break;
            case Key::home: keypad_.set_focus('+'); break;
            case Key::end: keypad_.set_focus(OK_TOKEN); break;
            case Key::left: keypad_.move_focus(0, -1); break;
            case Key::right: keypad_.move_focus(0, 1); break;
            case Key::up: keypad_.move_focus(-1, 0); break;
            case Key::down: keypad_.move_focus(1, 0); break;
            default: handle_character(event.character());
        }
    }

    void handle_character(char character) {
        if (character == ' ' || character == '=') {
            press_key(OK_TOKEN);
        } else if (const auto token = key_typed_by(character)) {
            type_key(*token);
        }
    }

    // Typed or clicked, a key leaves the focus on what the pupil is likely to press next: after a
    // digit, or a sign that is the whole answer, Enter must validate rather than type it again.
    void type_key(KeypadToken token) {
        const bool may_be_last = is_digit(token) || token == ',' || token == ')' ||
                                 (blank_ && blank_->kind == QuestionKind::operation_sign);
        may_be_last ? type_and_offer_ok(token) : press_key(token);
    }

    void handle_press(Point pointer) {
        const auto token = keypad_key_at(pointer);
        if (!token) return;
        if (*token != DEL_TOKEN) return type_key(*token);
        // Also on an empty line, where it wipes the last expression off the display.
        keypad_.flash(DEL_TOKEN);
        apply(DEL_TOKEN);
    }

    void handle_command(Command command) {
        run_menu_command(command);
        if (command == Command::end_exercise) return finish(EntryEnd::abandoned);
        // A look at the results or at the About box costs no try: the answer goes on as it was.
        set_mouse_shape(PointerShape::hand);
        show_help_line(EXERCISE_HELP);
        keypad_.light_focus();
        draw();
    }

    void press_key(KeypadToken token) {
        keypad_.set_focus(token);
        apply(token);
    }

    // The key that an entry starts on is nobody's choice, and Enter only shows it.
    void press_focused_key() {
        if (!keypad_.focus_chosen()) return keypad_.light_focus();
        if (keypad_.focus() != DEL_TOKEN || !line_.empty()) press_key(keypad_.focus());
    }

    void type_and_offer_ok(KeypadToken token) {
        keypad_.set_focus(OK_TOKEN);
        keypad_.flash(token);
        apply(token);
    }

    void delete_last() {
        if (line_.empty()) return;
        keypad_.flash(DEL_TOKEN);
        apply(DEL_TOKEN);
    }

    void apply(KeypadToken token) {
        const KeyEffect effect = apply_entry_token(blank_, line_, token);
        // A refused key leaves the previous expression on show; DEL wipes it.
        const bool redraw = effect.line != line_ || token == DEL_TOKEN;
        line_ = effect.line;
        if (effect.ends_entry) finish(EntryEnd::validated);
        if (redraw) draw();
        if (!effect.complaint.empty()) message_box(effect.complaint);
    }

    void finish(EntryEnd end) {
        end_ = end;
        keypad_.put_out_lights();
    }

    void cancel() {
        finish(EntryEnd::abandoned);
        keypad_.reset_focus();
    }

    void blink() {
        last_blink_ = clock_time();
        cursor_ = cursor_ == Cursor::on_notebook ? Cursor::on_calculator : Cursor::on_notebook;
        draw();
    }

    void draw() const {
        if (!question_) return draw_free_expression(line_);
        const bool takes_more = !end_ && line_.length() < blank_room(*question_);
        draw_answer_line(*question_, line_, takes_more ? cursor_ : Cursor::none);
    }

    const Question* question_ = nullptr;
    std::optional<Blank> blank_;
    Text line_;
    Keypad keypad_;
    Cursor cursor_ = Cursor::on_calculator;
    Milliseconds last_blink_ = clock_time();
    std::optional<EntryEnd> end_;
    EarlierInput earlier_;
};

}  // namespace

Entry edit_answer_line(const Question& question, bool positive_answers, const Event& first_input) {
    return LineEditor(question, positive_answers).run(first_input);
}

Entry edit_free_expression(const Event& first_input) {
    return LineEditor().run(first_input);
}

}  // namespace brindolet::vask
