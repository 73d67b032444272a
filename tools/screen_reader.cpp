/*
 * Turns pixels back into characters in two separate ways. Cells of the fixed grid are packed into
 * bits and looked up among the font's glyphs. Stroked text has no grid, so each code is drawn with
 * the font to learn its pixels, the screen is scanned for pens where a larger shape stands, and
 * runs are read from those pens. Pens already passed start no second text.
 */
#include "screen_reader.h"

#include <algorithm>
#include <map>
#include <set>
#include <utility>

#include "toolkit/cells.h"

namespace brindolet {
namespace {

using desktop::Pixels;

constexpr std::uint32_t NO_COLOUR = 0xFFFFFFFF;
constexpr int CODE_COUNT = 256;

// Off the screen there is a value instead of an index outside the array, so callers may probe past
// the edges.
std::uint32_t pixel_at(const Pixels& screen, Point point) {
    return point_in_rect(point, SCREEN_RECT) ? screen[point.y * SCREEN_WIDTH + point.x] : NO_COLOUR;
}

// The pixels that are not of the colour of the last one, which few glyphs reach.
std::string ink_of_cell(const Pixels& screen, PixelRect cell) {
    const std::uint32_t paper = pixel_at(screen, {cell.right, cell.bottom});
    std::string rows;
    for (int y = cell.top; y <= cell.bottom; ++y) {
        int row = 0;
        for (int x = cell.left; x <= cell.right; ++x) {
            // The leftmost pixel becomes the highest bit: in a cell eight pixels wide, ink in the
            // first column alone gives 0x80.
            row = row << 1 | (pixel_at(screen, {x, y}) != paper ? 1 : 0);
        }
        rows += static_cast<char>(row);
    }
    return rows;
}

struct Shape {
    char character = 0;
    int advance = 0;
    std::vector<Point> pixels;  // from the pen; the first is the leftmost of the highest
};

// The largest first: an "e" is part of an "é".
std::vector<Shape> shapes_of(const StrokeFont& font, FontScale scale) {
    std::vector<Shape> shapes;
    for (int code = 0; code < CODE_COUNT; ++code) {
        const Text text = Text::repeated(static_cast<char>(code), 1);
        std::vector<Point> pixels = stroked_pixels(font, scale, {}, text);
        if (pixels.empty()) continue;
        // std::unique drops only neighbours, so the sort has to come first; the sizes then count
        // distinct pixels.
        std::ranges::sort(pixels, {}, [](Point point) { return std::pair(point.y, point.x); });
        pixels.erase(std::unique(pixels.begin(), pixels.end()), pixels.end());
        shapes.push_back({text[0], stroked_width(font, scale, text), pixels});
    }
    std::ranges::sort(shapes, std::greater{},
                      [](const Shape& shape) { return shape.pixels.size(); });
    return shapes;
}

struct StrokeReader {
    const Pixels& screen;
    std::vector<Shape> shapes;
    int blank_width;

    bool stands_at(const Shape& shape, Point pen, std::uint32_t ink) const {
        const auto is_inked = [&](Point point) { return pixel_at(screen, pen + point) == ink; };
        const auto is_buried = [&](Point point) {
            return is_inked(point + Point{-2, 0}) && is_inked(point + Point{2, 0}) &&
                   is_inked(point + Point{0, -2}) && is_inked(point + Point{0, 2});
        };
        // Any shape at all can be found inside a filled area.
        return std::ranges::all_of(shape.pixels, is_inked) &&
               std::ranges::count_if(shape.pixels, is_buried) * 4 < std::ssize(shape.pixels);
    }

    // The pens of all the characters read go into `passed`.
    Text read_from(Point pen, std::uint32_t ink, std::set<std::pair<int, int>>& passed) const {
        Text text;
        // Two blanks in a row still become spaces when a character follows; a third ends the run,
        // and trailing blanks are dropped.
        for (int blanks = 0; blanks < 3;) {
            const auto shape = std::ranges::find_if(
                shapes, [&](const Shape& candidate) { return stands_at(candidate, pen, ink); });
            if (shape == shapes.end()) {
                ++blanks;
                pen.x += blank_width;
                continue;
            }
            passed.emplace(pen.y, pen.x);
            text += Text::repeated(' ', std::exchange(blanks, 0));
            text += shape->character;
            pen.x += shape->advance;
        }
        return text;
    }

    // The ink at each pen, by y then x, where a letter or a digit stands.
    std::map<std::pair<int, int>, std::uint32_t> find_characters() const {
        constexpr std::size_t SMALLEST_LETTER = 16;
        std::map<std::pair<int, int>, std::uint32_t> found;
        for (int index = SCREEN_WIDTH; index < std::ssize(screen); ++index) {
            const std::uint32_t ink = screen[index];
            if (ink == screen[index - 1] || ink == screen[index - SCREEN_WIDTH]) continue;
            for (const Shape& shape : shapes) {
                // Shapes come largest first, so the rest are smaller too. Dots and other small
                // marks start no run but are read within one.
                if (shape.pixels.size() < SMALLEST_LETTER) break;
                const Point first = shape.pixels.front();
                const Point pen{index % SCREEN_WIDTH - first.x, index / SCREEN_WIDTH - first.y};
                if (stands_at(shape, pen, ink)) found[{pen.y, pen.x}] = ink;
            }
        }
        return found;
    }
};

}  // namespace

std::vector<Text> read_cells(const Pixels& screen, ByteView font) {
    std::map<std::string, char> characters;
    for (int code = ' '; code < CODE_COUNT; ++code) {
        const ByteView glyph = font.subspan(code * CELL_HEIGHT, CELL_HEIGHT);
        // emplace keeps the first entry, so of codes with equal glyphs the lowest is the one read
        // back.
        characters.emplace(std::string(glyph.begin(), glyph.end()), static_cast<char>(code));
    }

    std::vector<Text> rows(SCREEN_ROWS);
    for (int row = 1; row <= SCREEN_ROWS; ++row) {
        for (int column = 1; column <= SCREEN_COLUMNS; ++column) {
            const PixelRect cell = cell_rect_to_pixels({column, row, column, row});
            const auto known = characters.find(ink_of_cell(screen, cell));
            // A cell like no glyph becomes a space, which keeps the columns in place.
            rows[row - 1] += known != characters.end() ? known->second : ' ';
        }
    }
    return rows;
}

std::vector<Text> read_strokes(const Pixels& screen, PixelRect area, const StrokeFont& font,
                               FontScale scale) {
    const StrokeReader reader{screen, shapes_of(font, scale), stroked_width(font, scale, " ")};
    std::vector<Text> texts;
    std::set<std::pair<int, int>> passed;
    // Pens come by y, then x: with a run's at x 10, 20 and 30, reading from 10 marks the others as
    // passed. One outside `area` is skipped unread, so a run that begins left of it is read from
    // its first found pen inside.
    for (const auto& [pen, ink] : reader.find_characters()) {
        const Point start{pen.second, pen.first};
        if (passed.contains(pen) || !point_in_rect(start, area)) continue;
        texts.push_back(reader.read_from(start, ink, passed));
    }
    return texts;
}

}  // namespace brindolet
