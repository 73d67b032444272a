#include "desk/selector/file_selector.h"

#include <algorithm>

#include "desk/desk.h"
#include "desk/selector/selector_view.h"
#include "toolkit/caret.h"
#include "toolkit/events.h"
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

// Empty while the dialog goes on.
using Ending = std::optional<ConfirmResult>;

void idle(Selector& selector, Caret& caret, Point pointer) {
    const PixelRect field = selector.focused_field();
    const int x = field.left + selector.state.focused_field().caret * CELL_WIDTH;
    caret.idle({x, field.top + 1, x, field.bottom - 1});

    const bool over_text = point_in_rect(pointer, selector.name_field()) ||
                           point_in_rect(pointer, selector.directory_line());
    set_mouse_shape(over_text ? PointerShape::i_beam : PointerShape::arrow);
}

Ending on_key(Selector& selector, const Event& event) {
    if (event.key() == Key::escape) return ConfirmResult::cancel;
    if (event.key() != Key::enter) {
        apply_selector_key(selector.state, event.code);
    } else if (apply_selector_enter(selector.state)) {
        return ConfirmResult::confirm;
    }
    return std::nullopt;
}

void press_parent_button(Selector& selector) {
    draw_parent_dir_button(selector.layout.parent_button, true);
    go_to_parent_dir(selector.state);
    delay(SCROLL_REPEAT);
    draw_parent_dir_button(selector.layout.parent_button, false);
}

void hold_arrow(Selector& selector, ScrollDirection which) {
    repeat_while_held(selector.layout.scroll_bar, which, [&] {
        scroll_selector_list(selector.state, which == ScrollDirection::up ? -1 : 1);
        draw_selector(selector.layout, selector.state);
    });
}

void drag_thumb(Selector& selector) {
    FileSelectorState& state = selector.state;
    drag_scroll_thumb(selector.layout.scroll_bar, state.entry_count(), [&](int first) {
        state.first_visible = std::clamp(first, 0, state.entry_count() - 1);
        draw_selector_texts(selector.layout, state);
    });
}

// False when the pointer is on no entry.
bool select_row_at_mouse(Selector& selector, Point pointer) {
    FileSelectorState& state = selector.state;
    const std::optional<int> row = selector.layout.row_at(pointer);
    if (!row || state.first_visible + *row >= state.entry_count()) return false;
    select_entry(state, state.first_visible + *row);
    return true;
}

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

Ending on_press(Selector& selector, const Event& event) {
    FileSelectorState& state = selector.state;
    if (const PixelRect field = selector.focused_field(); event.is_press_in(field)) {
        state.focused_field().move_caret((event.position.x - field.left) / CELL_WIDTH);
        return std::nullopt;
    }
    move_caret_to(state, event.is_press_in(selector.directory_line()));
    if (state.in_directory_line) return std::nullopt;

    apply_directory_line(state);
    draw_selector(selector.layout, state);
    const Ending button = selector.layout.buttons.button_pressed(event);
    if (button) {
        draw_confirm_or_cancel_button(selector.layout.buttons, *button, true);
    } else {
        press_list(selector, event);
    }
    return button;
}

ConfirmResult run_file_selector_loop(Selector& selector) {
    Caret caret(LINE_CARET_PHASE, LINE_CARET_FIRST_WAIT);
    draw_selector(selector.layout, selector.state);
    for (Event event;;) {
        get_event_mouse_menu(event);
        if (event.type == EventType::nothing) {
            idle(selector, caret, event.position);
            continue;
        }
        caret.hide();
        Ending ending;
        if (event.type == EventType::key) ending = on_key(selector, event);
        if (event.type == EventType::press) ending = on_press(selector, event);
        if (ending) return *ending;
        draw_selector(selector.layout, selector.state);
    }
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
    set_mouse_shape(PointerShape::arrow);

    desk().desk_dir = selector.state.search_path.directory;
    if (ending == ConfirmResult::cancel) return std::nullopt;
    desk().mask = selector.state.search_path.mask;
    return chosen_name(selector.state);
}

}  // namespace brindolet
