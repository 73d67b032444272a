#include "fonts/hershey.h"

#include <cmath>
#include <fstream>

#include "fonts/glyphs.h"

namespace brindolet {
namespace {

constexpr int FACE_HEIGHT = 37;
constexpr int BLANK_ADVANCE = 11;

constexpr Accents ACCENTS{
    .acute = "-1,4 3,8; 0,4 4,8",
    .grave = "-2,8 2,4; -1,8 3,4",
    .circumflex = "-3,4 1,8 5,4",
    .diaeresis = "-3,4 -3,5 -2,5 -2,4; 3,4 3,5 4,5 4,4",
    .cedilla = "0,0 0,-2 2,-4 2,-5 0,-7 -2,-7",
};

constexpr std::array<DrawnGlyph, 1> DEGREE{{
    {U'°', 12, "5,21 3,19 3,16 5,14 7,14 9,16 9,19 7,21 5,21"},
}};

// A line is one glyph: its number and length, its left and right edges, then its points. Each
// coordinate is one character, counted from 'R', with y downwards; " R" lifts the pen.
StrokeGlyph parse_glyph(std::string_view line) {
    constexpr std::size_t EDGES = 8;
    constexpr int BASELINE = 'R' + 9;

    const int left = static_cast<unsigned char>(line[EDGES]);
    StrokeGlyph glyph{.advance = line[EDGES + 1] - left};
    bool pen_is_down = false;
    for (std::size_t at = EDGES + 2; at + 1 < line.size(); at += 2) {
        if (line[at] == ' ') {
            pen_is_down = false;
            continue;
        }
        if (!pen_is_down) glyph.strokes.emplace_back();
        glyph.strokes.back().push_back({line[at] - left, BASELINE - line[at + 1]});
        pen_is_down = true;
    }
    return glyph;
}

constexpr int TITLE_HEIGHT = 84;

// Each stroke is drawn four times, a unit apart, which closes the gaps between the strokes of a
// stem.
void double_in_size(StrokeGlyph& glyph) {
    StrokeGlyph doubled{.advance = 2 * glyph.advance};
    for (const Point shift : {Point{0, 0}, {1, 0}, {0, 1}, {1, 1}}) {
        for (Stroke stroke : glyph.strokes) {
            for (Point& point : stroke) point = point + point + shift;
            doubled.strokes.push_back(stroke);
        }
    }
    glyph = doubled;
}

}  // namespace

int units_for(double pixels, double scale) {
    return static_cast<int>(std::lround(pixels / scale));
}

std::optional<StrokeFont> read_hershey(const Path& file) {
    constexpr std::size_t SHORTEST_LINE = 10;

    StrokeFont font{.height = FACE_HEIGHT};
    std::ifstream lines(file);
    for (char32_t character = ' '; character <= '~'; ++character) {
        std::string line;
        if (!std::getline(lines, line) || line.size() < SHORTEST_LINE) return std::nullopt;
        glyph_of(font, character) = parse_glyph(line);
    }
    glyph_of(font, ' ').advance = BLANK_ADVANCE;
    return font;
}

void add_french_characters(StrokeFont& font) {
    add_accented_letters(font, ACCENTS);
    draw_glyphs(font, DEGREE);
}

std::optional<StrokeFont> triplex_face(const Path& hershey_dir) {
    std::optional<StrokeFont> font = read_hershey(hershey_dir / "timesrb.jhf");
    if (!font) return std::nullopt;
    add_french_characters(*font);
    // It only writes the launcher's title, so it is twice the size of the other faces.
    font->height = TITLE_HEIGHT;
    for (StrokeGlyph& glyph : font->glyphs) double_in_size(glyph);
    return font;
}

std::optional<StrokeFont> gothic_face(const Path& hershey_dir) {
    std::optional<StrokeFont> font = read_hershey(hershey_dir / "gothiceng.jhf");
    if (!font) return std::nullopt;
    add_french_characters(*font);
    // Its hairlines run together unless each of Hershey's units comes out as a whole pixel.
    for (StrokeGlyph& glyph : font->glyphs) {
        glyph.advance = units_for(glyph.advance, SCALE_X);
        for (Stroke& stroke : glyph.strokes) {
            for (Point& point : stroke) {
                point = {units_for(point.x, SCALE_X), units_for(point.y, SCALE_Y)};
            }
        }
    }
    return font;
}

}  // namespace brindolet
