/*
 * Turns the window's cell rectangle into the places of values, arrows, caret and buttons, and
 * draws them. lay_out_parameter_rows runs once, drawing the fixed parts and returning the layout
 * that the later drawing and the hit tests share. Positions are worked out from `values`, so what
 * is drawn and what answers to the mouse move together.
 */
#include "desk/editor/parameter_view.h"

#include <algorithm>
#include <array>

#include "toolkit/formats.h"
#include "toolkit/port.h"
#include "toolkit/scroll_bar.h"
#include "toolkit/text_layer.h"

namespace brindolet {
namespace {

constexpr Colour PAPER = Colour::light_grey;
constexpr Colour INK = Colour::blue;
constexpr Colour HIGHLIGHT = Colour::yellow;

// What a row needs beside its label: two arrows, the value, and margins.
constexpr int VALUE_AREA_COLUMNS = 13;

constexpr int SPIN_WIDTH = 14;
constexpr int SPIN_HEIGHT = 12;
constexpr int SPIN_HEAD_WIDTH = 8;
constexpr int SPIN_SHAFT_HEIGHT = 4;

// Shares the spare width out as three nearly equal gaps: for a width of 40 and buttons of 10, the
// gap is 20 / 3 = 6, cancel starts at column 7 and confirm at 2 * 7 + 10 = 24.
ButtonLayout button_layout(int width, int row_count) {
    ButtonLayout buttons{.confirm_row = row_count + 4, .cancel_row = row_count + 4};
    buttons.cancel_column = (width - 2 * buttons.width) / 3 + 1;
    buttons.confirm_column = 2 * buttons.cancel_column + buttons.width;
    return buttons;
}

}  // namespace

PixelRect ParameterLayout::value_column() const {
    const PixelRect cells = cell_rect_to_pixels(values);
    return {cells.left - 4, cells.top - 3, cells.right, cells.bottom + 4};
}

// The 6 extra pixels make the overlap: with a pitch of 14, row 0 covers offsets 0 to 20 while row
// 1 starts at 14. `values` needs at least one row, because its row count is the divisor.
PixelRect ParameterLayout::row_hit_rect(int row) const {
    const PixelRect column = value_column();
    const int pitch = column.height() / values.rows();
    const int top = column.top + pitch * row;
    return {column.left, top, column.right, top + pitch + 6};
}

PixelRect ParameterLayout::spin_button(int row, Spin spin) const {
    const PixelRect cells = cell_rect_to_pixels(values);
    const int left = spin == Spin::less ? cells.left - 3 * CELL_WIDTH : cells.right + 1 + 4;
    const int top = cells.top + row * CELL_HEIGHT;
    return {left, top, left + SPIN_WIDTH, top + SPIN_HEIGHT};
}

// Column 0 is the left edge of the first character, so a caret equal to the text's length stands
// just behind the last one.
PixelRect ParameterLayout::caret_line(int row, int column) const {
    const Point cell =
        cell_rect_to_pixels(values).top_left() + Point{column * CELL_WIDTH, row * CELL_HEIGHT};
    return {cell.x, cell.y + 1, cell.x, cell.y + 10};
}

DialogSpec parameter_dialog_spec(const ParameterTable& table) {
    int longest_label = 0;
    for (const ParameterRow& row : table.rows) {
        longest_label = std::max(longest_label, Text(row.label).length());
    }
    // The height comes from the table and not from its row count: a row added there also moves the
    // buttons down, and `dialog_height` must leave room for them.
    return {.width = longest_label + VALUE_AREA_COLUMNS,
            .height = table.dialog_height,
            .back_colour = PAPER,
            .window_text_colour = INK};
}

ParameterLayout lay_out_parameter_rows(CellRect window, int row_count) {
    const int width = window.columns() - 2;
    // `width` leaves out the frame. With the window's left at 10 and a width of 30, the values
    // take the four cells 33 to 36, and the cells up to the right edge at 41 leave room for an
    // arrow.
    const ParameterLayout layout{
        .window = window,
        .values = {window.left + width - 7, window.top + 2, window.left + width - 4,
                   window.top + row_count + 1},
        .buttons = draw_confirm_cancel_pair(window, button_layout(width, row_count)),
    };
    const CellRect box{window.left + 1, window.top + 1, window.right - 1, layout.values.bottom + 1};
    // The outer box is drawn before the value box and the arrows, which lie inside it and would be
    // covered otherwise.
    draw_inset_box(cell_rect_to_pixels(box), PLAIN_BOX);
    draw_inset_box(layout.value_column(), PLAIN_BOX);
    for (int row = 0; row < row_count; ++row) {
        draw_row_spin_button(layout, row, Spin::less, false);
        draw_row_spin_button(layout, row, Spin::more, false);
    }
    return layout;
}

void draw_parameter_rows(const ParameterLayout& layout, const ParameterEdit& edit) {
    const TextStateGuard whole_screen;
    for (int row = 0; row < edit.row_count(); ++row) {
        const int screen_row = layout.values.top + row;
        set_text_colours(PAPER, row == edit.row ? HIGHLIGHT : INK);
        put_text_at(layout.window.left + 2, screen_row, edit.rows[row].label);
        // Drawn at the full width, so that a shortened text leaves nothing of the longer one
        // behind.
        put_text_at(layout.values.left, screen_row,
                    fit_to_width(edit.set.texts[row], VALUE_TEXT_LENGTH));
    }
}

// The outline runs from the tip round the shaft and back. For a left arrow from x 100 to 114, the
// tip is at 100, the neck at 108 and the tail at 114; a right arrow mirrors this, with its neck at
// 106.
void draw_row_spin_button(const ParameterLayout& layout, int row, Spin spin, bool pressed) {
    const PixelRect rect = layout.spin_button(row, spin);
    const bool leftwards = spin == Spin::less;
    const Point tip{leftwards ? rect.left : rect.right, rect.centre().y};
    const int neck = leftwards ? rect.left + SPIN_HEAD_WIDTH : rect.right - SPIN_HEAD_WIDTH;
    const int tail = leftwards ? rect.right : rect.left;
    const int shaft_top = tip.y - SPIN_SHAFT_HEIGHT / 2;
    const int shaft_bottom = shaft_top + SPIN_SHAFT_HEIGHT;

    const std::array<Point, 8> outline{{tip,
                                        {neck, rect.top},
                                        {neck, shaft_top},
                                        {tail, shaft_top},
                                        {tail, shaft_bottom},
                                        {neck, shaft_bottom},
                                        {neck, rect.bottom},
                                        tip}};
    fill_button_polygon(outline, pressed);
    // The light upper edges come after the fill, which would paint over them.
    draw_path(Colour::white, {tip, {neck, rect.top}});
    draw_path(Colour::white, {{neck, shaft_top}, {tail, shaft_top}});
}

}  // namespace brindolet
