/*
 * Describes the calculator's keys and the number being typed to the shared key entry, which runs
 * the dialogue. One fixed record tells where the keys lie, how they light and which are
 * neighbours; the other, made for each call, works on the caller's digits by reference. An
 * accepted change to the digits redraws the display at once, in the plain colour. Digit keys are
 * numbered by their value, so one number serves as key and as digit.
 */
#include "numberwords/entry/digit_keypad.h"

#include "numberwords/entry/answer_time.h"
#include "numberwords/entry/digit_display.h"
#include "numberwords/screen_layout.h"
#include "toolkit/formats.h"
#include "toolkit/port.h"

namespace brindolet::tolba {
namespace {

GridPlace place_of(int key) {
    // Counts row by row through the table. The search has no end of its own, so the key must be in
    // the table.
    int index = 0;
    while (KEYPAD_KEYS[index / KEYPAD_COLUMNS][index % KEYPAD_COLUMNS] != key) ++index;
    return {index / KEYPAD_COLUMNS, index % KEYPAD_COLUMNS};
}

PixelRect rect_of(int key) {
    const auto [row, column] = place_of(key);
    return keypad_key_rect(row, column);
}

void light_keypad_key(int key, bool lit) {
    const PixelRect rect = rect_of(key);
    recolour_key(rect, rect.top_left() + Point{4, 4},
                 lit ? Colour::light_green : keypad_key_colour(key));
}

int keypad_neighbour(int key, Key arrow) {
    const auto [row, column] = grid_neighbour(place_of(key), {KEYPAD_ROWS, KEYPAD_COLUMNS}, arrow);
    return KEYPAD_KEYS[row][column];
}

bool has_room(const Text& digits) {
    return digits.length() < MAX_ANSWER_DIGITS;
}

// The eleventh digit is refused, however it comes, and changes nothing.
Written append_digit(Text& digits, int key) {
    if (!has_room(digits)) return Written::refused;
    digits += static_cast<char>('0' + key);
    draw_digit_classes(DisplayState::plain, digits);
    return Written::written;
}

void remove_last_digit(Text& digits) {
    // Needs at least one digit, which the erase callback checks; taking away the only one leaves
    // the display blank.
    digits = digits.first(digits.length() - 1);
    draw_digit_classes(DisplayState::plain, digits);
}

// A digit, typed or clicked, moves the light to the validate key, so that Enter then validates.
KeyStroke digit_stroke(int key) {
    return {.lit = KEYPAD_VALIDATE, .pressed = {key}, .flashed = key};
}

std::optional<int> key_at(Point pointer) {
    for (int row = 0; row < KEYPAD_ROWS; ++row) {
        for (int column = 0; column < KEYPAD_COLUMNS; ++column) {
            if (point_in_rect(pointer, keypad_key_rect(row, column))) {
                return KEYPAD_KEYS[row][column];
            }
        }
    }
    return std::nullopt;
}

const KeyLayout DIGIT_KEYPAD{
    .first_key = KEYPAD_KEYS[0][0],
    .home_key = KEYPAD_KEYS[0][0],
    .erase_key = KEYPAD_ERASE,
    .validate_key = KEYPAD_VALIDATE,
    .space = SpaceKey::does_nothing,
    .key_at = key_at,
    .light_key = light_keypad_key,
    .neighbour = keypad_neighbour,
};

}  // namespace

EntryEnd run_digit_keypad_entry(EntryMode mode, Text& digits, const Event& first) {
    // The callbacks hold references to digits, which stay valid because the entry is over when the
    // call below returns.
    const KeyAnswer answer{
        .empty = [&] { return digits.empty(); },
        .write = [&](int key) { return append_digit(digits, key); },
        .erase =
            [&] {
                if (digits.empty()) return false;
                remove_last_digit(digits);
                return true;
            },
        .accept = [&] { return !digits.empty(); },
        .type = [&](char character, int) -> std::optional<KeyStroke> {
            // Lets only 0 to 9 through, the range that append_digit can turn back into a single
            // character.
            if (!is_digit(character)) return std::nullopt;
            return digit_stroke(character - '0');
        },
        .click = digit_stroke,
        .time_is_up = answer_time_is_up,
    };
    return run_key_entry(DIGIT_KEYPAD, answer, mode, first);
}

}  // namespace brindolet::tolba
