/*
 * Reads the text on the screen back out of its pixels, for tests to search and print. Text in
 * character cells is matched against the bitmap font. Stroked text can't be recognised that way,
 * so each call to gfx::out_text is noted on its way through, and a note counts only while its
 * strokes are still on the screen. Searches look at both kinds.
 */
#include <algorithm>
#include <deque>
#include <map>

#include "platform/graphics.h"
#include "platform/video.h"
#include "support/session.h"
#include "toolkit/text_layer.h"

namespace brindolet {
namespace {

using GlyphRows = std::array<std::uint8_t, CELL_HEIGHT>;

std::map<GlyphRows, char> load_glyphs() {
    const Bytes font = test::read_file(Path(DATA_DIR) / BITMAP_FONT_FILE);
    std::map<GlyphRows, char> glyphs;
    // Control codes last, so that they never stand in for a letter that looks the same.
    for (int i = 0; i < 256; ++i) {
        // Runs from 32 to 255 and then from 0 to 31; emplace keeps the first code for a shape.
        const int code = (i + ' ') % 256;
        GlyphRows rows{};
        std::copy_n(&font[code * CELL_HEIGHT], CELL_HEIGHT, rows.begin());
        // A cell of one plain colour has the shape of the full block, and must read as a space.
        if (from_code_page(static_cast<char>(code)) != U'█')
            glyphs.emplace(rows, static_cast<char>(code));
    }
    glyphs.erase(GlyphRows{});
    return glyphs;
}

// The glyph that the pixels of any one colour make.
char read_cell(int column, int row) {
    static const std::map<GlyphRows, char> GLYPHS = load_glyphs();
    // One mask per colour, so a character is found whatever its colours are. Each pixel sets one
    // bit in one mask, the leftmost being 0x80.
    std::array<GlyphRows, 16> by_colour{};
    const Point corner = cell_rect_to_pixels({column, row, column, row}).top_left();
    for (int y = 0; y < CELL_HEIGHT; ++y) {
        for (int x = 0; x < CELL_WIDTH; ++x) {
            by_colour[index_of(video::pixel(corner + Point{x, y}))][y] |= 0x80 >> x;
        }
    }
    for (const GlyphRows& rows : by_colour) {
        if (rows == GlyphRows{}) continue;
        if (const auto found = GLYPHS.find(rows); found != GLYPHS.end()) return found->second;
    }
    return ' ';
}

// A piece of stroked text that was once written.
struct Writing {
    Text text;
    // Where the pen stood before the text was drawn.
    Point start;
    Colour colour;
    std::vector<Point> ink;
    PixelRect bounds;

    // Its strokes are still there, and do not melt into a background of their own colour.
    bool visible() const {
        const auto intact =
            std::ranges::count_if(ink, [&](Point point) { return video::pixel(point) == colour; });
        // A twentieth may be lost: of 200 points 190 must remain. Below 20 points the division
        // gives 0 and all must.
        if (intact < std::ssize(ink) - std::ssize(ink) / 20) return false;
        const PixelRect around = inflate_rect(bounds, 1, 1);
        // width() is right minus left, hence the + 1. Bounds of 10 by 10 pixels grow to 12 by 12,
        // and 115 of those 144 in this colour already count as melted.
        return test::count_pixels(around, colour) <
               (around.width() + 1) * (around.height() + 1) * 4 / 5;
    }
};

// Oldest first, so that pieces are joined in the order they were written.
std::deque<Writing> writings;

void note_writing(const Text& text) {
    constexpr std::size_t REMEMBERED = 1000;
    Writing writing{text, gfx::pen(), gfx::colour(), gfx::text_pixels(text)};
    if (writing.ink.empty()) {
        // Spaces leave no ink to check later, so they join the last piece if it is on the same
        // line, and are dropped otherwise.
        if (!writings.empty() && writings.back().start.y == writing.start.y)
            writings.back().text += text;
        return;
    }
    writing.bounds = {writing.ink[0].x, writing.ink[0].y, writing.ink[0].x, writing.ink[0].y};
    for (const auto [x, y] : writing.ink)
        writing.bounds = bounding_rect(writing.bounds, {x, y, x, y});

    // What was wiped from this line must not seem to be back because the new strokes cover it.
    std::erase_if(writings, [&](const Writing& old) {
        // A negative width means that the two don't overlap sideways.
        if (old.start.y != writing.start.y ||
            intersect_rects(old.bounds, writing.bounds).width() < 0)
            return false;
        // Writing the same strokes again replaces the old note, or the text would be read twice.
        return old.ink == writing.ink || !old.visible();
    });
    writings.push_back(std::move(writing));
    if (writings.size() > REMEMBERED) writings.pop_front();
}

}  // namespace

// These are the mangled names for the linker's wrapping, so they must follow any change to the
// name, namespace or parameter of out_text.
void real_out_text(const Text& text) asm("__real__ZN9brindolet3gfx8out_textERKNS_4TextE");
void seen_out_text(const Text& text) asm("__wrap__ZN9brindolet3gfx8out_textERKNS_4TextE");
void seen_out_text(const Text& text) {
    // Must come first: drawing moves the pen, and covers what the visibility of older pieces is
    // judged by.
    note_writing(text);
    real_out_text(text);
}

namespace test {

Point cell_centre(int column, int row) {
    return cell_rect_to_pixels({column, row, column, row}).centre();
}

Text row_text(int row) {
    Text text;
    for (int column = 1; column <= SCREEN_COLUMNS; ++column) text += read_cell(column, row);
    return text;
}

Text stroked_text(PixelRect area) {
    Text text;
    for (const Writing& writing : writings) {
        if (point_in_rect(writing.start, area) && writing.visible()) text += writing.text;
    }
    return text;
}

std::optional<Point> find_text(const Text& text) {
    for (int row = 1; row <= SCREEN_ROWS; ++row) {
        const std::size_t index = row_text(row).bytes().find(text.bytes());
        // One byte per character makes the index a column counted from 0. Four characters found at
        // index 10 give column 13.
        if (index != Text::NPOS)
            return cell_centre(static_cast<int>(index) + 1 + text.length() / 2, row);
    }
    return std::nullopt;
}

bool shows(const Text& text) {
    return stroked_text().contains(text) || find_text(text);
}

std::string screen_text() {
    std::string text;
    for (int row = 1; row <= SCREEN_ROWS; ++row) {
        const std::string line = row_text(row).to_utf8();
        if (line.find_first_not_of(' ') != std::string::npos) text += line + '\n';
    }
    return text + "In strokes: " + stroked_text().to_utf8() + '\n';
}

std::vector<Colour> screen_pixels(PixelRect area) {
    std::vector<Colour> pixels;
    for (int y = area.top; y <= area.bottom; ++y) {
        for (int x = area.left; x <= area.right; ++x) pixels.push_back(video::pixel({x, y}));
    }
    return pixels;
}

int count_pixels(PixelRect area, Colour colour) {
    return static_cast<int>(std::ranges::count(screen_pixels(area), colour));
}

void save_screen(const Path& bmp_file) {
    constexpr int HEADER_SIZE = 54;
    constexpr int BYTES_PER_PIXEL = 3;
    Bytes image{'B', 'M'};
    const auto put_u32 = [&](int value) {
        put_u16(image, value);
        put_u16(image, value >> 16);
    };
    // File size, reserved, start of the pixels, size of the second header, width and height. The
    // negative height means that rows run from the top, as screen_pixels delivers them.
    for (const int field : {HEADER_SIZE + SCREEN_WIDTH * SCREEN_HEIGHT * BYTES_PER_PIXEL, 0,
                            HEADER_SIZE, 40, SCREEN_WIDTH, -SCREEN_HEIGHT}) {
        put_u32(field);
    }
    put_u16(image, 1);
    put_u16(image, 8 * BYTES_PER_PIXEL);
    // Leaves the remaining header fields zero.
    image.resize(HEADER_SIZE);
    // Rows get no padding, which the format allows only when their length in bytes is a multiple
    // of 4.
    for (const Colour colour : screen_pixels()) {
        const auto rgb = static_cast<int>(video::palette()[index_of(colour)]);
        // Low byte first, 0xRRGGBB comes out as blue, green, red, the order that the format wants.
        put_u16(image, rgb);
        put_u8(image, rgb >> 16);
    }
    write_file(bmp_file, image);
}

}  // namespace test
}  // namespace brindolet
