// The drawing port: the drawing state of the screen over the graphics kit, and the common shapes.
// Whatever draws here hides the pointer meanwhile.
#pragma once

#include <initializer_list>

#include "platform/graphics.h"

namespace brindolet {

// The port covers the whole screen and lives until the program ends.
void create_screen_port();

// Thickness 1, white, copy mode, solid pattern.
void reset_port_defaults();
// The number of nested rectangles that `draw_rect_outline` draws.
void set_line_thickness(int thickness);
// The colour of lines, of stroked text and of the pattern fill.
void set_draw_colour(Colour colour);
void set_port_write_mode(gfx::WriteMode mode);
// Lines take the pattern's first row.
void set_fill_pattern(const gfx::FillPattern& pattern);

void move_pen_to(Point point);
void draw_line_to(Point point);
// Lines through the points, in `colour`, which stays the kit's colour.
void draw_path(Colour colour, std::initializer_list<Point> points);
// Two sides of a rectangle: the lit and the shaded half of a bevel.
void draw_upper_left_edges(Colour colour, PixelRect rect);
void draw_lower_right_edges(Colour colour, PixelRect rect);
// In the kit's colour. The top edge lies one pixel below `rect.top`.
void draw_rect_outline(PixelRect rect);
// In the port's colour and pattern.
void fill_rect_pattern(PixelRect rect);
// Afterwards the fill is the port's pattern in `restore`, or in the port's colour.
void fill_rect_solid(PixelRect rect, Colour fill, Colour restore);
void fill_rect_solid(PixelRect rect, Colour fill);
// In the port's fill colour, which is black.
void fill_rect_port_colours(PixelRect rect);
// Outlined in the port's fill colour, filled with the current fill.
void fill_ellipse_in_rect(PixelRect rect);
void put_pixel(Point point, Colour colour);
void fill_ellipse(Point centre, int radius_x, int radius_y);

// Stroked text at the pen, in the kit's colour and font.
void draw_text_hidden_mouse(const Text& text);
// The same from a given point; `colour` stays the kit's colour.
void draw_text_at(Point point, Colour colour, const Text& text);

// The small red box that blinks after a typed answer.
void draw_marker(Point at);

// Recolours an on-screen key: a flood fill from `seed` up to its black outline, then the hollows of
// its label, which that fill cannot reach.
void recolour_key(PixelRect key, Point seed, Colour colour);

}  // namespace brindolet
