// The graphics kit: lines, filled shapes and stroked text on the video planes.
//
// Coordinates count from the viewport's corner and everything is clipped to it. Lines and outlines
// take the current colour, interiors the current fill.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

#include "platform/bytes.h"
#include "platform/colour.h"
#include "platform/geometry.h"
#include "platform/stroke_font.h"
#include "platform/text.h"

namespace brindolet::gfx {

// A black screen and the default state. Font files are looked up in `font_directory`.
void reset(const std::filesystem::path& font_directory);

void set_viewport(PixelRect area);
void set_background_colour(Colour colour);

// --- Lines ---

enum class WriteMode { copy, exclusive_or };  // for lines and outlines, not for fills or text

constexpr std::uint16_t SOLID_LINE = 0xFFFF;

void set_colour(Colour colour);
Colour colour();
void set_write_mode(WriteMode mode);
void set_line_style(std::uint16_t pattern, int thickness = 1);

void move_to(Point point);
Point pen();
void line_to(Point point);
void line(Point from, Point to);
void rectangle(PixelRect rect);
void put_pixel(Point point, Colour colour);

// --- Fills ---

// Eight rows, most significant bit leftmost; 0 bits are painted black.
using FillPattern = std::array<std::uint8_t, 8>;

constexpr FillPattern SOLID_FILL{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};

void set_fill(Colour colour, const FillPattern& pattern = SOLID_FILL);

// Without an outline.
void bar(PixelRect rect);
// An outlined bar with a right side and, if asked, a top receding by `depth`.
void bar_3d(PixelRect face, int depth, bool with_top);
void fill_polygon(std::span<const Point> points);
void fill_ellipse(Point centre, int radius_x, int radius_y);
// Fills what can be reached from `seed`, up, down and sideways, without crossing `border`.
void flood_fill(Point seed, Colour border);

// --- Stroked text ---

constexpr int USER_SIZE = 0;  // the size that `set_user_char_size` gives

enum class Justify { left_top, left_bottom };  // "bottom" is the baseline

// Makes a face known from memory, so that its file is not needed. False when it is damaged.
bool register_font(Font font, ByteView file);
// Size 4 is one pixel for one font unit. Keeps the former font when the new one cannot be loaded.
void set_text_style(Font font, int size);
void set_user_char_size(FontScale scale);
void set_text_justify(Justify justify);

struct TextSettings {
    Font font = Font::bitmap;  // none chosen yet: texts have no width and draw nothing
    int size = 1;
    FontScale user_scale;
    Justify justify = Justify::left_top;
};
TextSettings text_settings();
void restore_text_settings(const TextSettings& settings);

int text_width(const Text& text);
int text_height();
// The pixels that `out_text` would colour, in viewport coordinates.
std::vector<Point> text_pixels(const Text& text);
// Writes at the pen, in thin solid lines, and moves the pen past the text.
void out_text(const Text& text);

}  // namespace brindolet::gfx
