/*
 * Sets a line of text as round pen strokes about a centre point. letter_shapes looks up each
 * character's path, scales it, thickens it with the pen and advances x; it lays the line out from
 * x = 0 on a baseline at y = 0, and shifts the letters into place once the full width is known.
 * write then fills the finished shapes one by one. The table is the whole alphabet: a character
 * that is neither in it nor a blank makes the lookup throw std::out_of_range.
 */
#include "pictures/lettering.h"

#include <cmath>
#include <map>

namespace brindolet::art {
namespace {

// Scaled and rounded before use: at size 0.8 a blank advances x by 5.6, hence 6.
constexpr double BLANK_WIDTH = 7;
constexpr double OVERHANG = 2;  // how far a small letter tucks under a T or a V

// The paths of the characters that the pictures use. Each starts at x = 0 and stands on y = 0;
// small letters are 10 high. Stems are on whole coordinates, to be crisp at size 1.
const std::map<char32_t, std::string_view> GLYPHS{
    {U'a', "O4.5 -5 4.5 5 0 360 M9 -10 L9 0"},
    {U'b', "O4.5 -5 4.5 5 0 360 M0 -15 L0 0"},
    {U'c', "O4.8 -5 4.8 5 48 312"},
    {U'd', "O4.5 -5 4.5 5 0 360 M9 -15 L9 0"},
    {U'e', "M0 -5 L9 -5 A4.5 -5 4.5 5 360 90 Q7 0 8 -1"},
    {U'é', "M0 -5 L9 -5 A4.5 -5 4.5 5 360 90 Q7 0 8 -1 M4 -13.5 L7 -16"},
    {U'f', "M2 0 L2 -11 Q2 -15 6 -15 M0 -9 L6 -9"},
    {U'g', "O4.5 -5 4.5 5 0 360 M9 -10 L9 1 C9 6 3 5.5 1 4"},
    {U'h', "M0 -15 L0 0 M0 -6 A4 -6 4 4 180 360 L8 0"},
    {U'i', "M0 -10 L0 0 M0 -15"},
    {U'l', "M0 -15 L0 -3 Q0 0 3 0"},
    {U'm', "M0 -10 L0 0 O3.5 -6.5 3.5 3.5 180 360 L7 0 O10.5 -6.5 3.5 3.5 180 360 L14 0"},
    {U'n', "M0 -10 L0 0 O4 -6 4 4 180 360 L8 0"},
    {U'o', "O5 -5 5 5 0 360"},
    {U'p', "O4.5 -5 4.5 5 0 360 M0 -10 L0 5"},
    {U'q', "O4.5 -5 4.5 5 0 360 M9 -10 L9 5"},
    {U'r', "M0 -10 L0 0 M0 -5 Q1 -10 6 -10"},
    {U's', "M6.5 -9 C4 -11 0 -10 0 -7.5 C0 -4.5 7 -5.5 7 -2.5 C7 0 3 1 0 -1"},
    {U't', "M2 -14 L2 -3 Q2 0 6 0 M0 -10 L6 -10"},
    {U'u', "M0 -10 A4 -4 4 4 180 0 M8 -10 L8 0"},
    {U'v', "M0 -10 L4.5 0 L9 -10"},
    {U'x', "M0 -10 L8 0 M8 -10 L0 0"},
    {U'z', "M0 -10 L8 -10 L0 0 L8 0"},
    {U'A', "M0 0 L6 -15 L12 0 M2 -4 L10 -4"},
    {U'B', "M0 -8 A5 -11.5 3.7 3.5 450 270 L0 -15 L0 0 A5.5 -4 4.2 4 450 270 L0 -8"},
    {U'C', "O7 -7.5 7 7.5 48 312"},
    {U'D', "M0 0 L0 -15 A3 -7.5 6 7.5 270 450 L0 0"},
    {U'E', "M8 -15 L0 -15 L0 0 L8 0 M0 -8 L6 -8"},
    {U'J', "M3 -15 L9 -15 A4.5 -4.5 4.5 4.5 0 165"},
    {U'K', "M0 -15 L0 0 M9 -15 L0 -6 M3 -9 L10 0"},
    {U'L', "M0 -15 L0 0 L7 0"},
    {U'M', "M0 0 L1 -15 L7.5 -4 L14 -15 L15 0"},
    {U'N', "M0 0 L0 -15 L10 0 L10 -15"},
    {U'O', "O6 -7.5 6 7.5 0 360"},
    {U'R', "M0 0 L0 -15 A5 -11 4 4 270 450 L0 -7 M5 -7 L9 0"},
    {U'T', "M0 -15 L12 -15 M6 -15 L6 0"},
    {U'V', "M0 -15 L6 0 L12 -15"},
    {U'0', "O5 -10 5 5 180 360 A5 -5 5 5 0 180 L0 -10"},
    {U'1', "M0 -11 L5 -15 L5 0"},
    {U'2', "O5 -10.5 4.7 4.5 195 395 L0 0 L10 0"},
    {U'3', "O4.7 -11.5 4.5 3.5 205 450 A5 -4 5 4 270 515"},
    {U'4', "M8 0 L8 -15 L0 -4 L11 -4"},
    {U'5', "M9 -15 L2 -15 L1 -8 A5 -4.7 5 4.7 230 510"},
    {U'6', "O5 -4.7 5 4.7 0 360 M0 -5 C0 -12 3 -15.5 8 -15"},
    {U'7', "M0 -15 L10 -15 L3 0"},
    {U'8', "O5 -11.5 4 3.5 0 360 O5 -4 5 4 0 360"},
    {U'9', "O5 -10.3 5 4.7 0 360 M10 -10 C10 -3 7 0.5 2 0"},
    {U'+', "M0 -7.5 L12 -7.5 M6 -13.5 L6 -1.5"},
    {U'-', "M0 -7.5 L10 -7.5"},
    {U'×', "M0 -12.5 L10 -2.5 M10 -12.5 L0 -2.5"},
    {U':', "O0.6 -11.5 0.6 0.6 0 360 O0.6 -3.5 0.6 0.6 0 360"},
    {U'=', "M0 -11 L11 -11 M0 -4 L11 -4"},
    {U'<', "M11 -13.5 L0 -7.5 L11 -1.5"},
    {U'>', "M0 -13.5 L11 -7.5 L0 -1.5"},
    {U'(', "M4 -16 Q-4 -7.5 4 1"},
    {U')', "M0 -16 Q8 -7.5 0 1"},
    {U',', "O1.6 -4 0.8 0.8 0 360 Q2.6 -1 0 1"},
    {U'.', "M0 0"},
    {U'\'', "M1 -15 L0 -12"},
};

}  // namespace

std::vector<Shape> letter_shapes(std::u32string_view text, Vec centre, Hand hand) {
    std::vector<Shape> letters;
    double x = 0;
    for (const char32_t character : text) {
        if (character == U' ') {
            x += std::round(BLANK_WIDTH * hand.size);
            continue;
        }
        // A stroke of width 0 keeps path.high on the path itself. The pen is added after the
        // scaling, so its width stays in pixels whatever the size.
        const Shape path = placed(stroke(GLYPHS.at(character), 0), {{x, 0}, hand.size});
        letters.push_back(grown(path, hand.pen / 2));
        // path.high.x already includes x. Rounding keeps the stems of all letters at the same
        // offset from the pixels. With the default hand an O, 12 wide, takes x from 0 to 12 + 3 +
        // 2 = 17, and a K, 10 wide, takes it on to 32.
        x = std::round(path.high.x + hand.pen + hand.gap);
        if (character == U'T' || character == U'V') x -= std::round(OVERHANG * hand.size);
    }
    // The edges of the stems fall between pixels, so a letter looks the same wherever it stands.
    const auto snapped = [&](double at) {
        const double to_edge = (hand.pen - 1) / 2;
        // Pen 3 gives to_edge 1 and whole results, so 10.6 becomes 11; pen 2 gives 0.5 and results
        // halfway between pixels, so 10.2 becomes 10.5.
        return std::ceil(at - to_edge - 0.5) + to_edge;
    };
    // x still counts a pen and a gap after the last letter. Without them "OK" is 32 - 5 = 27 wide,
    // so its path starts 13.5 left of the centre before snapping.
    const double left = snapped(centre.x - (x - hand.pen - hand.gap) / 2);
    const double baseline = snapped(centre.y + CAPITAL_HEIGHT * hand.size / 2);
    for (Shape& letter : letters) letter = moved(letter, left, baseline);
    return letters;
}

void write(const Easel& easel, std::u32string_view text, Vec centre, Hand hand, Ink ink) {
    for (const Shape& letter : letter_shapes(text, centre, hand)) easel.fill(letter, ink);
}

}  // namespace brindolet::art
