/*
 * Checks where key presses take the focus, without opening the dialog. Two tests replay lists of
 * walks through move_focus and compare the final item; the third explores outward from the default
 * item and compares what it reached with level_items.
 */
#include "arithmetic/level_dialog/focus.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace brindolet::vask {
namespace {

using enum LevelGroup;
using enum Key;

struct Walk {
    LevelItem from;
    std::vector<Key> keys;
    LevelItem to;
};

void expect_walks(Operation operation, const std::vector<Walk>& walks) {
    for (int number = 1; const Walk& walk : walks) {
        LevelFocus focus{walk.from};
        // The whole focus is fed back, not just its item, because it also carries the row to
        // return to from the options.
        for (const Key key : walk.keys) focus = move_focus(focus, key, operation);
        EXPECT_TRUE(focus.item == walk.to) << "walk " << number;
        ++number;
    }
}

TEST(LevelFocus, CrossesFromGroupToGroupOfAnOperation) {
    // Items read group, row, column. Going sideways between the grids keeps the row, while going
    // down rescales the column: grid column 5 leads to scale 2, and scale 3 wraps to grid column
    // 8.
    const std::vector<Walk> walks{
        {{first_grid, 3, 9}, {right}, {second_grid, 3, 0}},
        {{first_grid, 3, 0}, {left}, {second_grid, 3, 9}},
        {{second_scales, 0, 3}, {right}, {first_scales, 0, 0}},
        {{kinds, 0, 0}, {left}, {kinds, 0, 3}},
        {{first_grid, 2, 5}, {page_down, down}, {first_scales, 0, 2}},
        {{first_scales, 0, 2}, {down, down}, {first_grid, 0, 6}},
        {{second_scales, 0, 3}, {down}, {second_grid, 0, 8}},
        {{second_grid, 7, 4}, {page_up, up, up, up}, {second_grid, 9, 3}},
        {{kinds, 0, 1}, {page_up, page_down, tab}, {kinds, 0, 1}},
        {{kinds, 0, 1}, {end}, {second_grid, 9, 9}},
        {{kinds, 0, 1}, {home}, {first_grid, 0, 0}},
    };
    expect_walks(Operation::addition, walks);
}

TEST(LevelFocus, ComesBackFromTheOptionsToTheRowItLeft) {
    // In the second walk, grid row 6 leads to options row 2 and Down moves to row 3, yet the third
    // Right comes back to grid row 6.
    const std::vector<Walk> walks{
        {{first_grid, 6, 9}, {right}, {options, 2, 0}},
        {{first_grid, 6, 9}, {right, down, right, right, right}, {first_grid, 6, 0}},
        {{first_grid, 3, 0}, {left}, {options, 1, 2}},
        {{first_grid, 0, 4}, {up}, {first_grid, 9, 4}},
        {{options, 1, 1}, {page_down, down}, {options, 0, 1}},
        {{options, 1, 1}, {end}, {first_grid, 4, 2}},
    };
    expect_walks(Operation::expression, walks);
}

TEST(LevelFocus, TheArrowsReachEveryItemAndNothingElse) {
    for (const Operation operation : {Operation::division, Operation::expression}) {
        std::vector<LevelItem> reached{LevelItem{}};
        // An index is used because push_back may reallocate the vector while it is being walked.
        for (std::size_t next = 0; next < reached.size(); ++next) {
            for (const Key key : {left, right, up, down}) {
                const LevelItem item = move_focus({reached[next]}, key, operation).item;
                if (std::ranges::count(reached, item) == 0) reached.push_back(item);
            }
        }
        EXPECT_TRUE(std::ranges::is_permutation(reached, level_items(operation)));
    }
}

}  // namespace
}  // namespace brindolet::vask
