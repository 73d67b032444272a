#include "numberwords/entry/word_keyboard.h"

#include <array>
#include <vector>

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

constexpr KeyLayout WORD_KEYBOARD{
    .home_key = 0,
    .erase_key = KEYBOARD_ERASE,
    .validate_key = KEYBOARD_VALIDATE,
    .click_flashes_validate = true,
    .click_lights_validate = false,
    .key_rect = keyboard_key_rect,
    .light_key = light_keyboard_key,
    .neighbour = keyboard_neighbour,
};

void place_typed_word(WordList& words, int key) {
    const std::optional<WordList> longer = add_keyboard_word(words, KEYBOARD_WORDS[key].label);
    if (!longer || !fits_on_slate(*longer)) return;
    words = *longer;
    draw_slate(words);
}

// The link after the word goes with it; the one before it stays.
void erase_last_word(WordList& words) {
    words.pop_back();
    draw_slate(words);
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

// Letters that wait write the word that they spell, such as "cinq", and are otherwise dropped:
// a stray letter must not press the key that it happened to light.
Typing end_waiting_letters(const Typing& before) {
    const std::optional<int> word = key_of(before.prefix);
    if (!word) return {.lit = before.lit, .typed = true};
    return {.lit = *word, .pressed = {*word}, .flashed = KEYBOARD_VALIDATE, .typed = true};
}

// After typed letters a blank ends the word and adds nothing; otherwise it presses the lit key.
Typing type_blank(const Typing& before) {
    if (!before.prefix.empty()) return end_waiting_letters(before);
    if (before.typed || before.lit >= KEYBOARD_ERASE) {
        return {.lit = before.lit, .typed = before.typed};
    }
    return {.lit = before.lit, .pressed = {before.lit}};
}

// Ends the letters as a blank does, and adds "-".
Typing type_hyphen(const Typing& before) {
    Typing typing = before.prefix.empty() ? Typing{} : end_waiting_letters(before);
    typing.lit = *key_of("-");
    typing.pressed.push_back(typing.lit);
    typing.flashed = KEYBOARD_VALIDATE;
    typing.spelt = "-";
    typing.typed = true;
    return typing;
}

// Right after the letters of a word, one that does not go on with it may be a slip, so even the
// only key that begins with it waits for the next letter.
bool follows_typed_word(const Typing& before) {
    return before.prefix.empty() && !before.spelt.empty() &&
           !is_link_item(KEYBOARD_WORDS[before.lit].label);
}

Typing type_prefix(const Typing& before, char letter) {
    const Text prefix = followed_by(before.prefix, letter);
    std::vector<int> matches;
    for (int key = 0; key < KEYBOARD_ERASE; ++key) {
        if (Text(KEYBOARD_WORDS[key].label).starts_with(prefix)) matches.push_back(key);
    }
    // Letters that begin no word wait all the same, to be dropped whole.
    if (matches.empty()) return {.lit = before.lit, .prefix = prefix};
    const int first = matches.front();
    if (matches.size() > 1 || follows_typed_word(before)) {
        return {.lit = first, .flashed = KEYBOARD_VALIDATE, .prefix = prefix};
    }
    return {.lit = first,
            .pressed = {first},
            .flashed = KEYBOARD_VALIDATE,
            .spelt = prefix,
            .typed = true};
}

}  // namespace

Typing type_on_word_keyboard(const Typing& before, char character) {
    if (character == ' ') return type_blank(before);
    if (character == '-') return type_hyphen(before);
    const char letter = lower_case(character);
    if (carries_on(before, letter)) {
        return {.lit = before.lit, .spelt = followed_by(before.spelt, letter), .typed = true};
    }
    return type_prefix(before, letter);
}

EntryEnd run_word_keyboard_entry(EntryMode mode, WordList& words, const Event& first) {
    const TypedAnswer answer{
        .empty = [&] { return words.empty(); },
        .add = [&](int key) { place_typed_word(words, key); },
        .erase = [&] { erase_last_word(words); },
        .type = type_on_word_keyboard,
        // No number ends with a link.
        .ends_open = [&] { return !words.empty() && words.back().link != WordLink::none; },
    };
    return run_key_entry(WORD_KEYBOARD, answer, mode, first);
}

}  // namespace brindolet::tolba
