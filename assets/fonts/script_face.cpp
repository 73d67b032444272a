#include "fonts/script_face.h"

#include <algorithm>
#include <cmath>

#include "fonts/glyphs.h"
#include "fonts/hershey.h"

namespace brindolet {
namespace {

// Hershey's forms of these are American ones, which French pupils would misread.
constexpr auto FRENCH_FORMS = std::to_array<DrawnGlyph>({
    {'q', 15, "9,8 8,10 6,11 4,11 2,10 1,9 0,6 0,4 1,1 3,0 5,0 7,1; 10,11 5,-9; 8,0 12,1 15,6"},
    {'F', 16, "3,17 3,19 5,21 20,21; 11,21 6,3 5,1 3,0 1,0; 6,11 16,11"},
    {'G', 21,
     "19,17 18,20 15,21 12,21 9,20 7,18 5,15 3,9 3,5 4,2 7,0 10,0 13,1 15,4 17,9; 11,9 19,9"},
    {'I', 14, "5,18 7,20 10,21 15,21; 12,21 7,3 5,1 3,0 1,0 0,2"},
    {'Q', 22,
     "12,21 9,20 7,18 5,15 3,9 3,5 4,2 7,0 10,0 13,1 15,3 17,6 19,12 19,16 18,19 15,21 12,21;"
     "8,5 10,5 13,0 15,-3 18,-3"},
    {'T', 16, "3,17 3,19 5,21 20,21; 12,21 7,3 7,1 8,0 10,0 12,2"},
});

// A typed digit or sign takes the place of a "|", which stands for a blank to fill in: none is
// wider than it, and its dots lie under the baseline. "*" and "/" look like the signs that pupils
// write at school, × and a colon, as they do on the calculator.
constexpr auto SIGNS = std::to_array<DrawnGlyph>({
    {'|', 20, "1,-3 1,-4; 8,-3 8,-4; 15,-3 15,-4"},
    {'+', 20, "9,16 9,4; 3,10 16,10"},
    {'-', 15, "3,9 11,9"},
    {'*', 20, "4,15 15,5; 4,5 15,15"},
    {'/', 20, "8,16 10,16 10,14 8,14 8,16; 8,6 10,6 10,4 8,4 8,6"},
    {'=', 20, "3,13 16,13; 3,8 16,8"},
    {'<', 20, "16,16 3,10 16,4"},
    {'>', 20, "3,16 16,10 3,4"},
    {'(', 12, "8,23 5,19 3,13 3,8 5,1 8,-3"},
    {')', 12, "3,23 5,19 8,13 8,8 5,1 3,-3"},
    {',', 9, "4,1 4,-1 1,-5; 3,1 3,0"},
});

constexpr auto PUNCTUATION = std::to_array<DrawnGlyph>({
    {'.', 9, "3,0 3,1 4,1 4,0"},
    {':', 14, "3,0 3,1 4,1 4,0; 4,9 4,10 5,10 5,9"},
    {';', 9, "4,1 4,-1 1,-4; 3,1 3,0; 4,9 4,10 5,10 5,9"},
    {'\'', 7, "5,21 5,18 3,15; 4,21 4,19"},
});

// Lower-case letters get a taller body and shorter loops: they are easier to read, and stay within
// their line, 16 pixels above the baseline and 7 below.
int reshaped_height(int y) {
    constexpr int BODY = 9;  // units before, pixels after
    constexpr double LOOP_SCALE = 7.0 / 12;

    const int in_body = std::clamp(y, 0, BODY);
    return units_for(in_body + std::round((y - in_body) * LOOP_SCALE), SCALE_Y);
}

void reshape_letter(StrokeGlyph& glyph) {
    for (Stroke& stroke : glyph.strokes) {
        for (Point& point : stroke) point.y = reshaped_height(point.y);
    }
}

// Draws each stroke a second time, exactly one pixel to the right.
void embolden(StrokeGlyph& glyph) {
    for (Stroke stroke : std::vector(glyph.strokes)) {
        for (Point& point : stroke) point.x = units_for(std::round(point.x * SCALE_X) + 1, SCALE_X);
        glyph.strokes.push_back(stroke);
    }
}

}  // namespace

std::optional<StrokeFont> script_face(const Path& hershey_dir) {
    std::optional<StrokeFont> font = read_hershey(hershey_dir / "scripts.jhf");
    std::optional<StrokeFont> upright = read_hershey(hershey_dir / "futural.jhf");
    if (!font || !upright) return std::nullopt;

    for (char32_t letter = 'a'; letter <= 'z'; ++letter) reshape_letter(glyph_of(*font, letter));
    draw_glyphs(*font, FRENCH_FORMS);
    draw_glyphs(*font, PUNCTUATION);
    add_french_characters(*font);

    for (char32_t digit = '0'; digit <= '9'; ++digit) {
        glyph_of(*font, digit) = glyph_of(*upright, digit);
        embolden(glyph_of(*font, digit));
    }
    draw_glyphs(*font, SIGNS);
    for (const DrawnGlyph& sign : SIGNS) embolden(glyph_of(*font, sign.character));
    return font;
}

}  // namespace brindolet
