// The copy of a parameter set that an editor works on, and how keys and arrows change it.
#pragma once

#include "desk/line_edit.h"
#include "desk/parameter_rows.h"
#include "platform/keys.h"

namespace brindolet {

struct ParameterEdit {
    ParameterRows rows;
    ChoiceLetters letters;
    ParameterSet set;
    int row = 0;
    int caret = 0;  // in the current row's text
    bool insert_mode = false;
    bool restored = false;  // the text was erased and came back: what is typed next replaces it

    int row_count() const { return static_cast<int>(rows.size()); }
};

// The copy of `stored` that an editor starts from, on its first row. Its texts are those that
// show, without blanks.
ParameterEdit start_parameter_edit(ParameterRows rows, const ChoiceLetters& letters,
                                   const ParameterSet& stored);

// Makes `row` the current one, with the caret at the end of its text.
void go_to_parameter_row(ParameterEdit& edit, int row);
// The same, after rebuilding the row's text from its value.
void refresh_parameter_row(ParameterEdit& edit, int row);

// Adds -1 or 1 to the current row. A value wraps round at its bounds; one end of a range that meets
// the other pushes it along.
void step_parameter(ParameterEdit& edit, int step);

// Insert, Delete, Backspace, or a character; the value follows the text. A text that is emptied
// gives way to the row as `stored` has it.
void edit_parameter_text(ParameterEdit& edit, KeyWord word, const ParameterSet& stored);

}  // namespace brindolet
