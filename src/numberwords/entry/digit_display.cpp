/*
 * Draws the calculator's number as filled polygons, set against the right edge of the display. A
 * digit picks its segment letters from one table, and each letter picks a polygon from another,
 * which is then shifted to the digit's cell. The whole display is cleared and redrawn at each
 * call, so nothing is remembered between calls, and an empty text leaves it blank.
 */
#include "numberwords/entry/digit_display.h"

#include <array>
#include <string_view>

#include "desk/desk.h"
#include "numberwords/screen_layout.h"
#include "numberwords/settings.h"
#include "toolkit/mouse.h"
#include "toolkit/port.h"

namespace brindolet::tolba {
namespace {

constexpr int CELL_PITCH = 26;
constexpr Point CLASS_POINT_OFFSET{-5, KEYPAD_DISPLAY.height() - 4};  // from the cell to its right

using Shape = std::array<Point, 6>;

// Named 'a' to 'g': clockwise from the top, then the middle.
constexpr std::array<Shape, 7> SEGMENTS{{
    {{{4, 0}, {15, 0}, {16, 0}, {13, 4}, {6, 4}, {3, 1}}},
    {{{19, 3}, {19, 15}, {17, 17}, {15, 15}, {15, 5}, {18, 2}}},
    {{{17, 19}, {19, 19}, {19, 33}, {18, 34}, {15, 31}, {15, 21}}},
    {{{6, 32}, {13, 32}, {16, 35}, {15, 36}, {4, 36}, {3, 35}}},
    {{{0, 21}, {2, 19}, {4, 21}, {4, 31}, {1, 34}, {0, 33}}},
    {{{1, 2}, {4, 5}, {4, 15}, {2, 17}, {0, 15}, {0, 3}}},
    {{{6, 16}, {13, 16}, {15, 18}, {13, 20}, {6, 20}, {3, 18}}},
}};
constexpr Shape CLASS_POINT{{{1, 0}, {0, 1}, {0, 2}, {1, 3}, {2, 2}, {2, 1}}};

constexpr std::array<std::string_view, 10> DIGIT_SEGMENTS{
    "abcdef", "bc", "abdeg", "abcdg", "bcfg", "acdfg", "acdefg", "abcf", "abcdefg", "abcdfg"};

Colour colour_of(DisplayState state) {
    if (state == DisplayState::plain) return Colour::black;
    return state == DisplayState::right ? Colour::blue : Colour::red;
}

void fill_shape(Shape shape, Point corner, Colour colour) {
    // Moves a copy, so the shapes in the tables stay relative to the cell's corner.
    for (Point& point : shape) point = point + corner;
    gfx::set_colour(colour);
    gfx::set_fill(colour);
    gfx::fill_polygon(shape);
}

void draw_display_char(Point corner, char digit, Colour colour) {
    // Only '0' to '9' may come here, as the digit is the index: '7' gives "abcf", four segments.
    for (const char segment : DIGIT_SEGMENTS[digit - '0']) {
        fill_shape(SEGMENTS[segment - 'a'], corner, colour);
    }
}

}  // namespace

void draw_digit_classes(DisplayState state, const Text& digits) {
    const MouseHidden hidden;
    const Colour colour = colour_of(state);
    const bool class_points = desk().parameters.is_yes(CLASS_POINTS);
    fill_rect_solid(KEYPAD_DISPLAY, Colour::light_grey);
    for (int i = 0; i < digits.length(); ++i) {
        const int from_right = digits.length() - i;
        const Point corner{KEYPAD_DISPLAY.right - CELL_PITCH * from_right, KEYPAD_DISPLAY.top};
        draw_display_char(corner, digits[i], colour);
        // In "1234", the digit at i = 1 is third from the right, so a point goes before the 2; i >
        // 0 keeps "123" from starting with one.
        if (class_points && i > 0 && from_right % 3 == 0) {
            fill_shape(CLASS_POINT, corner + CLASS_POINT_OFFSET, colour);
        }
    }
}

}  // namespace brindolet::tolba
