/*
 * Edits one row at a time of a copied parameter set, keeping the value, its text and the caret in
 * step. Typing goes from text to value, through take_text; stepping goes from value to text,
 * through refresh_parameter_row. A number may leave its bounds while it is typed, so the caller
 * has to clamp the set before using it.
 */
#include "desk/editor/parameter_edit.h"

#include <cstdlib>

#include "toolkit/formats.h"

namespace brindolet {
namespace {

// "No" is looked up first, so a letter in both lists means no. An unknown letter keeps `value`
// unless the trainer counts it as yes.
int typed_choice(const ChoiceLetters& letters, char first_character, int value) {
    const char letter = lower_case(first_character);
    if (letters.no.find(letter) != std::string_view::npos) return CHOICE_NO;
    if (letters.yes.find(letter) != std::string_view::npos) return CHOICE_YES;
    return letters.others_mean_yes ? CHOICE_YES : value;
}

void take_text(ParameterEdit& edit, const LineEdit& line) {
    edit.set.texts[edit.row] = line.text;
    edit.caret = line.caret;
    // A choice keeps its value here, and type_character sets it from the first letter. A number is
    // read up to the first character that is no digit, and an empty text gives 0.
    if (!edit.rows[edit.row].is_choice()) {
        edit.set.values[edit.row] = std::atoi(line.text.bytes().c_str());
    }
}

void type_character(ParameterEdit& edit, LineEdit line, char character) {
    const bool blank_in_number = character == ' ' && !edit.rows[edit.row].is_choice();
    if (line.caret >= line.width || blank_in_number) return;
    // The caret stands at 0 in a text that came back, so the width test above does not refuse the
    // character that replaces it.
    if (edit.restored) line.set_text({});
    line.store(character, edit.insert_mode);
    take_text(edit, line);
    if (edit.rows[edit.row].is_choice()) {
        set_row_value(edit.set, edit.rows, edit.row,
                      typed_choice(edit.letters, line.text[0], edit.set.values[edit.row]));
    }
    go_to_parameter_row(edit, edit.row);
}

// A stored text may carry blanks that do not show; the editor leaves them out, so that every
// character it edits is one that shows.
Text shown_text(const Text& stored) {
    return remove_spaces(stored);
}

}  // namespace

ParameterEdit start_parameter_edit(ParameterRows rows, const ChoiceLetters& letters,
                                   const ParameterSet& stored) {
    ParameterEdit edit{.rows = rows, .letters = letters, .set = stored};
    // Blanks go before the caret is placed, since its position is the length of the text.
    for (Text& text : edit.set.texts) text = shown_text(text);
    go_to_parameter_row(edit, 0);
    return edit;
}

void go_to_parameter_row(ParameterEdit& edit, int row) {
    edit.row = row;
    edit.restored = false;
    edit.caret = edit.set.texts[row].length();
}

void refresh_parameter_row(ParameterEdit& edit, int row) {
    set_row_value(edit.set, edit.rows, row, edit.set.values[row]);
    go_to_parameter_row(edit, row);
}

void step_parameter(ParameterEdit& edit, int step) {
    const ParameterRow& row = edit.rows[edit.row];
    // Example with bounds 1 to 10: up from 10 wraps to 1, and down from 1 wraps to 10. The low end
    // of a range does not wrap upwards, nor the high end downwards. If the low end is stopped at
    // 5, a step up makes both ends 6, or changes nothing when 6 is beyond the row's own maximum.
    const Bounds bounds = parameter_bounds(edit.set, edit.rows, edit.row);
    const bool up = step > 0;
    int& value = edit.set.values[edit.row];

    if (up ? value < bounds.maximum : value > bounds.minimum) {
        value += step;
    } else if (row.range_end != (up ? RangeEnd::low : RangeEnd::high)) {
        value = up ? bounds.minimum : bounds.maximum;
    } else if (const int pushed = (up ? bounds.maximum : bounds.minimum) + step;
               pushed >= row.minimum && pushed <= row.maximum) {
        value = pushed;
        // The other end is found at `row + step`, so the low end's row must stand directly above
        // the high end's.
        set_row_value(edit.set, edit.rows, edit.row + step, pushed);
    }
    refresh_parameter_row(edit, edit.row);
}

void edit_parameter_text(ParameterEdit& edit, KeyWord word, const ParameterSet& stored) {
    LineEdit line{edit.set.texts[edit.row], VALUE_TEXT_LENGTH, edit.caret};
    switch (key_of(word)) {
        case Key::insert: edit.insert_mode = !edit.insert_mode; return;
        case Key::del: line.delete_at_caret(); break;
        case Key::backspace: line.delete_before_caret(); break;
        default:
            if (is_printable(character_of(word))) type_character(edit, line, character_of(word));
            return;
    }
    take_text(edit, line);
    // take_text has just read the empty text as 0, so a number's value must come back along with
    // its text.
    if (line.text.empty()) {
        edit.restored = true;
        edit.set.values[edit.row] = stored.values[edit.row];
        edit.set.texts[edit.row] = shown_text(stored.texts[edit.row]);
    }
}

}  // namespace brindolet
