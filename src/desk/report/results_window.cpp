/*
 * Runs the results window: an event loop hands keys and presses to handlers, which change the
 * caller's ResultsView through a reference, and then redraws the list and the scroll thumb from
 * it. `view.lines` maps each line to an index in the desk's stored results, so a deletion must
 * rebuild it before anything is drawn. In chart mode only the left piece of each line is written,
 * and the chart takes the right part.
 */
#include "desk/report/results_window.h"

#include <algorithm>

#include "desk/desk.h"
#include "desk/report/result_lines.h"
#include "desk/report/results_chart.h"
#include "toolkit/dialogs.h"
#include "toolkit/events.h"
#include "toolkit/formats.h"
#include "toolkit/mouse.h"
#include "toolkit/scroll_bar.h"

namespace brindolet {
namespace {

// --- Layout ---

constexpr DialogSpec DIALOG{.width = 73, .height = 10};
constexpr CellRect BOX = centre_cell_box(DIALOG.width, DIALOG.height);

// The two panels differ only in their left edge, so they end at the same right edge, from which
// the scroll bar is laid out.
constexpr PixelRect panel_from(int left_offset) {
    return inflate_rect(cell_rect_to_pixels(adjust_cell_rect(BOX, left_offset, 1, -5, -1)), 0, 5);
}
constexpr PixelRect LIST_AREA = panel_from(1);
// The columns after the name, or the chart.
constexpr PixelRect RIGHT_PART = panel_from(20);
constexpr CellRect ROWS = adjust_cell_rect(BOX, 2, 2, -6, -1);
constexpr int HEADER_ROW = ROWS.top - 1;

// A line is drawn in two pieces, and loses one character to the edge between them.
constexpr int LEFT_PIECE_LENGTH = 18;
// Characters 0 to 17 form the left piece, character 18 is never drawn, and the right piece starts
// at 19.
constexpr int RIGHT_PIECE_START = LEFT_PIECE_LENGTH + 1;

// Stored indexes start at 0, so the chart finds no bar for -1 and highlights none.
constexpr int NO_RESULT = -1;

// The arrows sit just outside the track, 2 pixels beyond its ends. The thumb is not laid out here,
// since it depends on the list; place_results_thumb sees to it.
constexpr ScrollBar lay_out_scroll_bar() {
    constexpr int ARROW_HEIGHT = 15;
    const PixelRect box = cell_rect_to_pixels(BOX);
    const PixelRect track{LIST_AREA.right + 4, box.top + 25, box.right - 8, box.bottom - 25};
    const PixelRect gap = inflate_rect(track, -2, 2);
    return {.up_arrow = {gap.left, gap.top - ARROW_HEIGHT, gap.right, gap.top},
            .down_arrow = {gap.left, gap.bottom, gap.right, gap.bottom + ARROW_HEIGHT},
            .track = track};
}

struct ResultsWindow {
    // A reference, so the position, the chart switch and deletions reach the caller without being
    // copied back.
    ResultsView& view;
    ScrollBar bar = lay_out_scroll_bar();
    bool closing = false;
};

// --- Drawing ---

void draw_result_row_text(const ResultsView& view, int screen_row, const Text& text) {
    const Text line = fit_to_width(text, ROWS.columns());
    put_text_at(ROWS.left, screen_row, line.first(LEFT_PIECE_LENGTH));
    // The chart occupies the right part; text written there would cover it.
    if (view.chart) return;
    put_text_at(ROWS.left + RIGHT_PIECE_START, screen_row, line.from(RIGHT_PIECE_START));
}

void draw_results_header(const ResultsView& view) {
    draw_inset_box(RIGHT_PART, OUTLINED_BOX);
    const TextStateGuard whole_screen;
    set_text_colours(Colour::light_grey, Colour::yellow);
    draw_result_row_text(
        view, HEADER_ROW,
        pad_with_spaces(" N°│ Nom", RIGHT_PIECE_START + 1) + desk_format().results.screen_header);
}

Text screen_line(const ResultsView& view, int line) {
    // Rows below the last line get an empty text, so a short list needs no special case in the
    // drawing loop.
    if (line >= view.line_count()) return {};
    return format_result_line(desk().results.stored[view.lines[line]], desk_format().results,
                              LineForm::screen);
}

// The index of the selected line's result, or one that no line has.
int selected_result(const ResultsView& view) {
    return has_selection(view.position, view.line_count()) ? view.lines[view.position.selected]
                                                           : NO_RESULT;
}

void draw_result_rows(const ResultsView& view) {
    draw_results_header(view);
    const TextStateGuard whole_screen;
    for (int row = 0; row < VISIBLE_ROWS; ++row) {
        const int line = view.position.first + row;
        // The second test matters when nothing is selected: `selected` is then the count, and in a
        // list of 4 lines the blank row 4 would be highlighted.
        const bool selected = line == view.position.selected && line < view.line_count();
        set_text_colours(selected ? Colour::black : Colour::light_grey, Colour::white);
        draw_result_row_text(view, ROWS.top + row, screen_line(view, line));
    }
    // The chart comes after the rows because draw_results_header has just redrawn the box of the
    // right part.
    if (view.chart && !view.lines.empty()) show_results_chart(RIGHT_PART, selected_result(view));
}

void place_results_thumb(ResultsWindow& window) {
    const ResultsView& view = window.view;
    // The thumb is given the line count, but its place is measured against the hidden lines: with
    // 30 lines, `first` runs from 0 to 21.
    draw_scroll_thumb(window.bar, view.line_count());
    // A list that just fits still leaves the thumb a little room; it belongs at the top.
    place_scroll_thumb(window.bar, std::max(hidden_lines(view.line_count()), 1),
                       view.position.first);
    draw_scroll_track(window.bar);
}

void draw_list(ResultsWindow& window) {
    draw_result_rows(window.view);
    place_results_thumb(window);
}

// --- Keys ---

void take_selected_result(ResultsView& view) {
    // Enter and the delete keys both come here, so outside delete mode, or with no line selected,
    // the call must do nothing.
    if (!view.delete_mode || !has_selection(view.position, view.line_count())) return;
    Results& stored = desk().results.stored;
    remove_result(stored, view.lines[view.position.selected]);
    desk().modified = true;
    // Every stored index after the removed one has moved down by one, so the lines are listed
    // afresh. The position comes next, as position_after_removal expects the new count.
    view.lines = listed_results(stored, desk_format().results, view.output);
    view.position = position_after_removal(view.position, view.line_count());
}

void move_with_key(ResultsWindow& window, Key key) {
    ResultsView& view = window.view;
    const int first_before = view.position.first;
    view.position = position_after_key(view.position, key, view.line_count());
    // When only the selection moved there is no arrow to flash; the event loop redraws the rows
    // anyway.
    if (view.position.first == first_before) return;

    const auto arrow =
        view.position.first < first_before ? ScrollDirection::up : ScrollDirection::down;
    draw_scroll_arrow_button(window.bar, arrow, true);
    draw_list(window);
    // The pause keeps the arrow drawn as pressed for a moment before it is released.
    poll_pause();
    draw_scroll_arrow_button(window.bar, arrow, false);
}

void on_key(ResultsWindow& window, Key key) {
    switch (key) {
        case Key::escape: window.closing = true; break;
        case Key::del:
        case Key::backspace: take_selected_result(window.view); break;
        case Key::enter:
            // In delete mode Enter both removes the selected result and switches between list and
            // chart; otherwise it only switches.
            take_selected_result(window.view);
            window.view.chart = !window.view.chart;
            break;
        default: move_with_key(window, key);
    }
}

// --- Mouse ---

void scroll_result_rows(ResultsWindow& window, ScrollDirection which) {
    // Scrolling moves the page and leaves the selection on its line, which may go out of view.
    int& first = window.view.position.first;
    const int hidden = hidden_lines(window.view.line_count());
    repeat_while_held(window.bar, which, [&] {
        if (which == ScrollDirection::up && first > 0) --first;
        if (which == ScrollDirection::down && first < hidden) ++first;
        draw_list(window);
    });
}

void drag_results_thumb(ResultsWindow& window) {
    ResultsView& view = window.view;
    const int hidden = hidden_lines(view.line_count());
    drag_scroll_thumb(window.bar, hidden, [&](int first) {
        view.position.first = std::clamp(first, 0, hidden);
        // Only the rows follow the drag; the event loop calls draw_list once it is over, which
        // places the thumb again.
        draw_result_rows(view);
    });
}

// Selects the line under the pointer. True when the pointer is on the right part, which switches
// the view.
bool hit_result_row(ResultsView& view, Point pointer) {
    const PixelRect rows = cell_rect_to_pixels(ROWS);
    if (!point_in_rect(pointer, rows)) return false;
    const bool on_right_part = point_in_rect(pointer, RIGHT_PART);
    const int line = view.position.first + (pointer.y - rows.top) / CELL_HEIGHT;
    const bool on_chart = on_right_part && view.chart;
    // A pointer on the chart selects nothing. Skipping the line already selected avoids redrawing
    // at every poll while the button is held.
    if (!on_chart && line < view.line_count() && line != view.position.selected) {
        view.position.selected = line;
        draw_result_rows(view);
    }
    return on_right_part;
}

void follow_pointer(ResultsWindow& window, Point pointer) {
    while (!hit_result_row(window.view, pointer)) {
        const MouseState mouse = poll_mouse();
        // Pressing the right button during the drag closes the window; releasing the left one just
        // ends the drag.
        window.closing = (mouse.buttons & RIGHT_BUTTON) != 0;
        if (mouse.buttons != LEFT_BUTTON) return;
        pointer = mouse.position;
    }
    // Reached only when the pointer is on the right part, whether pressed there or dragged there
    // from the names.
    window.view.chart = !window.view.chart;
}

// False for a press that has no other job than to close the window.
bool on_press(ResultsWindow& window, const Event& event) {
    if ((event.buttons & RIGHT_BUTTON) != 0) return false;
    if (event.is_press_in(window.bar.up_arrow)) {
        scroll_result_rows(window, ScrollDirection::up);
    } else if (event.is_press_in(window.bar.down_arrow)) {
        scroll_result_rows(window, ScrollDirection::down);
    } else if (event.is_press_in(window.bar.thumb)) {
        drag_results_thumb(window);
    } else if (event.is_press_in(cell_rect_to_pixels(ROWS))) {
        follow_pointer(window, event.position);
    } else {
        // A press outside the bar's parts and the rows closes the window, as the right button
        // does.
        return false;
    }
    return true;
}

void run_results_window(ResultsWindow& window) {
    for (Event event; !window.closing;) {
        get_event_shortcuts(event);
        // Idle turns skip the redraw below.
        if (event.type == EventType::nothing) continue;
        if (event.type == EventType::key) on_key(window, event.key());
        if (event.type == EventType::press && !on_press(window, event)) return;
        draw_list(window);
    }
}

}  // namespace

void open_results_window(ResultsView& view) {
    const OpenWindow dialog = open_dialog_centred(DIALOG);
    ResultsWindow window{view};
    draw_inset_box(LIST_AREA, OUTLINED_BOX);
    draw_scroll_arrow_button(window.bar, ScrollDirection::up, false);
    draw_scroll_arrow_button(window.bar, ScrollDirection::down, false);
    // The loop draws only after an event, so the first picture has to be made here.
    draw_list(window);
    run_results_window(window);
    if (desk_format().results.closes_with_arrow) set_mouse_shape(PointerShape::arrow);
}

}  // namespace brindolet
