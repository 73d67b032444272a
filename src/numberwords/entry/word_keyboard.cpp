#include "numberwords/entry/word_keyboard.h"

#include <array>
#include <cctype>
#include <utility>
#include <vector>

#include "numberwords/entry/answer_time.h"
#include "numberwords/entry/word_display.h"
#include "numberwords/screen_layout.h"
#include "toolkit/port.h"

namespace brindolet::tolba {
namespace {

constexpr int KEY_COUNT = KEYBOARD_WORDS.size();

// One line for each row of keys.
// clang-format off
constexpr std::array<int, KEY_COUNT> KEY_ABOVE{
    25, 26, 26, 26, 27, 27, 27, 28,
    0, 1, 2, 3, 4, 5, 7,
    8, 10, 11, 12, 13, 14,
    15, 16, 18, 19,
    21, 22, 24, 20,
};
constexpr std::array<int, KEY_COUNT> KEY_BELOW{
    8, 9, 10, 11, 12, 13, 13, 14,
    15, 16, 16, 17, 18, 19, 20,
    21, 22, 22, 23, 24, 28,
    25, 26, 27, 27,
    0, 2, 5, 7,
};
// clang-format on

int keyboard_neighbour(int key, Key arrow) {
    if (arrow == Key::up) return KEY_ABOVE[key];
    if (arrow == Key::down) return KEY_BELOW[key];
    return (key + (arrow == Key::right ? 1 : KEY_COUNT - 1)) % KEY_COUNT;
}

Colour lit_colour(int key) {
    if (key == KEYBOARD_ERASE) return Colour::light_green;
    return key == KEYBOARD_VALIDATE ? Colour::light_red : Colour::light_blue;
}

void light_keyboard_key(int key, bool lit) {
    const PixelRect rect = keyboard_key_rect(key);
    const Point seed = key == KEYBOARD_VALIDATE ? rect.top_left() + Point{40, 60}
                                                : Point{rect.right - 2, rect.bottom - 2};
    recolour_key(rect, seed, lit ? lit_colour(key) : keyboard_key_colour(key));
}

// The words typed so far, laid out once each time they change, and drawn once no key waits.
struct TypedWords {
    WordList& words;
    Slate slate;
    bool drawn = true;

    void change_to(WordList changed, Slate laid_out) {
        words = std::move(changed);
        slate = std::move(laid_out);
        drawn = false;
    }

    void show() {
        if (!std::exchange(drawn, true)) draw_slate(slate);
    }
};

// A word that the slate refuses, or a link where none may stand, changes nothing.
Written place_typed_word(TypedWords& typed, int key) {
    std::optional<WordList> longer = add_keyboard_word(typed.words, KEYBOARD_WORDS[key].label);
    if (!longer) return Written::refused;
    Slate slate = lay_out_slate(*longer);
    if (slate.words.size() != longer->size()) return Written::refused;
    typed.change_to(std::move(*longer), std::move(slate));
    return Written::written;
}

// The link after the word goes with it; the one before it stays.
void erase_last_word(TypedWords& typed) {
    WordList shorter = typed.words;
    shorter.pop_back();
    Slate slate = lay_out_slate(shorter);
    typed.change_to(std::move(shorter), std::move(slate));
}

Text followed_by(Text letters, char letter) {
    letters += letter;
    return letters;
}

// A letter that goes on with the spelling of the word just typed belongs to that word.
bool carries_on(const Typing& before, char letter) {
    if (before.spelt.empty()) return false;
    return spelling_with_plural(KEYBOARD_WORDS[before.lit].label)
        .starts_with(followed_by(before.spelt, letter));
}

std::optional<int> key_of(const Text& label) {
    for (int key = 0; key < KEYBOARD_ERASE; ++key) {
        if (label == KEYBOARD_WORDS[key].label) return key;
    }
    return std::nullopt;
}

std::vector<int> keys_beginning(const Text& letters) {
    std::vector<int> keys;
    for (int key = 0; key < KEYBOARD_ERASE; ++key) {
        if (Text(KEYBOARD_WORDS[key].label).starts_with(letters)) keys.push_back(key);
    }
    return keys;
}

// Whether the letters typed of the word last written are the whole word, or it and its plural s.
bool typed_in_full(const Typing& before) {
    const Text label = KEYBOARD_WORDS[before.lit].label;
    return before.spelt == label || before.spelt == followed_by(label, 's');
}

// What a child's fingers add to a word typed in full, "et" included: a plural, where it takes none
// or has it already, or its last letter once more. After a hyphen, a letter begins a word.
bool is_slip_after(const Typing& before, char letter) {
    if (before.spelt.empty() || before.spelt == "-") return false;
    if (!typed_in_full(before)) return false;
    return letter == 's' || letter == 'x' || letter == before.spelt[before.spelt.length() - 1];
}

// The letters of a word that has not been written yet.
Typing type_prefix(const Text& prefix, int lit, bool must_wait) {
    const std::vector<int> matches = keys_beginning(prefix);
    if (matches.empty()) return {.lit = lit, .after_slip = true};
    const int first = matches.front();
    if (matches.size() > 1 || must_wait) {
        return {.lit = first,
                .flashed = KEYBOARD_VALIDATE,
                .prefix = prefix,
                .doubt = must_wait ? Doubt::after_slip : Doubt::none};
    }
    return {.lit = first, .pressed = {first}, .flashed = KEYBOARD_VALIDATE, .spelt = prefix};
}

// The first letter of a word.
Typing start_word(const Typing& before, char letter) {
    const Text prefix = followed_by("", letter);
    if (is_slip_after(before, letter)) {
        return {.lit = before.lit, .prefix = prefix, .doubt = Doubt::after_word};
    }
    return type_prefix(prefix, before.lit, before.after_slip);
}

// Writes `word`, whose letters waited, and types the letter after it.
Typing write_then_type(int word, const Text& letters, char letter) {
    Typing typing = start_word({.lit = word, .spelt = letters}, letter);
    typing.pressed.insert(typing.pressed.begin(), word);
    typing.flashed = KEYBOARD_VALIDATE;
    return typing;
}

// Letters that wait, and one after them that begins no word with them.
Typing end_prefix_at(const Typing& before, char letter) {
    switch (before.doubt) {
        case Doubt::none:
            // The word that waited is the pupil's; what follows it is typed after it.
            if (const std::optional<int> word = key_of(before.prefix)) {
                return write_then_type(*word, before.prefix, letter);
            }
            break;
        case Doubt::after_word: {
            // The letter alone was the only first letter of a word, and typed for it.
            const std::vector<int> matches = keys_beginning(before.prefix);
            if (matches.size() == 1) return write_then_type(matches.front(), before.prefix, letter);
            // A slip is dropped alone.
            return start_word({.lit = before.lit, .after_slip = true}, letter);
        }
        case Doubt::after_slip: break;
    }
    return {.lit = before.lit, .after_slip = true};
}

Typing extend_prefix(const Typing& before, char letter) {
    const Text prefix = followed_by(before.prefix, letter);
    if (!keys_beginning(prefix).empty()) return type_prefix(prefix, before.lit, false);
    return end_prefix_at(before, letter);
}

// Letters that wait write the word that they spell, such as "cinq", or else the lit word that they
// begin; a slip writes nothing.
Typing end_waiting_letters(const Typing& before) {
    if (before.prefix.empty() || before.doubt != Doubt::none) return {.lit = before.lit};
    const int word = key_of(before.prefix).value_or(before.lit);
    return {.lit = word, .pressed = {word}, .flashed = KEYBOARD_VALIDATE};
}

// Ends the letters as a blank does, and adds "-".
Typing type_hyphen(const Typing& before) {
    Typing typing = end_waiting_letters(before);
    typing.lit = *key_of("-");
    typing.pressed.push_back(typing.lit);
    typing.flashed = KEYBOARD_VALIDATE;
    typing.spelt = "-";
    return typing;
}

KeyStroke stroke_of(const Typing& typing) {
    return {.lit = typing.lit, .pressed = typing.pressed, .flashed = typing.flashed};
}

const KeyLayout WORD_KEYBOARD{
    .first_key = 0,
    .home_key = 0,
    .erase_key = KEYBOARD_ERASE,
    .validate_key = KEYBOARD_VALIDATE,
    .key_at = [](Point pointer) -> std::optional<int> {
        for (int key = 0; key < KEY_COUNT; ++key) {
            if (point_in_rect(pointer, keyboard_key_rect(key))) return key;
        }
        return std::nullopt;
    },
    .light_key = light_keyboard_key,
    .neighbour = keyboard_neighbour,
};

}  // namespace

Typing type_on_word_keyboard(const Typing& before, char character) {
    if (character == ' ') return end_waiting_letters(before);
    if (character == '-') return type_hyphen(before);
    const char letter = lower_case(character);
    if (!before.prefix.empty()) return extend_prefix(before, letter);
    if (carries_on(before, letter)) {
        return {.lit = before.lit, .spelt = followed_by(before.spelt, letter)};
    }
    // The plural s that the keyboard writes by itself may have begun the next word.
    const Text after_plural = followed_by("s", letter);
    const Text label = KEYBOARD_WORDS[before.lit].label;
    if (before.spelt == followed_by(label, 's') && !keys_beginning(after_plural).empty()) {
        return type_prefix(after_plural, before.lit, false);
    }
    return start_word(before, letter);
}

EntryEnd run_word_keyboard_entry(EntryMode mode, WordList& words, const Event& first) {
    TypedWords typed{words};
    Typing typing;  // what the last character left
    // Takes what typing left, with the key that is lit now, unless the letters go on with a word
    // that they spelt: that word is theirs even where the slate refused it.
    const auto go_on = [&typing](int lit, char character) {
        Typing before = std::exchange(typing, {});
        if (before.spelt.empty()) before.lit = lit;
        typing = type_on_word_keyboard(before, character);
        return stroke_of(typing);
    };
    const KeyAnswer answer{
        .empty = [&] { return words.empty(); },
        .write = [&](int key) { return place_typed_word(typed, key); },
        .erase =
            [&] {
                if (words.empty()) return false;
                erase_last_word(typed);
                return true;
            },
        .accept = [&] { return !words.empty(); },
        // No number ends with a link.
        .ends_open = [&] { return !words.empty() && words.back().link != WordLink::none; },
        // Only letters and the hyphen type on it.
        .type = [&](char character, int lit) -> std::optional<KeyStroke> {
            if (std::isalpha(static_cast<unsigned char>(character)) == 0 && character != '-') {
                return std::nullopt;
            }
            return go_on(lit, character);
        },
        .click =
            [](int key) {
                return KeyStroke{.lit = key, .pressed = {key}, .flashed = KEYBOARD_VALIDATE};
            },
        .end_letters = [&](int lit) -> std::optional<KeyStroke> {
            if (typing.prefix.empty()) {
                typing = {};
                return std::nullopt;
            }
            return go_on(lit, ' ');
        },
        .drop_letters = [&] { return !std::exchange(typing, {}).prefix.empty(); },
        .show = [&] { typed.show(); },
        .time_is_up = answer_time_is_up,
    };
    return run_key_entry(WORD_KEYBOARD, answer, mode, first);
}

}  // namespace brindolet::tolba
