// A pupil at the number-writing trainer, who knows only what the screen shows.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>

#include "numberwords/french.h"
#include "numberwords/screen_layout.h"
#include "support/session.h"

namespace brindolet::test {

// No more of a key's word than it takes to tell it from the others: "de" for "deux", all of "cinq".
inline std::string shortest_prefix(const std::string& label) {
    std::string prefix;
    for (const char letter : label) {
        prefix += letter;
        const auto begins_so = [&](const tolba::WordKey& key) {
            return std::string_view(key.label).starts_with(prefix);
        };
        if (std::ranges::count_if(tolba::KEYBOARD_WORDS, begins_so) == 1) break;
    }
    return prefix;
}

class NumberPupil {
public:
    explicit NumberPupil(Session& session) : session_(session) {}

    // From the title picture, with a desk installed.
    void pass_title() {
        session_.wait(1s);
        session_.press(Key::enter);
        session_.wait(2s);
    }

    void choose_digits_to_words() {
        session_.press_ctrl('T');
        session_.wait(2s);
    }

    void start_exercise(const Text& name) {
        session_.press_ctrl('E');
        session_.type(name);
        session_.press(Key::enter);
    }

    // --- "Lettres en chiffres" ---

    static std::int64_t number_on_board() {
        return read_french(stroked_text(tolba::BOARD_TEXT).to_utf8());
    }

    void answer_digits(std::int64_t number) {
        session_.type(std::to_string(number));
        session_.press(Key::enter);
    }

    // --- "Chiffres en lettres" ---

    static std::int64_t number_in_notebook() {
        PixelRect question = tolba::NOTEBOOK_TEXT;
        question.right = tolba::NOTEBOOK_MESSAGE.left - 1;
        std::string digits = stroked_text(question).to_utf8();
        std::erase_if(digits, [](char character) { return character < '0' || character > '9'; });
        return digits.empty() ? 0 : std::stoll(digits);
    }

    static std::string slate() { return stroked_text(tolba::ANSWER_AREA).to_utf8(); }

    void click_key(int key) { session_.click(tolba::keyboard_key_rect(key).centre()); }

    void click_words(const std::string& words) {
        for (const std::string& label : key_labels(words)) {
            const auto* key =
                std::ranges::find(tolba::KEYBOARD_WORDS, label, &tolba::WordKey::label);
            click_key(static_cast<int>(key - tolba::KEYBOARD_WORDS.begin()));
        }
    }

    // Types no more of each word than it takes to tell it from the others, and a blank after it.
    void type_words(const std::string& words) {
        for (const std::string& label : key_labels(words)) {
            session_.type(shortest_prefix(label) + ' ');
        }
    }

    void answer_words(const std::string& words) {
        type_words(words);
        session_.press(Key::end);
        session_.press(Key::enter);
    }

private:
    Session& session_;
};

}  // namespace brindolet::test
