/*
 * Keeps a small record of the drawing state beside the graphics kit's own, so that a shape which
 * changes the kit's fill can put it back afterwards. Colour and pattern setters write both the
 * record and the kit, while the thickness is only recorded, for `draw_rect_outline`. Shapes draw
 * with whatever the kit holds at that moment, and several leave its colour changed.
 * `create_screen_port` clears the record but, apart from the viewport, sets nothing in the kit;
 * `reset_port_defaults` brings the two into step.
 */
#include "toolkit/port.h"

#include <algorithm>

#include "platform/video.h"
#include "toolkit/mouse.h"

namespace brindolet {
namespace {

struct DrawingPort {
    Colour fill_colour = Colour::black;
    Colour colour = Colour::white;
    gfx::FillPattern pattern = gfx::SOLID_FILL;
    int thickness = 0;
};

DrawingPort screen_port;

void draw_one_outline(PixelRect rect) {
    gfx::rectangle({rect.left, rect.top + 1, rect.right, rect.bottom});
}

}  // namespace

void create_screen_port() {
    screen_port = {};
    gfx::set_viewport(SCREEN_RECT);
}

void reset_port_defaults() {
    set_line_thickness(1);
    set_draw_colour(Colour::white);
    set_port_write_mode(gfx::WriteMode::copy);
    set_fill_pattern(gfx::SOLID_FILL);
}

void set_line_thickness(int thickness) {
    screen_port.thickness = thickness;
}

void set_draw_colour(Colour colour) {
    screen_port.colour = colour;
    gfx::set_colour(colour);
    // The kit's fill has its own colour, so it must be set again here or pattern fills would keep
    // the former one.
    gfx::set_fill(colour, screen_port.pattern);
}

void set_port_write_mode(gfx::WriteMode mode) {
    gfx::set_write_mode(mode);
}

void set_fill_pattern(const gfx::FillPattern& pattern) {
    screen_port.pattern = pattern;
    // The row's 8 bits are doubled into a 16-bit line style: 0x0F becomes 0x0F0F.
    gfx::set_line_style(pattern[0] << 8 | pattern[0]);
    gfx::set_fill(screen_port.colour, pattern);
}

void move_pen_to(Point point) {
    gfx::move_to(point);
}

void draw_line_to(Point point) {
    const MouseHidden hidden;
    gfx::line_to(point);
}

// Needs at least one point, since the first is read unconditionally. The port's recorded colour
// does not change, so later fills still return to it.
void draw_path(Colour colour, std::initializer_list<Point> points) {
    gfx::set_colour(colour);
    move_pen_to(*points.begin());
    std::for_each(points.begin() + 1, points.end(), draw_line_to);
}

void draw_upper_left_edges(Colour colour, PixelRect rect) {
    draw_path(colour, {{rect.right, rect.top}, rect.top_left(), {rect.left, rect.bottom}});
}

void draw_lower_right_edges(Colour colour, PixelRect rect) {
    draw_path(colour,
              {{rect.right, rect.top}, {rect.right, rect.bottom}, {rect.left, rect.bottom}});
}

void draw_rect_outline(PixelRect rect) {
    const MouseHidden hidden;
    draw_one_outline(rect);
    // The line thickens inwards, then outwards, in turn.
    for (int i = 2; i <= screen_port.thickness; ++i) {
        // Thickness 5 gives growths of 0, -1, 1, -2 and 2; thickness 0 or 1 draws the plain
        // outline alone.
        const int growth = i % 2 == 0 ? -i / 2 : i / 2;
        draw_one_outline(inflate_rect(rect, growth, growth));
    }
}

void fill_rect_pattern(PixelRect rect) {
    const MouseHidden hidden;
    gfx::bar({std::max(rect.left, 0), std::max(rect.top, 0), std::max(rect.right, 0),
              std::max(rect.bottom, 0)});
}

void fill_rect_solid(PixelRect rect, Colour fill, Colour restore) {
    const MouseHidden hidden;
    gfx::set_fill(fill);
    gfx::bar(rect);
    // `restore` reaches the kit but not the record, so the next call of `set_fill_pattern` brings
    // back the port's own colour.
    gfx::set_fill(restore, screen_port.pattern);
}

void fill_rect_solid(PixelRect rect, Colour fill) {
    fill_rect_solid(rect, fill, screen_port.colour);
}

void fill_rect_port_colours(PixelRect rect) {
    fill_rect_solid(rect, screen_port.fill_colour);
}

void fill_ellipse_in_rect(PixelRect rect) {
    gfx::set_colour(screen_port.fill_colour);
    fill_ellipse(rect.centre(), rect.width() / 2, rect.height() / 2);
    gfx::set_colour(screen_port.colour);
}

void put_pixel(Point point, Colour colour) {
    const MouseHidden hidden;
    gfx::put_pixel(point, colour);
}

void fill_ellipse(Point centre, int radius_x, int radius_y) {
    const MouseHidden hidden;
    gfx::fill_ellipse(centre, radius_x, radius_y);
}

void draw_text_hidden_mouse(const Text& text) {
    const MouseHidden hidden;
    gfx::out_text(text);
}

void draw_text_at(Point point, Colour colour, const Text& text) {
    gfx::set_colour(colour);
    move_pen_to(point);
    draw_text_hidden_mouse(text);
}

void draw_marker(Point at) {
    const MouseHidden hidden;
    gfx::set_line_style(gfx::SOLID_LINE);
    // Red stays the port's colour after the marker is drawn.
    set_draw_colour(Colour::red);
    gfx::rectangle({at.x, at.y - 5, at.x + 4, at.y + 1});
}

void recolour_key(PixelRect key, Point seed, Colour colour) {
    const Colour former = video::pixel(seed);
    // Black is the fill's boundary; with a black seed, the loop below would also recolour the
    // outline and the label.
    if (former == colour || former == Colour::black) return;

    const MouseHidden hidden;
    gfx::set_fill(colour);
    gfx::flood_fill(seed, Colour::black);
    gfx::set_fill(screen_port.colour, screen_port.pattern);

    // Clear of the corners, which may be rounded.
    const PixelRect face = inflate_rect(key, -3, -2);
    for (int y = face.top; y <= face.bottom; ++y) {
        for (int x = face.left; x <= face.right; ++x) {
            // Comparing with the former colour spares the black strokes and reaches areas they
            // enclose, such as the inside of an "O".
            if (video::pixel({x, y}) == former) gfx::put_pixel({x, y}, colour);
        }
    }
}

}  // namespace brindolet
