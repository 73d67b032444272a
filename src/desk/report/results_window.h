// The window in which results are listed, charted and deleted.
#pragma once

#include <vector>

#include "desk/report/list_position.h"

namespace brindolet {

struct ResultsView {
    int output = 0;  // the item of "Résultats" that says which results are listed
    bool delete_mode = false;
    std::vector<int> lines;  // the index of each line's result
    ListPosition position;
    bool chart = false;

    int line_count() const { return static_cast<int>(lines.size()); }
};

// Runs until the window is closed; `view` is then as the user left it.
void open_results_window(ResultsView& view);

}  // namespace brindolet
