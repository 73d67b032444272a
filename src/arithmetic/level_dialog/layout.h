// Where the level dialog's items stand, and what they read.
#pragma once

#include <vector>

#include "arithmetic/level_dialog/items.h"
#include "arithmetic/levels.h"
#include "platform/geometry.h"
#include "platform/text.h"
#include "toolkit/cells.h"

namespace brindolet::vask {

struct ItemPlace {
    LevelItem item;
    PixelRect box;  // takes the clicks
    PixelRect focus_area;
    Point text_origin;
};

PixelRect grid_frame(CellRect window, LevelGroup grid);
// In the order of `level_items`. `text_height` is that of the dialog's font.
std::vector<ItemPlace> lay_out_level_dialog(CellRect window, int text_height, Operation operation);

Text item_label(LevelItem item, Operation operation);

}  // namespace brindolet::vask
