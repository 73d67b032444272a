// The editors "Paramètres" and "Longueurs et niveaux".
#include <algorithm>
#include <optional>

#include "desk/desk.h"
#include "desk/desk_commands.h"
#include "desk/editor/parameter_view.h"
#include "desk/field_dialog.h"
#include "platform/machine.h"
#include "toolkit/help_line.h"
#include "toolkit/sounds.h"

namespace brindolet {
namespace {

// How long an arrow stays drawn pressed in before it springs back.
constexpr Milliseconds SPIN_PRESS{5};

// `edit` is a working copy: confirming writes it into the desk, and cancelling drops it. The
// status line is the exception, as show_parameter_row passes it on before any answer.
struct Editor {
    ParameterSetId set;
    ParameterEdit edit;
    ParameterLayout layout;
};

// The status line obeys its row at once, whatever becomes of the dialog.
void show_parameter_row(const Editor& editor) {
    const ParameterEdit& edit = editor.edit;
    // Runs at each redraw while this row is the current one, so the desk follows the edited value
    // step by step and a cancel does not take it back.
    if (ParameterId{editor.set, edit.row} == parameter::STATUS_LINE) {
        set_parameter(parameter::STATUS_LINE, edit.set.values[edit.row]);
        if (!desk().parameters.is_yes(parameter::STATUS_LINE)) clear_help_line();
    }
    draw_parameter_rows(editor.layout, edit);
    show_help_line(edit.rows[edit.row].help);
}

// The Left and Right keys come here too, so the arrow button moves for them as well. The row is
// made current first because step_parameter changes the current row; the cast turns `less` into -1
// and `more` into 1. The new value shows at the event loop's next draw.
void step_parameter_with_mouse(Editor& editor, int row, Spin spin) {
    draw_row_spin_button(editor.layout, row, spin, true);
    go_to_parameter_row(editor.edit, row);
    step_parameter(editor.edit, static_cast<int>(spin));
    delay(SPIN_PRESS);
    draw_row_spin_button(editor.layout, row, spin, false);
}

Ending on_key(Editor& editor, const Event& event) {
    ParameterEdit& edit = editor.edit;
    const int count = edit.row_count();
    switch (event.key()) {
        case Key::enter: return ConfirmResult::confirm;
        // Adding `count` keeps the remainder from going negative: with 6 rows, Up on row 0 gives
        // (0 + 6 - 1) % 6 = 5, the last row.
        case Key::up: go_to_parameter_row(edit, (edit.row + count - 1) % count); break;
        case Key::down: go_to_parameter_row(edit, (edit.row + 1) % count); break;
        case Key::left: step_parameter_with_mouse(editor, edit.row, Spin::less); break;
        case Key::right: step_parameter_with_mouse(editor, edit.row, Spin::more); break;
        // The desk's own set goes along because an emptied text falls back to it.
        default: edit_parameter_text(edit, event.code, desk().parameters.set(editor.set));
    }
    return std::nullopt;
}

void press_row(Editor& editor, const Event& event) {
    const ParameterLayout& layout = editor.layout;
    ParameterEdit& edit = editor.edit;
    // The current row is tested first because neighbouring hit rectangles overlap: a press in the
    // shared strip places the caret here instead of changing rows.
    if (event.is_press_in(layout.row_hit_rect(edit.row))) {
        // The pixel becomes a cell counted from 1, then the number of characters before it: in
        // cell 12, with the values starting at cell 10, the caret goes to 2. The rectangle begins
        // a little left of the first cell, where the result is -1, hence the clamp to 0; beyond
        // the text, the caret stops at its end.
        const int column = event.position.x / CELL_WIDTH + 1 - layout.values.left;
        edit.caret = std::clamp(column, 0, edit.set.texts[edit.row].length());
        return;
    }
    for (int row = 0; row < edit.row_count(); ++row) {
        if (event.is_press_in(layout.row_hit_rect(row))) {
            refresh_parameter_row(edit, row);
            return;
        }
        for (const Spin spin : {Spin::less, Spin::more}) {
            if (event.is_press_in(layout.spin_button(row, spin))) {
                step_parameter_with_mouse(editor, row, spin);
            }
        }
    }
}

Ending on_press(Editor& editor, const Event& event) {
    const Ending button = editor.layout.buttons.button_pressed(event);
    if (button) {
        draw_confirm_or_cancel_button(editor.layout.buttons, *button, true);
    } else {
        press_row(editor, event);
    }
    return button;
}

ConfirmResult run_parameter_editor(Editor& editor) {
    const ParameterLayout& layout = editor.layout;
    go_to_parameter_row(editor.edit, 0);
    // Input from before the dialog was ready must not edit the first row.
    flush_events();
    return run_field_dialog({
        .read_event = get_event_shortcuts,
        .draw = [&] { show_parameter_row(editor); },
        .caret_line = [&] { return layout.caret_line(editor.edit.row, editor.edit.caret); },
        .is_over_text = [&](Point at) { return point_in_rect(at, layout.value_column()); },
        .on_key = [&](const Event& event) { return on_key(editor, event); },
        .on_press = [&](const Event& event) { return on_press(editor, event); },
    });
}

// Only Enter gives results up; any other answer takes the limit back.
void apply_results_kept(int former_limit) {
    Results& stored = desk().results.stored;
    const int count = static_cast<int>(stored.size());
    const int limit = desk().parameters.value(parameter::RESULTS_KEPT);
    if (limit >= count) return;

    const Event answer =
        message_box("Suppression de résultats ! Tapez sur Entrée pour confirmation.");
    if (answer.key() == Key::enter) {
        crackle();
        keep_best_results(stored, limit);
    } else {
        // The limit has to cover the results that stay: with 30 stored and a former limit of 25 it
        // becomes 30, with a former limit of 50 it is 50 again.
        set_parameter(parameter::RESULTS_KEPT, std::max(former_limit, count));
    }
}

void store_edited_set(const Editor& editor) {
    // Read before the set is replaced, because the old limit is gone afterwards.
    const int former_limit = desk().parameters.value(parameter::RESULTS_KEPT);
    desk().modified = true;
    // Typed numbers are not held to their bounds during editing, so the set is clamped here,
    // before apply_results_kept reads the new limit.
    desk().parameters.set(editor.set) = clamp_edited_set(editor.edit.set, editor.edit.rows);
    if (editor.set == parameter::RESULTS_KEPT.set) apply_results_kept(former_limit);
}

}  // namespace

void edit_parameters_dialog(ParameterSetId set) {
    const ParameterTable& table = desk_format().table(set);
    // The window comes first: lay_out_parameter_rows draws into its rectangle while it works out
    // the layout.
    const OpenWindow dialog = open_dialog_centred(parameter_dialog_spec(table));
    Editor editor{
        .set = set,
        .edit = start_parameter_edit(table.rows, desk_format().choice_letters,
                                     desk().parameters.set(set)),
        .layout = lay_out_parameter_rows(dialog.rect(), static_cast<int>(table.rows.size())),
    };
    if (run_parameter_editor(editor) == ConfirmResult::confirm) store_edited_set(editor);
    show_help_line("");
}

}  // namespace brindolet
