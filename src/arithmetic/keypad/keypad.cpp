/*
 * Links the drawn keypad with the plain key numbers that the key entry works with. Keys are
 * numbered row by row from 0, and the layout table gives the token at each place, so a pointer
 * position, a token and a number can be turned into one another. CALCULATOR_KEYS hands these
 * conversions to the key entry, together with the lighting and the arrow moves.
 */
#include "arithmetic/keypad/keypad.h"

#include "toolkit/port.h"

namespace brindolet::vask {
namespace {

constexpr Point FILL_SEED{6, 6};  // from a key's corner: inside its outline, clear of its label

GridPlace place_of(int key) {
    return {key / KEYPAD_COLUMNS, key % KEYPAD_COLUMNS};
}

// Recolours by filling from a point inside the key, so the seed must not fall on the outline or
// the label. Unlit, the key gets back the colour that belongs to its token.
void light_keypad_key(int key, bool lit) {
    const auto [row, column] = place_of(key);
    const PixelRect rect = keypad_key_rect(row, column);
    recolour_key(rect, rect.top_left() + FILL_SEED,
                 lit ? Colour::light_green : keypad_key_colour(token_of(key)));
}

int keypad_neighbour(int key, Key arrow) {
    const auto [row, column] = grid_neighbour(place_of(key), {KEYPAD_ROWS, KEYPAD_COLUMNS}, arrow);
    return row * KEYPAD_COLUMNS + column;
}

}  // namespace

std::optional<KeypadToken> keypad_key_at(Point pointer) {
    for (int row = 0; row < KEYPAD_ROWS; ++row) {
        for (int column = 0; column < KEYPAD_COLUMNS; ++column) {
            if (point_in_rect(pointer, keypad_key_rect(row, column)))
                return KEYPAD_LAYOUT[row][column];
        }
    }
    return std::nullopt;
}

// A token that is not on the keypad also gives 0, the number of the top left key, so callers must
// pass one that is in the layout.
int key_number(KeypadToken token) {
    for (int row = 0; row < KEYPAD_ROWS; ++row) {
        for (int column = 0; column < KEYPAD_COLUMNS; ++column) {
            if (KEYPAD_LAYOUT[row][column] == token) return row * KEYPAD_COLUMNS + column;
        }
    }
    return 0;
}

// The number is not checked: it must lie from 0 to KEYPAD_ROWS * KEYPAD_COLUMNS - 1.
KeypadToken token_of(int key) {
    const auto [row, column] = place_of(key);
    return KEYPAD_LAYOUT[row][column];
}

const KeyLayout CALCULATOR_KEYS{
    .first_key = key_number('7'),
    .home_key = key_number('+'),
    .erase_key = key_number(DEL_TOKEN),
    .validate_key = key_number(OK_TOKEN),
    .space = SpaceKey::validates,
    .key_at = [](Point pointer) -> std::optional<int> {
        const std::optional<KeypadToken> token = keypad_key_at(pointer);
        return token ? std::optional(key_number(*token)) : std::nullopt;
    },
    .light_key = light_keypad_key,
    .neighbour = keypad_neighbour,
};

}  // namespace brindolet::vask
