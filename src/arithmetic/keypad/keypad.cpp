#include "arithmetic/keypad/keypad.h"

#include "toolkit/port.h"

namespace brindolet::vask {
namespace {

constexpr Milliseconds FLASH_TIME{120};
constexpr Point FILL_SEED{6, 6};  // from a key's corner: inside its outline, clear of its label

struct KeyPlace {
    int row = 0;
    int column = 0;
};

KeyPlace place_of(KeypadToken token) {
    for (int row = 0; row < KEYPAD_ROWS; ++row) {
        for (int column = 0; column < KEYPAD_COLUMNS; ++column) {
            if (KEYPAD_LAYOUT[row][column] == token) return {row, column};
        }
    }
    return {};
}

void light_keypad_key(KeypadToken token, bool lit) {
    const auto [row, column] = place_of(token);
    const PixelRect key = keypad_key_rect(row, column);
    recolour_key(key, key.top_left() + FILL_SEED,
                 lit ? Colour::light_green : keypad_key_colour(token));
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

void Keypad::set_focus(KeypadToken token) {
    put_out_lights();
    focus_ = token;
    focus_chosen_ = true;
    light_focus();
}

void Keypad::reset_focus() {
    set_focus(FIRST_FOCUS);
    focus_chosen_ = false;
}

void Keypad::light_focus() {
    light_keypad_key(focus_, true);
}

void Keypad::move_focus(int rows, int columns) {
    const auto [row, column] = place_of(focus_);
    set_focus(KEYPAD_LAYOUT[(row + rows + KEYPAD_ROWS) % KEYPAD_ROWS]
                           [(column + columns + KEYPAD_COLUMNS) % KEYPAD_COLUMNS]);
}

void Keypad::flash(KeypadToken token) {
    end_flash();
    if (token == focus_) return;
    light_keypad_key(token, true);
    flashed_ = token;
    flash_end_ = clock_time() + FLASH_TIME;
}

void Keypad::end_flash_when_due() {
    if (clock_time() >= flash_end_) end_flash();
}

void Keypad::end_flash() {
    if (flashed_) light_keypad_key(*flashed_, false);
    flashed_.reset();
}

void Keypad::put_out_lights() {
    end_flash();
    light_keypad_key(focus_, false);
}

}  // namespace brindolet::vask
