/*
 * Turns the items of the level dialog into pixel boxes, focus areas, text origins and labels.
 * `lay_out_level_dialog` walks the list from `level_items`, and `place_item` hands each item to
 * the placer of its group. The placers start from character cells, through `cells_in` or
 * `grid_frame`, and then adjust by single pixels. Labels are looked up apart from the geometry,
 * from the item and the operation alone, and no state is kept between calls.
 */
#include "arithmetic/level_dialog/layout.h"

#include <array>
#include <vector>

#include "arithmetic/level_dialog/items.h"
#include "arithmetic/levels.h"
#include "platform/geometry.h"
#include "platform/text.h"
#include "toolkit/cells.h"
#include "toolkit/formats.h"

namespace brindolet::vask {
namespace {

// The scales are spelt with the letter O.
constexpr std::array SCALE_LABELS{"xO.O1", "x O.1", " x 1", "x 1O"};
// Found by column, so the order must stay that of `QuestionKind`.
constexpr std::array KIND_LABELS{"a b", " c", "<=>", "+-x:"};
constexpr std::array<std::array<const char*, 3>, 4> OPTION_LABELS{{
    {"   +", "   -", "   x"},
    {"  ***", " ****", " *****"},
    {"   .", "   ()", "  (())"},
    {" ab...", "   c  ", "  <=> "},
}};

constexpr int GRID_COLUMN_PITCH = 17;
constexpr int BEVEL = 3;

// The pixels of `columns` x `rows` cells, from a cell counted from the window's corner.
PixelRect cells_in(CellRect window, int column, int row, int columns, int rows) {
    const int left = window.left + column;
    const int top = window.top + row;
    // The last column and row are included, hence the - 1: 4 columns from column 3 are 3 to 6.
    return cell_rect_to_pixels({left, top, left + columns - 1, top + rows - 1});
}

ItemPlace place_cell(LevelItem item, CellRect window, int text_height) {
    const PixelRect frame = grid_frame(window, item.group);
    const int left = frame.left + GRID_COLUMN_PITCH * item.column + 6;
    // The row pitch follows the font, while the box below keeps a fixed height. With a text height
    // of 8, number 23 (row 2, column 3) stands 57 pixels right of the frame's left edge and 25
    // below its top.
    const int top = frame.top + (text_height + 3) * item.row + 3;
    const PixelRect cell{left, top, left + GRID_COLUMN_PITCH - 1, top + 11};
    return {item, cell, cell, {left + 4, top + 7}};
}

// `box` must have its final position and size here, since both the focus area and the text origin
// are derived from it. The focus area stays inside the bevel.
ItemPlace place_toggle(LevelItem item, PixelRect box, Point text_offset) {
    return {item, box, inflate_rect(box, -BEVEL, -BEVEL), box.top_left() + text_offset};
}

ItemPlace place_scale(LevelItem item, CellRect window, int text_height) {
    const bool first = item.group == LevelGroup::first_scales;
    // The four scales start at columns 3, 8, 13 and 18, or 28, 33, 38 and 43 for the second term;
    // each is 4 cells wide, which leaves one cell between them.
    const PixelRect cells = cells_in(window, (first ? 3 : 28) + 5 * item.column, 10, 4, 2);
    const PixelRect box = inflate_rect(offset_rect(cells, first ? 3 : -2, -3), 3, -3);
    return place_toggle(item, box, {6, text_height + 4});
}

ItemPlace place_kind(LevelItem item, CellRect window, int text_height) {
    const PixelRect cells = cells_in(window, 15 + 5 * item.column, 13, 4, 2);
    const PixelRect box = inflate_rect(offset_rect(cells, 4, -6), 3, 3);
    return place_toggle(item, box, {9, text_height + 10});
}

ItemPlace place_option(LevelItem item, CellRect window, int text_height) {
    const PixelRect cells = cells_in(window, 27 + 8 * item.column, 2 + item.row, 7, 2);
    // Neighbouring rows overlap by one cell before this shift; the 8 further pixels per row (-1,
    // 7, 15, 23) draw them apart.
    const PixelRect box = inflate_rect(offset_rect(cells, 1, 8 * item.row - 1), 0, -2);
    return place_toggle(item, box, {6, text_height + 6});
}

ItemPlace place_item(LevelItem item, CellRect window, int text_height) {
    if (is_grid(item.group)) return place_cell(item, window, text_height);
    if (item.group == LevelGroup::kinds) return place_kind(item, window, text_height);
    if (item.group == LevelGroup::options) return place_option(item, window, text_height);
    // Both groups of scales end here, and `place_scale` takes whatever is not `first_scales` for
    // the second, so a new group needs its own test above.
    return place_scale(item, window, text_height);
}

// The first grid of a subtraction or a division holds the result, c.
Text grid_header_text(LevelGroup grid, Operation operation) {
    if (grid == LevelGroup::second_grid) return "b";
    if (operation == Operation::expression) return "*";
    return operation == Operation::addition || operation == Operation::multiplication ? "a" : "c";
}

}  // namespace

PixelRect grid_frame(CellRect window, LevelGroup grid) {
    // The frames are 23 cells wide, so they cover columns 2 to 24 and 26 to 48.
    const int column = grid == LevelGroup::first_grid ? 2 : 26;
    return offset_rect(cells_in(window, column, 0, 23, 9), -4, 8);
}

std::vector<ItemPlace> lay_out_level_dialog(CellRect window, int text_height, Operation operation) {
    std::vector<ItemPlace> places;
    for (const LevelItem item : level_items(operation)) {
        places.push_back(place_item(item, window, text_height));
    }
    return places;
}

Text item_label(LevelItem item, Operation operation) {
    // Must come before the test for a grid, or the header would read as the number 0.
    if (is_header(item)) return grid_header_text(item.group, operation);
    if (is_grid(item.group)) return format_number(number_of(item));
    if (item.group == LevelGroup::kinds) return KIND_LABELS[item.column];
    if (item.group == LevelGroup::options) return OPTION_LABELS[item.row][item.column];
    return SCALE_LABELS[item.column];
}

}  // namespace brindolet::vask
