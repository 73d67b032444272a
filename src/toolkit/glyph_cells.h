// Character cells written straight into the video planes, eight pixels at a time.
// None of these hides the pointer: their callers do.
#pragma once

#include <cstdint>
#include <span>

#include "platform/colour.h"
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

}  // namespace brindolet
