// Character cells and blocks written straight into the video planes, eight pixels at a time.
// None of these hides the pointer: their callers do.
#pragma once

#include <cstdint>
#include <span>

#include "platform/colour.h"
#include "platform/video.h"
#include "toolkit/cells.h"

namespace brindolet {

// Top row first, most significant bit leftmost.
using Glyph = std::span<const std::uint8_t, CELL_HEIGHT>;

// An opaque cell is first painted in `bg`. Columns and rows are those of the screen.
void draw_glyph_cell(int column, int row, Glyph glyph, Colour fg, Colour bg, bool opaque);
// Colour c becomes 15 - c; a second call restores the cell.
void invert_glyph_cell(int column, int row);

constexpr int EVERY_PLANE = 15;

void select_read_plane(int plane);
// A plane above 3 stands for all four.
void select_write_plane(int plane);

// A rectangle of whole bytes of video memory. Its copy holds one plane after the other.
struct PlaneBlock {
    int byte_column = 0;
    int top = 0;
    int bytes_per_line = 0;
    int lines = 0;

    constexpr std::size_t size() const { return video::PLANE_COUNT * bytes_per_line * lines; }
};

// What lies outside the screen reads as black and is not written.
void read_planes(PlaneBlock block, std::span<std::uint8_t> bytes);
void write_planes(PlaneBlock block, std::span<const std::uint8_t> bytes);

}  // namespace brindolet
