// The grid of 80 x 34 text cells, 8 x 14 pixels each, counted from 1.
#pragma once

#include "platform/geometry.h"

namespace brindolet {

constexpr int CELL_WIDTH = 8;
constexpr int CELL_HEIGHT = 14;
constexpr int SCREEN_COLUMNS = SCREEN_WIDTH / CELL_WIDTH;
constexpr int SCREEN_ROWS = SCREEN_HEIGHT / CELL_HEIGHT;

// Both corners belong to the rectangle.
struct CellRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    constexpr int columns() const { return right - left + 1; }
    constexpr int rows() const { return bottom - top + 1; }

    friend constexpr bool operator==(CellRect, CellRect) = default;
};

constexpr CellRect FULL_SCREEN_CELLS{1, 1, SCREEN_COLUMNS, SCREEN_ROWS};

// Each edge moved by its own amount.
[[nodiscard]] constexpr CellRect adjust_cell_rect(CellRect rect, int left, int top, int right,
                                                  int bottom) {
    return {rect.left + left, rect.top + top, rect.right + right, rect.bottom + bottom};
}

// A box of `width` x `height` cells plus a border of one cell, in the middle of the screen.
constexpr CellRect centre_cell_box(int width, int height) {
    width = width < SCREEN_COLUMNS - 2 ? width : SCREEN_COLUMNS - 2;
    height = height < SCREEN_ROWS - 2 ? height : SCREEN_ROWS - 2;
    const int left = (SCREEN_COLUMNS - width) / 2;
    const int top = (SCREEN_ROWS - height) / 2;
    return {left, top, left + width + 1, top + height + 1};
}

constexpr PixelRect cell_rect_to_pixels(CellRect cells) {
    return {(cells.left - 1) * CELL_WIDTH, (cells.top - 1) * CELL_HEIGHT,
            cells.right * CELL_WIDTH - 1, cells.bottom * CELL_HEIGHT - 1};
}

// The cells that hold the corners.
constexpr CellRect pixel_rect_to_cells(PixelRect pixels) {
    return {pixels.left / CELL_WIDTH + 1, pixels.top / CELL_HEIGHT + 1,
            pixels.right / CELL_WIDTH + 1, pixels.bottom / CELL_HEIGHT + 1};
}

}  // namespace brindolet
