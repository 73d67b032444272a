/*
 * Turns strokes written as text into glyphs, and composes accented letters from plain ones. Glyphs
 * are stored by their code page byte, and drawing and composing share one lookup for it. The plain
 * letters, 'x' included, have to be in the font before the accents are added, since their shapes
 * decide where an accent goes.
 */
#include "fonts/glyphs.h"

#include <algorithm>
#include <climits>
#include <sstream>

namespace brindolet {
namespace {

struct AccentedLetter {
    char32_t letter;
    char32_t plain;
    StrokeText Accents::*accent;
};

constexpr auto ACCENTED_LETTERS = std::to_array<AccentedLetter>({
    {U'à', 'a', &Accents::grave},
    {U'â', 'a', &Accents::circumflex},
    {U'ä', 'a', &Accents::diaeresis},
    {U'ç', 'c', &Accents::cedilla},
    {U'é', 'e', &Accents::acute},
    {U'è', 'e', &Accents::grave},
    {U'ê', 'e', &Accents::circumflex},
    {U'ë', 'e', &Accents::diaeresis},
    {U'î', 'i', &Accents::circumflex},
    {U'ï', 'i', &Accents::diaeresis},
    {U'ô', 'o', &Accents::circumflex},
    {U'ö', 'o', &Accents::diaeresis},
    {U'ù', 'u', &Accents::grave},
    {U'û', 'u', &Accents::circumflex},
    {U'ü', 'u', &Accents::diaeresis},
    {U'ÿ', 'y', &Accents::diaeresis},
    {U'Ç', 'C', &Accents::cedilla},
    {U'É', 'E', &Accents::acute},
});

void add_strokes(StrokeGlyph& glyph, StrokeText text, Point origin) {
    std::istringstream strokes{std::string(text)};
    for (std::string points; std::getline(strokes, points, ';');) {
        Stroke& stroke = glyph.strokes.emplace_back();
        std::istringstream numbers(points);
        Point point;
        for (char comma = 0; numbers >> point.x >> comma >> point.y;) {
            stroke.push_back(origin + point);
        }
    }
}

int top_of(const StrokeGlyph& glyph) {
    // The baseline is the least result, also for a glyph without strokes.
    int top = 0;
    for (const Stroke& stroke : glyph.strokes) {
        // Each stroke needs at least one point, as an empty range has no maximum.
        top = std::max(top, std::ranges::max(stroke, {}, &Point::y).y);
    }
    return top;
}

// Halfway between the glyph's outermost points at height `y`.
Point middle_at(const StrokeGlyph& glyph, int y) {
    int left = INT_MAX;
    int right = INT_MIN;
    for (const Stroke& stroke : glyph.strokes) {
        for (const Point point : stroke) {
            if (point.y != y) continue;
            left = std::min(left, point.x);
            right = std::max(right, point.x);
        }
    }
    // Adding 1 rounds a positive half up: edges at 3 and 8 give 6. If no point lies at `y`, the
    // two start values sum to -1 and x becomes 0.
    return {(left + right + 1) / 2, y};
}

void remove_dot(StrokeGlyph& glyph, int x_height) {
    // The dot is a stroke whose lowest point is above the x-height; the stem starts lower and
    // stays.
    std::erase_if(glyph.strokes, [&](const Stroke& stroke) {
        return std::ranges::min(stroke, {}, &Point::y).y > x_height;
    });
}

}  // namespace

StrokeGlyph& glyph_of(StrokeFont& font, char32_t character) {
    // Characters outside the code page all share slot 0.
    return font.glyphs[static_cast<std::uint8_t>(to_code_page(character).value_or('\0'))];
}

void draw_glyphs(StrokeFont& font, std::span<const DrawnGlyph> glyphs) {
    for (const DrawnGlyph& drawn : glyphs) {
        StrokeGlyph& glyph = glyph_of(font, drawn.character);
        glyph = {.advance = drawn.advance};
        add_strokes(glyph, drawn.strokes, {});
    }
}

void add_accented_letters(StrokeFont& font, const Accents& accents) {
    const int x_height = top_of(glyph_of(font, 'x'));
    for (const auto& [letter, plain, accent] : ACCENTED_LETTERS) {
        // Works on a copy, so the plain letter stays as it is for the next accent.
        StrokeGlyph glyph = glyph_of(font, plain);
        if (plain == 'i') remove_dot(glyph, x_height);
        // Measured after the dot is gone, or the accent of an 'i' would sit above the dot.
        const int y = accent == &Accents::cedilla ? 0 : top_of(glyph);
        add_strokes(glyph, accents.*accent, middle_at(glyph, y));
        glyph_of(font, letter) = glyph;
    }
}

}  // namespace brindolet
