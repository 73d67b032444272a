#include "arithmetic/keypad/answer_line.h"

#include <array>
#include <optional>
#include <utility>

#include "arithmetic/keypad/answer_display.h"
#include "arithmetic/keypad/entry_rules.h"
#include "arithmetic/keypad/keypad.h"
#include "platform/machine.h"
#include "toolkit/formats.h"
#include "toolkit/program.h"
#include "toolkit/windows.h"

namespace brindolet::vask {
namespace {

constexpr Milliseconds BLINK_TIME{500};
// The characters that type a key of the keypad other than a digit: the signs that it shows, as a
// French keyboard has them, and those of a computer's. "=" validates, as OK does.
// clang-format off
constexpr std::array<std::pair<char, KeypadToken>, 14> CHARACTER_KEYS{{
    {',', ','}, {'.', ','}, {'+', '+'}, {'-', '-'}, {'(', '('}, {')', ')'}, {'<', '<'}, {'>', '>'},
    {'x', '*'}, {'X', '*'}, {'*', '*'},
    {':', '/'}, {'/', '/'},
    {'=', OK_TOKEN},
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
        // A free expression started by a key leaves the last one on show until the line changes.
        shows_last_line_ = !question_ && first_input.type != EventType::nothing;
        if (!shows_last_line_) draw();
        const KeyAnswer answer{
            .empty = [this] { return line_.empty(); },
            .write = [this](int key) { return apply(token_of(key)); },
            .erase = [this] { return erase(); },
            .accept = [this] { return apply(OK_TOKEN) == Written::ends_answer; },
            .type = [this](char character, int) -> std::optional<KeyStroke> {
                const std::optional<KeypadToken> token = key_typed_by(character);
                if (!token) return std::nullopt;
                return stroke_of(*token);
            },
            .click = [this](int key) { return stroke_of(token_of(key)); },
            .idle = [this] { blink_when_due(); },
            .redraw = [this] { draw(); },
            .time_is_up = [] { return !program_hooks().poll_exercise_timer(); },
        };
        end_ = run_key_entry(CALCULATOR_KEYS, answer,
                             question_ ? EntryMode::timed : EntryMode::free, first_input);
        if (question_) draw();
        return {line_, *end_};
    }

private:
    // Typed or clicked, a key leaves the light on what the pupil is likely to press next: after a
    // digit, or a sign that is the whole answer, Enter must validate rather than type it again.
    KeyStroke stroke_of(KeypadToken token) const {
        const int key = key_number(token);
        const bool may_be_last = is_digit(token) || token == ',' || token == ')' ||
                                 (blank_ && blank_->kind == QuestionKind::operation_sign);
        if (token == OK_TOKEN || !may_be_last) return KeyStroke{.lit = key, .pressed = {key}};
        return KeyStroke{.lit = key_number(OK_TOKEN), .pressed = {key}, .flashed = key};
    }

    // A key refused without a word changes nothing, not even the light.
    Written apply(KeypadToken token) {
        const KeyEffect effect = apply_entry_token(blank_, line_, token);
        const bool changes = effect.line != line_ || effect.ends_entry;
        if (!changes && effect.complaint.empty()) return Written::refused;
        if (changes) {
            line_ = effect.line;
            shows_last_line_ = false;
            if (effect.ends_entry) end_ = EntryEnd::validated;
            draw();
        }
        if (!effect.complaint.empty()) message_box(effect.complaint);
        return effect.ends_entry ? Written::ends_answer : Written::written;
    }

    // Backspace and DEL alike: on an empty line they wipe the last expression off the display.
    bool erase() {
        if (line_.empty() && !shows_last_line_) return false;
        line_ = apply_entry_token(blank_, line_, DEL_TOKEN).line;
        shows_last_line_ = false;
        draw();
        return true;
    }

    void blink_when_due() {
        if (!question_ || clock_time() - last_blink_ <= BLINK_TIME) return;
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
    bool shows_last_line_ = false;
    Cursor cursor_ = Cursor::on_calculator;
    Milliseconds last_blink_ = clock_time();
    std::optional<EntryEnd> end_;
};

}  // namespace

Entry edit_answer_line(const Question& question, bool positive_answers, const Event& first_input) {
    return LineEditor(question, positive_answers).run(first_input);
}

Entry edit_free_expression(const Event& first_input) {
    return LineEditor().run(first_input);
}

}  // namespace brindolet::vask
