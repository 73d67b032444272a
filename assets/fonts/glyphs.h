// Drawing glyphs by hand, and composing the accented letters.
#pragma once

#include <span>
#include <string_view>

#include "platform/stroke_font.h"

namespace brindolet {

// Strokes as text: "0,0 0,6 4,6; 2,3" is a line through three points, then a dot.
using StrokeText = std::string_view;

struct DrawnGlyph {
    char32_t character;
    int advance;
    StrokeText strokes;
};

StrokeGlyph& glyph_of(StrokeFont& font, char32_t character);
void draw_glyphs(StrokeFont& font, std::span<const DrawnGlyph> glyphs);

// Each is drawn from the middle of the letter's top; the cedilla from the middle of its foot.
struct Accents {
    StrokeText acute;
    StrokeText grave;
    StrokeText circumflex;
    StrokeText diaeresis;
    StrokeText cedilla;
};

// Adds the French letters of code page 437, made from the font's plain ones.
void add_accented_letters(StrokeFont& font, const Accents& accents);

}  // namespace brindolet
