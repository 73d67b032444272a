// What can be switched on and off in the level dialog: groups of items, in rows and columns.
#pragma once

#include <vector>

#include "arithmetic/levels.h"

namespace brindolet::vask {

// The four operations have the first five groups; expressions have the first grid and the options.
enum class LevelGroup { first_grid, second_grid, first_scales, second_scales, kinds, options };

struct LevelItem {
    LevelGroup group = LevelGroup::first_grid;
    int row = 0;
    int column = 0;

    friend constexpr bool operator==(LevelItem, LevelItem) = default;
};

constexpr int GRID_SIDE = 10;

constexpr bool is_grid(LevelGroup group) {
    return group == LevelGroup::first_grid || group == LevelGroup::second_grid;
}

constexpr int row_count(LevelGroup group) {
    if (is_grid(group)) return GRID_SIDE;
    return group == LevelGroup::options ? 4 : 1;
}

constexpr int column_count(LevelGroup group) {
    if (is_grid(group)) return GRID_SIDE;
    return group == LevelGroup::options ? 3 : 4;
}

constexpr int number_of(LevelItem cell) {
    return GRID_SIDE * cell.row + cell.column;
}

// The cell of number 0 shows the term's letter and cannot be switched on.
constexpr bool is_header(LevelItem item) {
    return is_grid(item.group) && number_of(item) == 0;
}

// Group by group, row by row.
std::vector<LevelItem> level_items(Operation operation);

}  // namespace brindolet::vask
