/*
 * Expands the groups that belong to an operation into one flat list of items, using the row and
 * column counts of items.h.
 */
#include "arithmetic/level_dialog/items.h"

#include <vector>

#include "arithmetic/levels.h"

namespace brindolet::vask {

std::vector<LevelItem> level_items(Operation operation) {
    using enum LevelGroup;
    // An addition gives 100 + 100 + 4 + 4 + 4 = 212 items, an expression 100 + 12 = 112.
    const auto groups =
        operation == Operation::expression
            ? std::vector{first_grid, options}
            : std::vector{first_grid, second_grid, first_scales, second_scales, kinds};

    std::vector<LevelItem> items;
    for (const LevelGroup group : groups) {
        for (int row = 0; row < row_count(group); ++row) {
            for (int column = 0; column < column_count(group); ++column) {
                items.push_back({group, row, column});
            }
        }
    }
    return items;
}

}  // namespace brindolet::vask
