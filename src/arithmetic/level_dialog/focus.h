// How the keys move the focus through the level dialog.
#pragma once

#include "arithmetic/level_dialog/items.h"
#include "arithmetic/levels.h"
#include "platform/keys.h"

namespace brindolet::vask {

struct LevelFocus {
    LevelItem item;    // starts on the first grid's header
    int grid_row = 0;  // where the focus left the grid for the expression options
};

// Only the arrows, Home, End, PgUp and PgDn move it.
[[nodiscard]] LevelFocus move_focus(LevelFocus focus, Key key, Operation operation);

}  // namespace brindolet::vask
