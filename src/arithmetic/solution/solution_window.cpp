/*
 * Draws a worked solution in a window of its own and waits for the user to leave it. The question
 * goes at the top, the comparison, if there is one, at the bottom, and MethodPainter picks the
 * drawing for the method in between. Stroked text is measured in the font that is set at that
 * moment, so the font must be chosen before a width is taken. Whether a comparison follows is
 * passed down to the blocks and the table, which shift to make room for it.
 */
#include "arithmetic/solution/solution_window.h"

#include <algorithm>
#include <variant>

#include "arithmetic/levels.h"
#include "arithmetic/questions/decimal.h"
#include "arithmetic/questions/question.h"
#include "arithmetic/solution/line.h"
#include "arithmetic/solution/solution.h"
#include "platform/colour.h"
#include "platform/geometry.h"
#include "platform/graphics.h"
#include "platform/stroke_font.h"
#include "platform/text.h"
#include "toolkit/cells.h"
#include "toolkit/dialogs.h"
#include "toolkit/events.h"
#include "toolkit/mouse.h"
#include "toolkit/port.h"
#include "toolkit/stroked_text.h"
#include "toolkit/text_layer.h"
#include "toolkit/windows.h"

namespace brindolet::vask {
namespace {

constexpr CellRect WINDOW_CELLS{25, 17, 56, 30};
// The column layout writes in these text cells, and the pixel form of the same area centres the
// blocks.
constexpr CellRect INNER_CELLS = adjust_cell_rect(WINDOW_CELLS, 5, 2, -1, -1);
constexpr PixelRect WINDOW = cell_rect_to_pixels(WINDOW_CELLS);
constexpr PixelRect INNER_AREA = cell_rect_to_pixels(INNER_CELLS);
// A longer one would touch the engraved border.
constexpr int WIDEST_LINE = WINDOW.width() - 16;

constexpr int FONT_SIZE = 5;
constexpr int NARROW_FONT_SIZE = 4;

constexpr int QUESTION_BASELINE = WINDOW.top + 25;
constexpr int COMPARISON_BASELINE = WINDOW.top + 177;
constexpr Point REGROUPING_ORIGIN = WINDOW.top_left() + Point{30, 70};
constexpr Point SHORTCUT_ORIGIN = WINDOW.top_left() + Point{60, 80};
constexpr Point STEPS_ORIGIN = WINDOW.top_left() + Point{70, 80};
constexpr int LINE_PITCH = 15;

// --- Lines ---

int line_width(const Line& line) {
    int width = 0;
    for (const Piece& piece : line) width += gfx::text_width(piece.text);
    return width;
}

void write_line(const Line& line, Point origin) {
    for (const Piece& piece : line) {
        draw_text_at(origin, piece.colour, piece.text);
        origin.x += gfx::text_width(piece.text);
    }
}

void write_centred(const Line& line, int baseline) {
    // Brings the font back on return, so that one narrow line does not shrink the lines after it.
    const StrokedFontGuard usual_font;
    if (line_width(line) > WIDEST_LINE) gfx::set_text_style(Font::small, NARROW_FONT_SIZE);
    // The width is taken again here, because the font may have just changed. An empty line has no
    // pieces and draws nothing.
    write_line(line, {WINDOW.left + (WINDOW.width() - line_width(line)) / 2, baseline});
}

void write_lines(const Lines& lines, Point origin) {
    for (const Line& line : lines) {
        write_line(line, origin);
        origin.y += LINE_PITCH;
    }
}

// --- Counting blocks ---

constexpr int BLOCK_PITCH = 14;
constexpr int BLOCK_DEPTH = 3;

PixelRect block_geometry(BlockKind kind) {
    return kind == BlockKind::unit ? PixelRect{0, 0, 10, 10} : PixelRect{0, 0, 4, 12};
}

Point first_block_corner(const CountingBlocks& blocks, bool above_comparison) {
    // A sum of fewer than ten blocks is centred on its own width. A sum of 25 counts as 25 / 10 +
    // 1 = 3 rows, while a product of 24 in rows of 6 fills exactly 4.
    const int columns = std::min(blocks.count, blocks.row_length);
    const int rows = blocks.count / blocks.row_length + (blocks.is_sum ? 1 : 0);
    const int left = INNER_AREA.left + (INNER_AREA.width() - BLOCK_PITCH * columns) / 2 - 16;
    const int top = INNER_AREA.top + (INNER_AREA.height() - BLOCK_PITCH * rows) / 2;
    if (!above_comparison || (!blocks.is_sum && rows <= 7)) return {left, top + 7};

    // Ten rows have only one place where they touch neither the question nor the comparison.
    return {left, rows >= 10 ? INNER_AREA.top + 1 : top - 3};
}

void draw_counting_blocks(const CountingBlocks& blocks, bool above_comparison) {
    // A product with a first term of 0 has a row length of 0, which the divisions below and in
    // first_block_corner could not take.
    if (blocks.count == 0) return;
    const Point corner = first_block_corner(blocks, above_comparison);
    for (int i = 0; i < blocks.count; ++i) {
        const bool of_first_term = i < blocks.first_term_count;
        gfx::set_fill(of_first_term ? Colour::white : Colour::yellow);
        gfx::set_colour(of_first_term ? FIRST_TERM_COLOUR : SECOND_TERM_COLOUR);
        // In the sum 7 + 5, blocks 7 to 11 have the second term's colours, and block 10 starts the
        // second row.
        const int x = corner.x + BLOCK_PITCH * (i % blocks.row_length);
        const int y = corner.y + BLOCK_PITCH * (i / blocks.row_length);
        gfx::bar_3d(offset_rect(block_geometry(blocks.kind), x, y), BLOCK_DEPTH, true);
    }
}

// --- Partial products ---

struct TableGrid {
    PixelRect corner_cell;
    int number_width;

    PixelRect cell(int row, int column) const {
        return offset_rect(corner_cell, column * (corner_cell.width() + 3),
                           row * (corner_cell.height() + 2));
    }
};

TableGrid lay_out_table(const PartialProducts& table) {
    // One width serves the whole table, so the widest number among heads and products sets it.
    Line numbers = table.column_heads;
    for (const Line& row : table.rows) append(numbers, row);
    int width = 0;
    for (const Piece& number : numbers) width = std::max(width, gfx::text_width(number.text) + 2);

    const int columns = static_cast<int>(table.column_heads.size()) + 1;
    const int left = WINDOW.left + (WINDOW.width() - columns * (width + 13)) / 2;
    const int top = WINDOW.top + 50;
    return {{left, top, left + width + 10, top + gfx::text_height() + 14}, width};
}

void draw_table_cell(const TableGrid& grid, int row, int column, const Piece& number) {
    const PixelRect cell = grid.cell(row, column);
    if (row == 0 || column == 0) {
        draw_raised_box(cell, OUTLINED_BOX);
    } else {
        draw_inset_box(cell, OUTLINED_BOX);
    }
    // Numbers end at the same distance from the right edge, so the digits of a column line up.
    write_line({number}, {cell.right - gfx::text_width(number.text) - 5, cell.bottom - 9});
}

void draw_partial_products(const PartialProducts& table, bool above_comparison) {
    const TableGrid grid = lay_out_table(table);
    const PixelRect corner = grid.corner_cell;
    draw_raised_box(corner, OUTLINED_BOX);
    draw_text_at({corner.left + grid.number_width / 2, corner.bottom - 10}, Colour::yellow, "x");

    for (int column = 1; const Piece& head : table.column_heads) {
        draw_table_cell(grid, 0, column++, head);
    }
    for (int row = 1; const Line& numbers : table.rows) {
        // A row begins with its own head, so it starts at column 0, while the column heads start
        // at 1, beside the corner cell.
        for (int column = 0; const Piece& number : numbers) {
            draw_table_cell(grid, row, column++, number);
        }
        ++row;
    }
    write_centred(table.sum, WINDOW.bottom - (above_comparison ? 34 : 22));
}

// --- Columns, in text cells of the inner area ---

constexpr int UNITS_COLUMN = 10;
constexpr int UPPER_ROW = 4;
constexpr int LOWER_ROW = 5;
constexpr int RULE_ROW = 6;
constexpr int OUTCOME_ROW = 7;

// Puts the units digit in UNITS_COLUMN whatever the decimals: 12,5 has a whole part of 2
// characters and starts at column 10 + 1 - 2 = 9.
int first_column(Decimal number) {
    return UNITS_COLUMN + 1 - number.floor().text().length();
}

void draw_column_layout(const ColumnLayout& layout) {
    set_text_window(INNER_CELLS);
    int left = UNITS_COLUMN;
    int rule_length = 0;
    const auto put_number = [&](Decimal number, int row, Colour colour) {
        put_text_coloured_at(colour, first_column(number), row, number.text());
        left = std::min(left, first_column(number));
        rule_length = std::max(rule_length, number.text().length());
    };
    put_number(layout.upper, UPPER_ROW, FIRST_TERM_COLOUR);
    put_number(layout.lower, LOWER_ROW, SECOND_TERM_COLOUR);
    put_number(layout.outcome, OUTCOME_ROW, INTERIM_COLOUR);
    // The sign and the rule come last, as they depend on the leftmost start and the longest number
    // of the three.
    put_text_coloured_at(SIGN_COLOUR, left - 2, LOWER_ROW, written_sign(layout.operation));
    put_text_coloured_at(SIGN_COLOUR, left, RULE_ROW, Text::repeated('-', rule_length));
}

// --- The whole ---

struct MethodPainter {
    bool above_comparison;

    // std::visit needs an overload for each alternative of SolutionMethod, so a new method does
    // not compile until it has one here.
    void operator()(const CountingBlocks& blocks) const {
        draw_counting_blocks(blocks, above_comparison);
    }
    void operator()(const PartialProducts& table) const {
        draw_partial_products(table, above_comparison);
    }
    void operator()(const ColumnLayout& layout) const { draw_column_layout(layout); }
    void operator()(const Regrouping& method) const {
        write_lines(method.lines, REGROUPING_ORIGIN);
    }
    void operator()(const ShortcutMethod& method) const {
        write_lines(method.lines, SHORTCUT_ORIGIN);
    }
    void operator()(const ExpressionSteps& steps) const { write_lines(steps.lines, STEPS_ORIGIN); }
};

void draw_solution(const WorkedSolution& solution) {
    const MouseHidden hidden;
    write_centred(solution.question, QUESTION_BASELINE);
    std::visit(MethodPainter{.above_comparison = !solution.comparison.empty()}, solution.method);
    write_centred(solution.comparison, COMPARISON_BASELINE);
}

}  // namespace

void show_worked_solution(const Question& question) {
    const StrokedFontGuard callers_font;
    set_text_style_checked(Font::small, FONT_SIZE);
    reset_port_defaults();

    const SeparateBackground own_background;
    // The window is declared after the background and so closes before that is released.
    const OpenWindow window(WINDOW_CELLS, Colour::light_grey, Colour::white);
    // draw_solution hides the mouse only for its own scope, so the pointer is back before the wait
    // for a click.
    draw_solution(work_out_solution(question));
    wait_enter_or_click();
}

}  // namespace brindolet::vask
