// A pupil at the arithmetic trainer, who reads the screen and answers by keyboard or by mouse.
#pragma once

#include <string>

#include "arithmetic/questions/evaluator.h"
#include "arithmetic/screen_layout.h"
#include "arithmetic/trainer.h"
#include "support/session.h"

namespace brindolet::vask {

enum class Hands { keyboard, mouse };

inline PixelRect key_rect(KeypadToken token) {
    for (int row = 0; row < KEYPAD_ROWS; ++row) {
        for (int column = 0; column < KEYPAD_COLUMNS; ++column) {
            if (KEYPAD_LAYOUT[row][column] == token) return keypad_key_rect(row, column);
        }
    }
    ADD_FAILURE() << "no key for " << token;
    return {};
}

// The line of the notebook, with "|" for each character still to be typed: "7*8=||".
inline Text question_line() {
    return test::stroked_text(LAYOUT.question_line);
}

// Finds what goes in the blank. A missing term must be a whole number below 1000.
inline Text solve(const Text& line) {
    const std::size_t first = line.bytes().find('|');
    const Text before = line.first(static_cast<int>(first));
    const Text after = line.from(static_cast<int>(line.bytes().rfind('|')) + 1);
    const auto value = [](const Text& text) { return evaluate_expression(text).value; };
    if (after.empty()) return value(before).value().text();
    if (!after.contains("=")) {
        return value(before) < value(after) ? "<" : value(before) > value(after) ? ">" : "=";
    }

    const auto wanted = value(after.from(static_cast<int>(after.bytes().find('=')) + 1));
    if (!before.empty() && std::isdigit(before[before.length() - 1])) {
        for (const char* sign : {"+", "-", "*", "/"}) {
            if (value(before + sign + after) == wanted) return sign;
        }
    }
    for (int term = 0; term < 1000; ++term) {
        if (value(before + std::to_string(term) + after) == wanted) return std::to_string(term);
    }
    ADD_FAILURE() << "cannot solve " << line;
    return {};
}

// Starts the trainer on the desk of the program folder, and goes past the title picture.
class Pupil : public test::Session {
public:
    explicit Pupil(Hands hands = Hands::keyboard)
        : Session([] { run_trainer(make_trainer()); }), hands_(hands) {
        go_on();
    }

    void start_exercise(const Text& name) {
        press_ctrl('D');
        type(name);
        press(Key::enter);
    }

    // Closes whatever waits for a key or a click.
    void go_on() { hands_ == Hands::mouse ? click({20, 200}) : press(Key::enter); }

    // Types and validates.
    void answer(const Text& text) {
        const bool validates_itself = text == "<" || text == ">" || text == "=";
        if (hands_ == Hands::keyboard) {
            type(text);
            if (!validates_itself) press(Key::enter);
            return;
        }
        for (const char key : text) click(key_rect(key == '=' ? OK_TOKEN : key).centre());
        if (!validates_itself) click(key_rect(OK_TOKEN).centre());
    }

    // Both also close the remark that follows, and give the question. The wrong answer is for
    // questions that ask for a result other than 0.
    Text answer_right() { return answer_and_go_on(solve(question_line())); }
    Text answer_wrong() { return answer_and_go_on("0"); }

private:
    Text answer_and_go_on(const Text& text) {
        Text question = question_line();
        answer(text);
        go_on();
        return question;
    }

    Hands hands_;
};

}  // namespace brindolet::vask
