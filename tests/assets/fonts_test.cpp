/*
 * Checks the font data that the programs load: the stroke fonts by the pixels that they produce,
 * the bitmap font by its raw bytes. The stroke tests turn a character into a set of pixels, so
 * that two characters, or a character and the dots of a blank, can be compared as sets.
 */
#include <algorithm>
#include <set>

#include "platform/stroke_font.h"
#include "support/session.h"

namespace brindolet {
namespace {

constexpr FontScale SCRIPT_SCALE{3, 4, 4, 5};

using Shape = std::set<std::pair<int, int>>;

StrokeFont load(Font font) {
    return decode_stroke_font(test::read_file(Path(DATA_DIR) / font_file_name(font))).value();
}

Shape shape_of(const StrokeFont& font, FontScale scale, char character) {
    Shape shape;
    // Drawn from the origin, so equal shapes give equal sets; a pixel that two strokes share
    // counts once.
    for (const Point point : stroked_pixels(font, scale, {}, Text::repeated(character, 1))) {
        shape.emplace(point.x, point.y);
    }
    return shape;
}

TEST(Fonts, EveryFrenchCharacterHasAShapeOfItsOwnInEveryFace) {
    const Text characters =
        "ABCDEFGHIJKLMNPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789"
        "àâäçéèêëîïôöùûüÿÇÉ°+-*/=<>(),.:;!?'|";
    for (const Font face : {Font::triplex, Font::small, Font::gothic, Font::script}) {
        const StrokeFont font = load(face);
        // The empty shape counts as seen from the start, so a character that draws nothing fails
        // as a duplicate does.
        std::set<Shape> seen{Shape{}};
        for (const char character : characters) {
            const FontScale scale = face == Font::small ? FontScale{} : SCRIPT_SCALE;
            EXPECT_TRUE(seen.insert(shape_of(font, scale, character)).second)
                << font_file_name(face) << ' ' << Text::repeated(character, 1);
        }
    }
}

TEST(Fonts, WhatIsTypedIntoABlankStaysInsideItAndAboveItsDots) {
    const StrokeFont script = load(Font::script);
    const Shape dots = shape_of(script, SCRIPT_SCALE, '|');
    for (const char typed : Text("0123456789+-*/<=>")) {
        EXPECT_LE(stroked_width(script, SCRIPT_SCALE, Text::repeated(typed, 1)),
                  stroked_width(script, SCRIPT_SCALE, "|"));
        EXPECT_TRUE(std::ranges::none_of(shape_of(script, SCRIPT_SCALE, typed),
                                         [&](auto pixel) { return dots.contains(pixel); }));
    }
}

// Two blanks and the control characters apart, no cell is empty; the check mark points right.
TEST(Fonts, TheBitmapFontCoversTheCodePage) {
    const Bytes font = test::read_file(Path(DATA_DIR) / "8x14.BIT");
    ASSERT_EQ(font.size(), 256 * CELL_HEIGHT);
    const auto glyph = [&](int code) {
        // One byte per pixel row, `CELL_HEIGHT` rows per code, in code order.
        return std::span(font).subspan(code * CELL_HEIGHT, CELL_HEIGHT);
    };
    for (int code = '!'; code < 0xFF; ++code) {
        // Holds both ways: 0x7F must be empty and the others must not be.
        EXPECT_EQ(std::ranges::max(glyph(code)) == 0, code == 0x7F) << code;
    }
    // Row 4 reaches half the cell and row 6 all of it, which gives the mark its point on the
    // right.
    EXPECT_EQ(glyph(16)[4], 0b11110000);
    EXPECT_EQ(glyph(16)[6], 0b11111111);
}

}  // namespace
}  // namespace brindolet
