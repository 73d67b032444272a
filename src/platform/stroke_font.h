// Stroked fonts and their ".CHR" files.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "platform/bytes.h"
#include "platform/geometry.h"
#include "platform/text.h"

namespace brindolet {

// The numbers are those by which the programs ask for a face.
enum class Font { bitmap = 0, triplex = 1, small = 2, gothic = 4, script = 5 };

// Points joined by lines, in font units from the pen: x to the right, y upwards from the baseline.
// Coordinates lie within -128..127.
using Stroke = std::vector<Point>;

struct StrokeGlyph {
    int advance = 0;
    std::vector<Stroke> strokes;
};

struct StrokeFont {
    // The height of any text, and the drop from a top-justified pen to the baseline.
    int height = 0;
    bool thickens = false;  // its strokes are two pixels wide once it is enlarged by a third
    std::array<StrokeGlyph, 256> glyphs;  // by code page 437 code
};

// Pixels per font unit, as two fractions.
struct FontScale {
    int multiply_x = 1;
    int divide_x = 1;
    int multiply_y = 1;
    int divide_y = 1;
};

// "SCRIPT.CHR" and so on; empty for a font without a file.
const char* font_file_name(Font font);

Bytes encode_stroke_font(const StrokeFont& font);
// Empty for a damaged file.
std::optional<StrokeFont> decode_stroke_font(ByteView file);

// Each glyph advances the pen by whole pixels, so the widths of two texts add up.
int stroked_width(const StrokeFont& font, FontScale scale, const Text& text);
int stroked_height(const StrokeFont& font, FontScale scale);
// The pixels of `text` written from the left end of its baseline.
std::vector<Point> stroked_pixels(const StrokeFont& font, FontScale scale, Point origin,
                                  const Text& text);

}  // namespace brindolet
