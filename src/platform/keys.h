// Key words: the scan code in the high byte, the code page 437 character in the low byte.
#pragma once

#include <cstdint>

namespace brindolet {

using KeyWord = std::uint16_t;

// What a key means: its character when it has one, else its whole key word.
enum class Key : std::uint16_t {
    none = 0,
    backspace = 8,
    tab = 9,
    enter = 13,
    escape = 27,
    space = 32,
    alt_d = 0x2000,
    f1 = 0x3B00,
    f10 = 0x4400,
    home = 0x4700,
    up = 0x4800,
    page_up = 0x4900,
    left = 0x4B00,
    right = 0x4D00,
    end = 0x4F00,
    down = 0x5000,
    page_down = 0x5100,
    insert = 0x5200,
    del = 0x5300,
};

// Bits of the shift flags.
constexpr int SHIFT_RIGHT = 1;
constexpr int SHIFT_LEFT = 2;
constexpr int SHIFT_CTRL = 4;
constexpr int SHIFT_ALT = 8;

constexpr char character_of(KeyWord word) {
    return static_cast<char>(word & 0xFF);
}

constexpr Key key_of(KeyWord word) {
    return static_cast<Key>((word & 0xFF) != 0 ? word & 0xFF : word);
}

// The key word of a named key, of a typed character, and of a letter held with Ctrl or Alt.
KeyWord key_word(Key key);
KeyWord key_word(char character);
KeyWord ctrl_key_word(char letter);
KeyWord alt_key_word(char letter);

}  // namespace brindolet
