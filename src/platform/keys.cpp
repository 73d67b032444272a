#include "platform/keys.h"

#include <array>
#include <string_view>

#include "platform/text.h"

namespace brindolet {
namespace {

// A character has the scan code of the key that bears it on the reference keyboard, whatever the
// layout that typed it: programs tell keys apart by meaning, never by position.
struct KeyRow {
    int first_scan_code;
    std::string_view plain;
    std::string_view shifted;
};

constexpr std::array<KeyRow, 5> KEY_ROWS{{
    {0x01,
     "\x1B"
     "1234567890-=\b\t",
     "\x1B!@#$%^&*()_+"},
    {0x10, "qwertyuiop[]\r", "QWERTYUIOP{}"},
    {0x1E, "asdfghjkl;'`", "ASDFGHJKL:\"~"},
    {0x2B, "\\zxcvbnm,./", "|ZXCVBNM<>?"},
    {0x39, " ", ""},
}};

// Already shifted into the high byte; 0 for a character that no key bears.
KeyWord scan_code_of(char character) {
    for (const KeyRow& row : KEY_ROWS) {
        for (const std::string_view keys : {row.plain, row.shifted}) {
            const std::size_t index = keys.find(character);
            if (index != std::string_view::npos) return (row.first_scan_code + index) << 8;
        }
    }
    return 0;
}

}  // namespace

KeyWord key_word(Key key) {
    const auto word = static_cast<KeyWord>(key);
    return character_of(word) != 0 ? key_word(character_of(word)) : word;
}

KeyWord key_word(char character) {
    return scan_code_of(character) | static_cast<unsigned char>(character);
}

KeyWord ctrl_key_word(char letter) {
    return scan_code_of(letter) | (upper_case(letter) - 'A' + 1);
}

KeyWord alt_key_word(char letter) {
    return scan_code_of(letter);
}

}  // namespace brindolet
