// Where the parts of a parameter editor stand, and how they are drawn.
#pragma once

#include "desk/editor/parameter_edit.h"
#include "toolkit/cells.h"
#include "toolkit/dialogs.h"

namespace brindolet {

// An arrow button is known by what it adds to the value.
enum class Spin { less = -1, more = 1 };

struct ParameterLayout {
    CellRect window;
    CellRect values;  // one row of cells for each parameter
    DialogLayout buttons;

    PixelRect value_column() const;
    // Reaches a little into the next row's.
    PixelRect row_hit_rect(int row) const;
    PixelRect spin_button(int row, Spin spin) const;
    PixelRect caret_line(int row, int column) const;
};

DialogSpec parameter_dialog_spec(const ParameterTable& table);

// Draws the boxes and the buttons.
ParameterLayout lay_out_parameter_rows(CellRect window, int row_count);
// Draws the labels and the values, those of the current row highlighted.
void draw_parameter_rows(const ParameterLayout& layout, const ParameterEdit& edit);
void draw_row_spin_button(const ParameterLayout& layout, int row, Spin spin, bool pressed);

}  // namespace brindolet
