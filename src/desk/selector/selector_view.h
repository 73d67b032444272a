// Where the parts of the file selector stand, and how they are drawn.
#pragma once

#include <optional>

#include "desk/selector/selector_state.h"
#include "toolkit/cells.h"
#include "toolkit/dialogs.h"
#include "toolkit/scroll_bar.h"

namespace brindolet {

constexpr int SELECTOR_HEIGHT = 19;

struct SelectorLayout {
    CellRect directory_line;
    CellRect name_field;
    CellRect mask;
    CellRect rows;
    PixelRect parent_button;
    ScrollBar scroll_bar;
    DialogLayout buttons;

    // The index, from the top, of the row under `pointer`.
    std::optional<int> row_at(Point pointer) const;
};

// Draws what never changes.
SelectorLayout lay_out_file_selector(CellRect window, SelectorMode mode);

// The entries, the mask and the two fields.
void draw_selector_texts(const SelectorLayout& layout, const FileSelectorState& state);
// The same, and the scroll bar.
void draw_selector(SelectorLayout& layout, const FileSelectorState& state);

}  // namespace brindolet
