/*
 * Computes where the focus goes for a key, without drawing or changing the caller's copy. In the
 * four operations, leaving a group by the top or bottom follows the crossing tables, and leaving
 * it sideways follows `GROUP_BESIDE`. In expressions, vertical moves wrap within the group, while
 * sideways moves pass between the grid and the options. `move_focus` picks the rule by key, and
 * `grid_row` carries the one thing to remember between calls.
 */
#include "arithmetic/level_dialog/focus.h"

#include <algorithm>
#include <array>
#include <span>

#include "arithmetic/level_dialog/items.h"
#include "arithmetic/levels.h"
#include "platform/keys.h"

namespace brindolet::vask {
namespace {

using enum LevelGroup;

// Where the focus lands when it leaves some columns of a group by the top or by the bottom.
struct Crossing {
    // Both column bounds are inclusive. The ranges of a group must cover all its columns, because
    // `cross` dereferences the match unchecked.
    LevelGroup from;
    int first_column;
    int last_column;
    LevelItem to;
};

// clang-format off
constexpr auto DOWNWARD_CROSSINGS = std::to_array<Crossing>({
    {first_grid,    0, 2, {first_scales,  0, 0}},
    {first_grid,    3, 4, {first_scales,  0, 1}},
    {first_grid,    5, 6, {first_scales,  0, 2}},
    {first_grid,    7, 9, {first_scales,  0, 3}},
    {second_grid,   0, 2, {second_scales, 0, 0}},
    {second_grid,   3, 4, {second_scales, 0, 1}},
    {second_grid,   5, 6, {second_scales, 0, 2}},
    {second_grid,   7, 9, {second_scales, 0, 3}},
    {first_scales,  0, 0, {first_grid,    0, 1}},
    {first_scales,  1, 1, {first_grid,    0, 3}},
    {first_scales,  2, 2, {kinds,         0, 0}},
    {first_scales,  3, 3, {kinds,         0, 1}},
    {second_scales, 0, 0, {kinds,         0, 2}},
    {second_scales, 1, 1, {kinds,         0, 3}},
    {second_scales, 2, 2, {second_grid,   0, 6}},
    {second_scales, 3, 3, {second_grid,   0, 8}},
    {kinds,         0, 0, {first_grid,    0, 6}},
    {kinds,         1, 1, {first_grid,    0, 8}},
    {kinds,         2, 2, {second_grid,   0, 1}},
    {kinds,         3, 3, {second_grid,   0, 3}},
});

// Not the mirror of the downward table: column 2 of the first grid goes down to scale 0 but up to
// scale 1. Going up into a grid lands on its bottom row, 9, as in second grid column 0, kinds 2,
// second scales 0, second grid row 9 column 1.
constexpr auto UPWARD_CROSSINGS = std::to_array<Crossing>({
    {first_grid,    0, 1, {first_scales,  0, 0}},
    {first_grid,    2, 4, {first_scales,  0, 1}},
    {first_grid,    5, 6, {kinds,         0, 0}},
    {first_grid,    7, 9, {kinds,         0, 1}},
    {second_grid,   0, 2, {kinds,         0, 2}},
    {second_grid,   3, 4, {kinds,         0, 3}},
    {second_grid,   5, 7, {second_scales, 0, 2}},
    {second_grid,   8, 9, {second_scales, 0, 3}},
    {first_scales,  0, 0, {first_grid,    9, 1}},
    {first_scales,  1, 1, {first_grid,    9, 3}},
    {first_scales,  2, 2, {first_grid,    9, 6}},
    {first_scales,  3, 3, {first_grid,    9, 8}},
    {second_scales, 0, 0, {second_grid,   9, 1}},
    {second_scales, 1, 1, {second_grid,   9, 3}},
    {second_scales, 2, 2, {second_grid,   9, 6}},
    {second_scales, 3, 3, {second_grid,   9, 8}},
    {kinds,         0, 0, {first_scales,  0, 2}},
    {kinds,         1, 1, {first_scales,  0, 3}},
    {kinds,         2, 2, {second_scales, 0, 0}},
    {kinds,         3, 3, {second_scales, 0, 1}},
});
// clang-format on

// The group entered by leaving a group to the left or to the right, by `LevelGroup`.
constexpr std::array GROUP_BESIDE{second_grid, first_grid, second_scales, first_scales, kinds};
// The row of expression options beside each row of the grid.
constexpr std::array<int, GRID_SIDE> OPTION_ROW_BESIDE{0, 0, 0, 1, 1, 2, 2, 3, 3, 3};

constexpr LevelItem OPERATION_END{second_grid, 9, 9};
constexpr LevelItem EXPRESSION_END{first_grid, 4, 2};

LevelItem cross(std::span<const Crossing> crossings, LevelItem item) {
    return std::ranges::find_if(crossings,
                                [item](const Crossing& crossing) {
                                    return crossing.from == item.group &&
                                           crossing.first_column <= item.column &&
                                           item.column <= crossing.last_column;
                                })
        ->to;
}

LevelItem move_vertically(LevelItem item, int step, Operation operation) {
    const int rows = row_count(item.group);
    const int row = item.row + step;
    // Expressions skip the crossings, for which the tables hold no entry to or from the options.
    if (operation != Operation::expression && (row < 0 || row == rows)) {
        return cross(step > 0 ? DOWNWARD_CROSSINGS : UPWARD_CROSSINGS, item);
    }
    // Adding `rows` keeps the remainder from going negative: with 10 rows, -1 becomes 9 and 10
    // becomes 0. For a row already in range it changes nothing.
    return {item.group, (row + rows) % rows, item.column};
}

LevelFocus move_sideways(LevelFocus focus, int step, Operation operation) {
    LevelItem& item = focus.item;
    item.column += step;
    // Still inside the group, so neither the row nor `grid_row` changes.
    if (item.column >= 0 && item.column < column_count(item.group)) return focus;

    if (operation != Operation::expression) {
        // The row is kept, so the focus passes straight across from one grid to the other. The
        // kinds lead to themselves and therefore wrap.
        item.group = GROUP_BESIDE[static_cast<int>(item.group)];
    } else if (item.group == options) {
        item = {first_grid, focus.grid_row};
    } else {
        // Several grid rows share one option row, so the way back could not be derived from it:
        // rows 3 and 4 both lead to option row 1. Saving row 4 here brings the focus back to row
        // 4, even after moves among the options.
        focus.grid_row = item.row;
        item = {options, OPTION_ROW_BESIDE[item.row]};
    }
    // Must follow the change of group, since the last column is that of the group entered. Moving
    // right enters at column 0, moving left at the last one.
    item.column = step > 0 ? 0 : column_count(item.group) - 1;
    return focus;
}

}  // namespace

LevelFocus move_focus(LevelFocus focus, Key key, Operation operation) {
    LevelItem& item = focus.item;
    switch (key) {
        // Sideways moves return a whole focus because they may also update `grid_row`; the others
        // replace just the item.
        case Key::left: return move_sideways(focus, -1, operation);
        case Key::right: return move_sideways(focus, 1, operation);
        case Key::up: item = move_vertically(item, -1, operation); break;
        case Key::down: item = move_vertically(item, 1, operation); break;
        // Page Up and Page Down stay in the same group and column, and never cross.
        case Key::page_up: item.row = 0; break;
        case Key::page_down: item.row = row_count(item.group) - 1; break;
        case Key::home: item = {}; break;
        case Key::end:
            item = operation == Operation::expression ? EXPRESSION_END : OPERATION_END;
            break;
        default: break;
    }
    return focus;
}

}  // namespace brindolet::vask
