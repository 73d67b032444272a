/*
 * Converts between UTF-8 and code page 437, in which `Text` holds one byte per character. Input is
 * decoded character by character and looked up in `HIGH_HALF`, whose order defines the codes;
 * output takes the same table the other way. Characters without a code are dropped on the way in,
 * so a `Text` can be shorter than its source.
 */
#include "platform/text.h"

#include <algorithm>

namespace brindolet {
namespace {

constexpr char32_t FIRST_HIGH_CODE = 0x80;

// Codes 0x80 to 0xFF; the lower half is ASCII.
constexpr std::u32string_view HIGH_HALF =
    U"ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜ¢£¥₧ƒ"
    U"áíóúñÑªº¿⌐¬½¼¡«»░▒▓│┤╡╢╖╕╣║╗╝╜╛┐"
    U"└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀"
    U"αßΓπΣσµτΦΘΩδ∞φε∩≡±≥≤⌠⌡÷≈°∙·√ⁿ²■\u00A0";
// A character lost or added would shift every code after it.
static_assert(HIGH_HALF.size() == 128);

// Absent from the table above, so `to_code_page` finds no code for it and the `Text` constructor
// skips it.
constexpr char32_t NOT_A_CHARACTER = 0xFFFD;

bool is_continuation(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// Takes one character off the front of `utf8`.
char32_t take_character(std::string_view& utf8) {
    const auto lead = static_cast<unsigned char>(utf8.front());
    utf8.remove_prefix(1);
    if (lead < 0x80) return lead;
    // 0x80 to 0xBF can only continue a character, and 0xC0 and 0xC1 could only begin an overlong
    // form of ASCII.
    if (lead < 0xC2) return NOT_A_CHARACTER;

    int following = lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
    // Keeps the lead byte's payload bits. For "é", bytes C3 A9, that is 3, and the loop makes it 3
    // << 6 | 0x29 = 0xE9.
    char32_t character = lead & (0x3F >> following);
    for (; following > 0; --following) {
        // The byte that breaks the sequence is not taken, so it starts the next character: C3 41
        // gives one bad character, then "A".
        if (utf8.empty() || !is_continuation(utf8.front())) return NOT_A_CHARACTER;
        character = character << 6 | (utf8.front() & 0x3F);
        utf8.remove_prefix(1);
    }
    // Longer forms that decode to ASCII are refused.
    return character < FIRST_HIGH_CODE ? NOT_A_CHARACTER : character;
}

// No character of the code page needs more than three bytes.
void append_utf8(std::string& out, char32_t character) {
    const auto continuation = [&](int shift) {
        out += static_cast<char>(0x80 | (character >> shift & 0x3F));
    };
    if (character < 0x80) {
        out += static_cast<char>(character);
    } else if (character < 0x800) {
        out += static_cast<char>(0xC0 | character >> 6);
        continuation(0);
    } else {
        // "≥", U+2265, becomes E2 89 A5.
        out += static_cast<char>(0xE0 | character >> 12);
        continuation(6);
        continuation(0);
    }
}

}  // namespace

std::optional<char> to_code_page(char32_t character) {
    if (character < FIRST_HIGH_CODE) return static_cast<char>(character);
    const std::size_t index = HIGH_HALF.find(character);
    if (index == std::u32string_view::npos) return std::nullopt;
    // "é" stands at index 2, so its code is 0x82.
    return static_cast<char>(FIRST_HIGH_CODE + index);
}

char32_t from_code_page(char character) {
    const char32_t code = static_cast<unsigned char>(character);
    return code < FIRST_HIGH_CODE ? code : HIGH_HALF[code - FIRST_HIGH_CODE];
}

Text::Text(std::string_view utf8) {
    while (!utf8.empty()) {
        if (const auto code = to_code_page(take_character(utf8))) bytes_ += *code;
    }
}

Text Text::from_bytes(std::string_view bytes) {
    Text text;
    // The bytes are taken as code page codes, with no decoding.
    text.bytes_ = bytes;
    return text;
}

Text Text::repeated(char character, int count) {
    return from_bytes(std::string(std::max(count, 0), character));
}

std::string Text::to_utf8() const {
    std::string utf8;
    for (const char character : bytes_) append_utf8(utf8, from_code_page(character));
    return utf8;
}

Text Text::first(int count) const {
    // A negative count gives an empty text; `substr` itself stops at the end when the count is too
    // large.
    return from_bytes(bytes_.substr(0, std::max(count, 0)));
}

Text Text::from(int start) const {
    // Clamped at both ends, because `substr` throws when the start lies past the end.
    return from_bytes(bytes_.substr(std::clamp(start, 0, length())));
}

Text& Text::operator+=(const Text& other) {
    bytes_ += other.bytes_;
    return *this;
}

Text& Text::operator+=(char character) {
    bytes_ += character;
    return *this;
}

char upper_case(char character) {
    // Only the ASCII letters change case, so `equal_ignoring_case` still tells "é" from "É".
    return character >= 'a' && character <= 'z' ? static_cast<char>(character - 'a' + 'A')
                                                : character;
}

char lower_case(char character) {
    return character >= 'A' && character <= 'Z' ? static_cast<char>(character - 'A' + 'a')
                                                : character;
}

Text upper_case(Text text) {
    for (char& character : text.bytes()) character = upper_case(character);
    return text;
}

Text lower_case(Text text) {
    for (char& character : text.bytes()) character = lower_case(character);
    return text;
}

bool equal_ignoring_case(const Text& left, const Text& right) {
    return upper_case(left) == upper_case(right);
}

}  // namespace brindolet
