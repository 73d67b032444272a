/*
 * Runs the file selector as a dialog and returns the name chosen in it. A Selector pairs the
 * state, which the functions of selector_state change without drawing, with the layout that
 * presses are tested against. The loop reaches both through callbacks: on_key and on_press return
 * an Ending, which is empty while the dialog must stay open. Handlers that follow a held button
 * redraw as they go, and the directory and mask go back to the desk after the loop.
 */
#include "desk/selector/file_selector.h"

#include <algorithm>

#include "desk/desk.h"
#include "desk/field_dialog.h"
#include "desk/selector/selector_view.h"
#include "toolkit/mouse.h"
#include "toolkit/program.h"

namespace brindolet {
namespace {

struct Selector {
    FileSelectorState state;
    SelectorLayout layout;

    PixelRect directory_line() const { return cell_rect_to_pixels(layout.directory_line); }
    PixelRect name_field() const { return cell_rect_to_pixels(layout.name_field); }
    PixelRect focused_field() const {
        return state.in_directory_line ? directory_line() : name_field();
    }
};

// The caret is a vertical line at the left edge of its cell, a pixel short of the field at top and
// bottom: caret 3 stands 3 * CELL_WIDTH right of the field's edge.
PixelRect caret_line(Selector& selector) {
    const PixelRect field = selector.focused_field();
    const int x = field.left + selector.state.focused_field().caret * CELL_WIDTH;
    return {x, field.top + 1, x, field.bottom - 1};
}

bool is_over_field(const Selector& selector, Point pointer) {
    return point_in_rect(pointer, selector.name_field()) ||
           point_in_rect(pointer, selector.directory_line());
}

Ending on_key(Selector& selector, const Event& event) {
    if (event.key() != Key::enter) {
        apply_selector_key(selector.state, event.code);
    } else if (apply_selector_enter(selector.state)) {
        return ConfirmResult::confirm;
    }
    return std::nullopt;
}

// At the root the list only scrolls to its top. The delay keeps the button visibly pressed even
// when the listing is quick.
void press_parent_button(Selector& selector) {
    draw_parent_dir_button(selector.layout.parent_button, true);
    go_to_parent_dir(selector.state);
    delay(SCROLL_REPEAT);
    draw_parent_dir_button(selector.layout.parent_button, false);
}

// Scrolling leaves the selection alone, so the selected entry may go out of sight. The thumb has
// to move too, hence draw_selector rather than the texts alone.
void hold_arrow(Selector& selector, ScrollDirection which) {
    repeat_while_held(selector.layout.scroll_bar, which, [&] {
        scroll_selector_list(selector.state, which == ScrollDirection::up ? -1 : 1);
        draw_selector(selector.layout, selector.state);
    });
}

void drag_thumb(Selector& selector) {
    FileSelectorState& state = selector.state;
    drag_scroll_thumb(selector.layout.scroll_bar, state.entry_count(), [&](int first) {
        // The clamp needs a list of at least one entry, or its upper bound would fall below 0; the
        // new-name line provides it.
        state.first_visible = std::clamp(first, 0, state.entry_count() - 1);
        draw_selector_texts(selector.layout, state);
    });
}

// False when the pointer is on no entry.
bool select_row_at_mouse(Selector& selector, Point pointer) {
    FileSelectorState& state = selector.state;
    const std::optional<int> row = selector.layout.row_at(pointer);
    // Rows past the end of the list are blank: with 10 entries and first_visible at 8, row 1 is
    // entry 9 and row 2 is none.
    if (!row || state.first_visible + *row >= state.entry_count()) return false;
    select_selector_row(state, state.first_visible + *row);
    return true;
}

// A directory is entered as soon as it is pressed. Otherwise the selection follows the pointer
// until the button is released: a directory passed over on the way is selected but not entered,
// and off the rows the last selection stays.
void press_entry(Selector& selector, Point pointer) {
    FileSelectorState& state = selector.state;
    if (!select_row_at_mouse(selector, pointer)) return;
    if (state.entries[state.selected].is_directory()) {
        enter_selector_directory(state);
        return;
    }
    draw_selector_texts(selector.layout, state);
    for (MouseState mouse = poll_mouse(); mouse.buttons != 0; mouse = poll_mouse()) {
        const int before = state.selected;
        select_row_at_mouse(selector, mouse.position);
        if (state.selected != before) draw_selector_texts(selector.layout, state);
    }
}

void press_list(Selector& selector, const Event& event) {
    const SelectorLayout& layout = selector.layout;
    if (event.is_press_in(layout.parent_button)) {
        press_parent_button(selector);
    } else if (event.is_press_in(layout.scroll_bar.up_arrow)) {
        hold_arrow(selector, ScrollDirection::up);
    } else if (event.is_press_in(layout.scroll_bar.down_arrow)) {
        hold_arrow(selector, ScrollDirection::down);
    } else if (event.is_press_in(layout.scroll_bar.thumb)) {
        drag_thumb(selector);
    } else {
        press_entry(selector, event.position);
    }
}

// CONFIRMER does what Enter does: it enters a directory, and confirms only where Enter would.
Ending button_pressed(Selector& selector, const Event& event) {
    const Ending button = selector.layout.buttons.button_pressed(event);
    // apply_selector_enter changes the state, so it must run for CONFIRMER only, and once per
    // press.
    if (button == ConfirmResult::confirm && !apply_selector_enter(selector.state)) {
        return std::nullopt;
    }
    return button;
}

Ending on_press(Selector& selector, const Event& event) {
    FileSelectorState& state = selector.state;
    // A click in the name field takes its proposed name to be edited.
    if (event.is_press_in(selector.name_field())) state.name_proposed = false;
    if (const PixelRect field = selector.focused_field(); event.is_press_in(field)) {
        state.focused_field().move_caret((event.position.x - field.left) / CELL_WIDTH);
        return std::nullopt;
    }
    // A press outside the directory line brings the caret to the end of the name field; only a
    // press in the field that already has the caret places it by column.
    move_caret_to(state, event.is_press_in(selector.directory_line()));
    if (state.in_directory_line) return std::nullopt;

    // An edited directory line is listed before the press is acted on, so the button or row
    // pressed works on the new list.
    apply_directory_line(state);
    draw_selector(selector.layout, state);
    const Ending button = button_pressed(selector, event);
    if (button) {
        draw_confirm_or_cancel_button(selector.layout.buttons, *button, true);
    } else {
        press_list(selector, event);
    }
    return button;
}

ConfirmResult run_file_selector_loop(Selector& selector) {
    return run_field_dialog({
        .read_event = get_event_mouse_menu,
        .draw = [&] { draw_selector(selector.layout, selector.state); },
        .caret_line = [&] { return caret_line(selector); },
        .is_over_text = [&](Point pointer) { return is_over_field(selector, pointer); },
        .on_key = [&](const Event& event) { return on_key(selector, event); },
        .on_press = [&](const Event& event) { return on_press(selector, event); },
    });
}

}  // namespace

std::optional<Text> show_file_selector(SelectorMode mode) {
    const OpenWindow dialog =
        open_dialog_centred({.width = desk_format().selector_width, .height = SELECTOR_HEIGHT});
    Selector selector{
        .state = start_file_selector(mode, make_search_path(program().program_dir, desk().mask),
                                     desk().name, desk_format().extension),
        .layout = lay_out_file_selector(dialog.rect(), mode),
    };
    const ConfirmResult ending = run_file_selector_loop(selector);

    // Set before the test for cancel, unlike the mask, which a cancelled dialog leaves as it was.
    desk().desk_dir = selector.state.search_path.directory;
    if (ending == ConfirmResult::cancel) return std::nullopt;
    desk().mask = selector.state.search_path.mask;
    return chosen_name(selector.state);
}

}  // namespace brindolet
