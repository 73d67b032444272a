/*
 * Draws lines, filled shapes and stroked text onto the 640 x 480 screen, under settings that stay
 * in force from call to call. The public functions work on one shared state, so the colour, style
 * or viewport set last decides how the next shape looks. Shapes are computed in viewport
 * coordinates; lines and text reach the video layer pixel by pixel through plot, fills row by row
 * through paint_run, and both clip and shift to screen coordinates there. Fonts are read from disk
 * when first chosen, so reset must have given their directory by then.
 */
#include "platform/graphics.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <vector>

#include "platform/files.h"
#include "platform/raster.h"
#include "platform/video.h"

namespace brindolet::gfx {
namespace {

struct State {
    PixelRect viewport = SCREEN_RECT;
    Colour colour = Colour::white;
    WriteMode write_mode = WriteMode::copy;
    std::uint16_t line_pattern = SOLID_LINE;
    int line_thickness = 1;
    // Relative to the viewport's top left corner, not the screen's.
    Point pen;
    Colour fill_colour = Colour::white;
    FillPattern fill_pattern = SOLID_FILL;
    TextSettings text;
    Path font_directory;
};

State state;
// Kept apart from the state, so fonts once loaded survive a reset.
std::map<Font, StrokeFont> loaded_fonts;

// Far outside the screen, yet near enough for no sum to overflow and no line to take long.
constexpr int COORDINATE_LIMIT = 32767;

Point bounded(Point point) {
    return {std::clamp(point.x, -COORDINATE_LIMIT, COORDINATE_LIMIT),
            std::clamp(point.y, -COORDINATE_LIMIT, COORDINATE_LIMIT)};
}

// With its corners in order.
PixelRect bounded(PixelRect rect) {
    const Point a = bounded(Point{rect.left, rect.top});
    const Point b = bounded(Point{rect.right, rect.bottom});
    return bounding_rect({a.x, a.y, a.x, a.y}, {b.x, b.y, b.x, b.y});
}

// The viewport in its own coordinates.
PixelRect visible_area() {
    // A viewport from (100, 50) to (299, 149) gives (0, 0) to (199, 99), both corners included.
    return {0, 0, state.viewport.width(), state.viewport.height()};
}

Point on_screen(Point point) {
    return point + state.viewport.top_left();
}

void plot(Point point, Colour colour, WriteMode mode) {
    if (!point_in_rect(point, visible_area())) return;
    // The colour is combined by its index with what the screen shows, so plotting the same pixel
    // twice in this mode brings the old one back.
    if (mode == WriteMode::exclusive_or) {
        colour = colour_at(index_of(colour) ^ index_of(video::pixel(on_screen(point))));
    }
    video::set_pixel(on_screen(point), colour);
}

void paint_run(PixelRun run, Colour colour, const FillPattern& pattern) {
    const PixelRect part = intersect_rects({run.left, run.y, run.right, run.y}, visible_area());
    if (part.height() < 0) return;
    const Point start = on_screen(part.top_left());
    // The pattern's row follows the screen row, not the top of the shape, so that neighbouring
    // fills join without a seam.
    video::fill_span(start.y, start.x, start.x + part.width(), pattern[start.y % pattern.size()],
                     colour, Colour::black);
}

void fill_run(PixelRun run) {
    paint_run(run, state.fill_colour, state.fill_pattern);
}

void outline(std::span<const Point> points) {
    for (std::size_t i = 0; i < points.size(); ++i) {
        // The remainder leads from the last point back to the first and closes the shape.
        line(points[i], points[(i + 1) % points.size()]);
    }
}

bool load_font(Font font) {
    constexpr std::size_t LARGEST_FONT_FILE = 1 << 18;
    if (loaded_fonts.contains(font)) return true;
    const File file(state.font_directory / font_file_name(font), Access::read,
                    Sharing::unrestricted);
    // A file that could not be opened has no size and gives nothing here, so the load fails; no
    // failure is remembered, and the next request tries the disk again.
    const std::optional<Bytes> content = file.read_up_to(LARGEST_FONT_FILE);
    return content && register_font(font, *content);
}

const StrokeFont& current_font() {
    static const StrokeFont NO_FONT;
    const auto found = loaded_fonts.find(state.text.font);
    return found != loaded_fonts.end() ? found->second : NO_FONT;
}

FontScale current_scale() {
    // Must come before the clamp below, which would treat the marker as an ordinary size.
    if (state.text.size == USER_SIZE) return state.text.user_scale;
    // Each size above 4 adds a third. Smaller ones would be unreadable and are drawn as 4.
    const int thirds = std::max(state.text.size, 4) - 1;
    // Size 4 gives 3/3, the font's own size; size 7 gives 6/3, twice that.
    return {thirds, 3, thirds, 3};
}

}  // namespace

void reset(const Path& font_directory) {
    state = {};
    // Set after the state is cleared, which empties the directory too.
    state.font_directory = font_directory;
    video::reset();
}

void set_viewport(PixelRect area) {
    state.viewport = intersect_rects(bounded(area), SCREEN_RECT);
    // The old pen position was relative to the former viewport, so it starts again at the new
    // origin.
    state.pen = {};
}

void set_background_colour(Colour colour) {
    video::set_background(colour);
}

void set_colour(Colour colour) {
    state.colour = colour;
}

Colour colour() {
    return state.colour;
}

void set_write_mode(WriteMode mode) {
    state.write_mode = mode;
}

void set_line_style(std::uint16_t pattern, int thickness) {
    state.line_pattern = pattern;
    state.line_thickness = thickness;
}

void move_to(Point point) {
    state.pen = bounded(point);
}

Point pen() {
    return state.pen;
}

void line_to(Point point) {
    line(state.pen, point);
    move_to(point);
}

void line(Point from, Point to) {
    // Each axis is clamped by itself, so a far end can change the slope: (65534, 100) becomes
    // (32767, 100).
    from = bounded(from);
    to = bounded(to);
    const bool steep = std::abs(to.y - from.y) > std::abs(to.x - from.x);
    // Thickness 3 covers offsets -1 to 1; thickness 2 covers 0 and 1, the odd pixel falling to the
    // right or below.
    const int first_offset = -(state.line_thickness - 1) / 2;
    int step = 0;
    for (const Point point : line_pixels(from, to)) {
        // The highest bit belongs to the first pixel and the pattern repeats after 16. Steps count
        // for gaps as well, and begin anew with each line.
        if ((state.line_pattern << step++ % 16 & 0x8000) == 0) continue;
        for (int offset = first_offset; offset < first_offset + state.line_thickness; ++offset) {
            plot(point + (steep ? Point{offset, 0} : Point{0, offset}), state.colour,
                 state.write_mode);
        }
    }
}

// No pixel is drawn twice, or exclusive-or would lose the corners.
void rectangle(PixelRect rect) {
    const auto [left, top, right, bottom] = bounded(rect);
    if (left == right || top == bottom) return line({left, top}, {right, bottom});
    // Each side stops one pixel short of the corner where the next begins: from (0, 0) to (3, 2)
    // the sides take 3, 2, 3 and 2 pixels, the whole rim of 10.
    line({left, top}, {right - 1, top});
    line({right, top}, {right, bottom - 1});
    line({right, bottom}, {left + 1, bottom});
    line({left, bottom}, {left, top + 1});
}

void put_pixel(Point point, Colour colour) {
    plot(point, colour, WriteMode::copy);
}

void set_fill(Colour colour, const FillPattern& pattern) {
    state.fill_colour = colour;
    state.fill_pattern = pattern;
}

void bar(PixelRect rect) {
    // Clipped before the loop, so that a huge bar costs no more rows than the viewport has.
    rect = intersect_rects(bounded(rect), visible_area());
    for (int y = rect.top; y <= rect.bottom; ++y) fill_run({y, rect.left, rect.right});
}

void bar_3d(PixelRect face, int depth, bool with_top) {
    face = bounded(face);
    bar(face);
    rectangle(face);
    if (depth <= 0) return;

    // Limited before the multiplication below, which could overflow otherwise. A depth of 20 moves
    // the back 20 to the right and 15 up.
    depth = std::min(depth, COORDINATE_LIMIT);
    const Point away{depth, -(depth * 3 / 4)};
    const Point top_right{face.right, face.top};
    const Point bottom_right{face.right, face.bottom};
    line(bottom_right, bottom_right + away);
    line(bottom_right + away, top_right + away);
    if (!with_top) return;
    line(top_right, top_right + away);
    line(top_right + away, face.top_left() + away);
    line(face.top_left() + away, face.top_left());
}

void fill_polygon(std::span<const Point> points) {
    std::vector<Point> corners;
    for (const Point point : points) corners.push_back(bounded(point));
    for (const PixelRun run : polygon_runs(corners, 0, visible_area().bottom)) fill_run(run);
    // Drawn after the fill, which would cover its inner pixels.
    outline(corners);
}

void fill_ellipse(Point centre, int radius_x, int radius_y) {
    const Point radii = bounded(Point{radius_x, radius_y});
    const auto runs = ellipse_runs(bounded(centre), std::abs(radii.x), std::abs(radii.y));
    for (std::size_t i = 0; i < runs.size(); ++i) {
        const PixelRun run = runs[i];
        // The whole row is laid in the drawing colour first; the fill then covers all but the rim.
        // The first and last rows stay outline throughout.
        paint_run(run, state.colour, SOLID_FILL);
        if (i == 0 || i + 1 == runs.size()) continue;
        // The outline is what lacks a neighbour on any side.
        const int rim = std::max({run.left + 1, runs[i - 1].left, runs[i + 1].left}) - run.left;
        // With a row starting at 10 and its neighbours at 13 and 8, the rim is 3: pixels 10 to 12
        // stay outline and the fill starts at 13. The right side mirrors this.
        fill_run({run.y, run.left + rim, run.right - rim});
    }
}

void flood_fill(Point seed, Colour border) {
    // The screen alone cannot tell what has been filled, since painted pixels need not differ from
    // open ones; without these marks the search would not end.
    std::vector<bool> filled(SCREEN_WIDTH * SCREEN_HEIGHT);
    const auto is_open = [&](int x, int y) {
        // The bounds are tested first, as they keep the index into the marks valid.
        return point_in_rect({x, y}, visible_area()) && !filled[y * SCREEN_WIDTH + x] &&
               video::pixel(on_screen({x, y})) != border;
    };

    std::vector<Point> seeds{seed};
    while (!seeds.empty()) {
        const auto [start, y] = seeds.back();
        seeds.pop_back();
        // An earlier run may have filled this seed since it was pushed.
        if (!is_open(start, y)) continue;

        PixelRun run{y, start, start};
        while (is_open(run.left - 1, y)) --run.left;
        while (is_open(run.right + 1, y)) ++run.right;
        fill_run(run);
        for (int x = run.left; x <= run.right; ++x) filled[y * SCREEN_WIDTH + x] = true;
        for (const int next_y : {y - 1, y + 1}) {
            // One seed for each open stretch is enough.
            bool was_open = false;
            for (int x = run.left; x <= run.right; ++x) {
                const bool open = is_open(x, next_y);
                // Only the stretch's first pixel within this run is pushed; once popped, it
                // spreads both ways, even beyond the run's ends.
                if (open && !was_open) seeds.push_back({x, next_y});
                was_open = open;
            }
        }
    }
}

bool register_font(Font font, ByteView file) {
    std::optional<StrokeFont> decoded = decode_stroke_font(file);
    // Replaces a font registered before; a file that cannot be decoded leaves the old one in
    // place.
    if (decoded) loaded_fonts[font] = std::move(*decoded);
    return decoded.has_value();
}

void set_text_style(Font font, int size) {
    // When the font cannot be loaded the former one stays, but the new size still applies.
    if (load_font(font)) state.text.font = font;
    state.text.size = size;
}

void set_user_char_size(FontScale scale) {
    // A zero divisor could not scale anything, so such a scale is ignored and the last one kept.
    // It only shows while the size is USER_SIZE.
    if (scale.divide_x > 0 && scale.divide_y > 0) state.text.user_scale = scale;
}

void set_text_justify(Justify justify) {
    state.text.justify = justify;
}

TextSettings text_settings() {
    return state.text;
}

void restore_text_settings(const TextSettings& settings) {
    state.text = settings;
}

int text_width(const Text& text) {
    return stroked_width(current_font(), current_scale(), text);
}

int text_height() {
    return stroked_height(current_font(), current_scale());
}

std::vector<Point> text_pixels(const Text& text) {
    // With left_top the pen marks the top of the text, so the strokes start one text height lower.
    const int drop = state.text.justify == Justify::left_top ? text_height() : 0;
    return stroked_pixels(current_font(), current_scale(), state.pen + Point{0, drop}, text);
}

void out_text(const Text& text) {
    for (const Point point : text_pixels(text)) put_pixel(point, state.colour);
    // Moves on by the width alone, so that the next text continues on the same line.
    move_to(state.pen + Point{text_width(text), 0});
}

}  // namespace brindolet::gfx
