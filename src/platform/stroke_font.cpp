/*
 * Reads and writes stroke font files and turns text into pixels. `decode_stroke_font` mirrors
 * `encode_stroke_font` field by field, so a change to the layout must be made in both. Measuring
 * and drawing share `advance_of`, so the pen ends exactly `stroked_width` pixels to the right of
 * its origin.
 */
#include "platform/stroke_font.h"

#include <cmath>

#include "platform/raster.h"

namespace brindolet {
namespace {

// The file: this signature, the height, whether it thickens, then for each of the 256 glyphs its
// advance and its number of strokes, each stroke being a number of points and their x and y.
// Everything is one byte.
constexpr std::string_view SIGNATURE = "BRINDOLET STROKES 1";

int scaled(int units, int multiply, int divide) {
    // Rounds to the nearest pixel, halves away from zero: 7 units at 2/3 give 5.
    return static_cast<int>(std::lround(static_cast<double>(units) * multiply / divide));
}

const StrokeGlyph& glyph_of(const StrokeFont& font, char character) {
    // Without the cast, codes from 0x80 up would be negative indices where `char` is signed.
    return font.glyphs[static_cast<unsigned char>(character)];
}

int advance_of(const StrokeGlyph& glyph, FontScale scale) {
    return scaled(glyph.advance, scale.multiply_x, scale.divide_x);
}

void add_stroke_pixels(std::vector<Point>& pixels, const Stroke& stroke, FontScale scale,
                       Point pen) {
    const auto on_screen = [&](Point point) {
        // The y is negated because font units count upwards and screen lines downwards.
        return pen + Point{scaled(point.x, scale.multiply_x, scale.divide_x),
                           -scaled(point.y, scale.multiply_y, scale.divide_y)};
    };
    for (std::size_t i = 0; i < stroke.size(); ++i) {
        // The first point is joined to itself, so a stroke of one point still gives a dot. Joints
        // therefore appear more than once in the list.
        const auto line = line_pixels(on_screen(stroke[i > 0 ? i - 1 : 0]), on_screen(stroke[i]));
        pixels.insert(pixels.end(), line.begin(), line.end());
    }
}

}  // namespace

const char* font_file_name(Font font) {
    switch (font) {
        case Font::triplex: return "TRIP.CHR";
        case Font::small: return "LITT.CHR";
        case Font::gothic: return "GOTH.CHR";
        case Font::script: return "SCRIPT.CHR";
        case Font::bitmap: break;
    }
    return "";
}

Bytes encode_stroke_font(const StrokeFont& font) {
    Bytes file(SIGNATURE.begin(), SIGNATURE.end());
    put_u8(file, font.height);
    put_u8(file, font.thickens ? 1 : 0);
    for (const StrokeGlyph& glyph : font.glyphs) {
        put_u8(file, glyph.advance);
        put_u8(file, static_cast<int>(glyph.strokes.size()));
        for (const Stroke& stroke : glyph.strokes) {
            // Counts take one byte, so a glyph holds at most 255 strokes and a stroke at most 255
            // points.
            put_u8(file, static_cast<int>(stroke.size()));
            for (const Point point : stroke) {
                put_u8(file, point.x);
                put_u8(file, point.y);
            }
        }
    }
    return file;
}

std::optional<StrokeFont> decode_stroke_font(ByteView file) {
    ByteReader reader(file);
    if (reader.text_field(SIGNATURE.size()) != SIGNATURE) return std::nullopt;

    StrokeFont font;
    font.height = reader.u8();
    font.thickens = reader.u8() != 0;
    for (StrokeGlyph& glyph : font.glyphs) {
        glyph.advance = reader.u8();
        glyph.strokes.resize(reader.u8());
        for (Stroke& stroke : glyph.strokes) {
            stroke.resize(reader.u8());
            // Braces guarantee evaluation from left to right, so x is read before y. Both are
            // signed bytes.
            for (Point& point : stroke) point = {reader.i8(), reader.i8()};
        }
    }
    // One check at the end covers all the reads above. Leftover bytes and a height of 0 also count
    // as damage.
    if (!reader.ok() || reader.remaining() != 0 || font.height == 0) return std::nullopt;
    return font;
}

int stroked_width(const StrokeFont& font, FontScale scale, const Text& text) {
    int width = 0;
    for (const char character : text) width += advance_of(glyph_of(font, character), scale);
    return width;
}

int stroked_height(const StrokeFont& font, FontScale scale) {
    // Multiplied first, then cut down, not rounded as advances are: height 10 at 4/3 gives 13.
    return font.height * scale.multiply_y / scale.divide_y;
}

std::vector<Point> stroked_pixels(const StrokeFont& font, FontScale scale, Point origin,
                                  const Text& text) {
    // The test for a scale of 4/3 in whole numbers: 4/3 compares 12 with 12 and thickens, 5/4
    // compares 15 with 16 and does not.
    const int weight = font.thickens && 3 * scale.multiply_x >= 4 * scale.divide_x ? 2 : 1;
    std::vector<Point> pixels;
    for (const char character : text) {
        const StrokeGlyph& glyph = glyph_of(font, character);
        // The second pass repeats the glyph one pixel to the right; the advance does not grow with
        // it.
        for (int shift = 0; shift < weight; ++shift) {
            for (const Stroke& stroke : glyph.strokes) {
                add_stroke_pixels(pixels, stroke, scale, origin + Point{shift, 0});
            }
        }
        origin.x += advance_of(glyph, scale);
    }
    return pixels;
}

}  // namespace brindolet
