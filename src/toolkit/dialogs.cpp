/*
 * Draws bevelled boxes and button pairs, and runs the yes-or-no questions built from them. Both
 * public question functions go through `ask`, which opens the window, lays out text and buttons,
 * and leaves the events to `run_confirm_loop`. That loop knows two kinds of question: in one the
 * buttons are themselves the answer, in the other the answer is shown as OUI or NON and the
 * buttons accept or abandon it. An empty result means abandoned, and the public functions differ
 * in whether they pass that on.
 */
#include "toolkit/dialogs.h"

#include <algorithm>

#include "platform/machine.h"
#include "platform/mouse_driver.h"
#include "toolkit/events.h"
#include "toolkit/mouse.h"
#include "toolkit/port.h"
#include "toolkit/sounds.h"

namespace brindolet {
namespace {

constexpr int BEVEL = 2;  // pixels

void draw_bevelled_box(PixelRect rect, BoxColours colours, Colour upper_left, Colour lower_right) {
    fill_rect_solid(rect, colours.fill, colours.outline);
    for (int k = 1; k <= BEVEL; ++k) draw_upper_left_edges(upper_left, inflate_rect(rect, -k, -k));
    for (int k = 1; k <= BEVEL; ++k) {
        draw_lower_right_edges(lower_right, inflate_rect(rect, -k, -k));
    }
    // Both callers draw their outer outline next and rely on this colour.
    gfx::set_colour(colours.outline);
}

void draw_confirm_button(const DialogLayout& layout, ConfirmResult which, bool pressed) {
    const MouseHidden hidden;
    const TextStateGuard text_state;
    const bool confirms = which == ConfirmResult::confirm;
    const CellRect cells = confirms ? layout.confirm : layout.cancel;
    if (pressed) {
        draw_inset_box(cell_rect_to_pixels(cells), DARK_BOX);
        set_text_colours(Colour::dark_grey, Colour::white);
    } else {
        draw_raised_box(cell_rect_to_pixels(cells), OUTLINED_BOX);
        set_text_colours(Colour::light_grey, Colour::black);
    }
    put_text_at(cells.left + 1, cells.top + 1, confirms ? "CONFIRMER" : " ANNULER");
}

ConfirmResult other_than(ConfirmResult choice) {
    return choice == ConfirmResult::confirm ? ConfirmResult::cancel : ConfirmResult::confirm;
}

constexpr int QUESTION_ROW = 2;

struct Question {
    DialogLayout layout;
    int choice_column = 0;
    // ANNULER gives no answer at all, and CONFIRMER takes the answer shown.
    bool cancellable = false;
    TypedAhead typed_ahead = TypedAhead::dropped;
};

// The button drawn pressed is the one that Enter stands for.
void draw_confirm_choice(const Question& question, ConfirmResult choice) {
    // In a cancellable question CONFIRMER stays pressed while the arrows change only OUI or NON;
    // otherwise the pressed button moves with the choice.
    const ConfirmResult enter_button = question.cancellable ? ConfirmResult::confirm : choice;
    draw_confirm_button(question.layout, other_than(enter_button), false);
    draw_confirm_button(question.layout, enter_button, true);
    put_text_coloured_at(Colour::white, question.choice_column, QUESTION_ROW,
                         choice == ConfirmResult::confirm ? "OUI" : "NON");
}

ConfirmResult choice_after(const Event& event, ConfirmResult choice) {
    if (event.key() == Key::left || event.key() == Key::right) return other_than(choice);
    if (lower_case(event.character()) == 'o') return ConfirmResult::confirm;
    if (lower_case(event.character()) == 'n') return ConfirmResult::cancel;
    return choice;
}

// The end of a double click that began before the question is dropped in every case.
EarlierInput input_before(const Question& question) {
    if (question.typed_ahead == TypedAhead::dropped) return drop_earlier_input();
    poll_pause();
    return {mouse_driver::last_press()};
}

// Empty when the question was cancelled.
std::optional<ConfirmResult> run_confirm_loop(const Question& question, ConfirmResult choice) {
    draw_confirm_choice(question, choice);
    EarlierInput earlier = input_before(question);
    Event event;
    while (true) {
        if (get_event_shortcuts(event) != ReadResult::event || !is_fresh(event, earlier)) continue;
        // Enter takes the choice shown in both kinds of question, and Escape gives none.
        if (event.key() == Key::enter) return choice;
        if (event.key() == Key::escape) return std::nullopt;

        const std::optional<ConfirmResult> clicked = question.layout.button_pressed(event);
        if (clicked && question.cancellable) {
            // With NON shown, a click on CONFIRMER returns `cancel` here, because it accepts the
            // NON; in the other kind of question the same click returns `confirm`.
            return clicked == ConfirmResult::confirm ? std::optional(choice) : std::nullopt;
        }
        choice = clicked.value_or(choice_after(event, choice));
        // A click is drawn before it is returned, so that its button is seen pressed.
        draw_confirm_choice(question, choice);
        if (clicked) return choice;
    }
}

DialogSpec confirm_dialog_spec(const Text& question) {
    constexpr int RIGHT_COLUMN = 73;
    // A question of 20 characters gives a width of 32 and a column of 41, so the right edge falls
    // on 73 whatever the length. Up to 60 characters the column stays at 1 or more. A centred
    // dialog uses only the width and height.
    const int width = std::max(question.length() + 12, 30);
    return {.col = RIGHT_COLUMN - width, .row = 20, .width = width, .height = 8};
}

std::optional<ConfirmResult> ask(Placement placement, const Text& text, ConfirmResult initial,
                                 bool cancellable, TypedAhead typed_ahead = TypedAhead::dropped) {
    const DialogSpec spec = confirm_dialog_spec(text);
    const OpenWindow window =
        placement == Placement::centred ? open_dialog_centred(spec) : open_dialog_at(spec);
    const CellRect box = window.rect();

    draw_inset_box(cell_rect_to_pixels({box.left + 2, box.top + 1, box.right - 2, box.top + 3}),
                   PLAIN_BOX);
    // Two columns left of the middle, which leaves room for the answer: 20 characters in a width
    // of 32 start at column 4, and OUI or NON at 25.
    const int text_column = (spec.width - text.length()) / 2 - 2;
    put_text_coloured_at(Colour::white, text_column, QUESTION_ROW, text);

    const int gap = (spec.width - 20) / 3;
    const int button_row = spec.height - 3;
    const Question question{
        .layout = draw_confirm_cancel_pair(box, {2 * gap + 11, button_row, gap, button_row}),
        .choice_column = text_column + text.length() + 1,
        .cancellable = cancellable,
        .typed_ahead = typed_ahead};

    const std::optional<ConfirmResult> choice = run_confirm_loop(question, initial);
    set_mouse_shape(PointerShape::arrow);
    return choice;
}

}  // namespace

OpenWindow open_dialog_centred(const DialogSpec& spec) {
    reset_port_defaults();
    // The border adds a cell on each side, so a width of 32 covers 34 columns, against 33 in
    // `open_dialog_at`, which adds the width to the left column.
    return {centre_cell_box(spec.width, spec.height), spec.back_colour, spec.window_text_colour};
}

OpenWindow open_dialog_at(const DialogSpec& spec) {
    reset_port_defaults();
    return {{spec.col, spec.row, spec.col + spec.width, spec.row + spec.height},
            spec.back_colour,
            spec.window_text_colour};
}

void draw_raised_box(PixelRect rect, BoxColours colours) {
    const MouseHidden hidden;
    draw_bevelled_box(rect, colours, colours.light, colours.dark);
    // The outline runs one pixel above the rectangle, so wiping a raised box must reach that line
    // too.
    draw_rect_outline({rect.left, rect.top - 1, rect.right, rect.bottom});
    gfx::set_colour(Colour::black);
}

void draw_inset_box(PixelRect rect, BoxColours colours) {
    const MouseHidden hidden;
    draw_bevelled_box(rect, colours, colours.dark, colours.light);
    draw_rect_outline(rect);
}

std::optional<ConfirmResult> DialogLayout::button_pressed(const Event& event) const {
    if (event.is_press_in(cell_rect_to_pixels(confirm))) return ConfirmResult::confirm;
    if (event.is_press_in(cell_rect_to_pixels(cancel))) return ConfirmResult::cancel;
    return std::nullopt;
}

DialogLayout draw_confirm_cancel_pair(CellRect window, const ButtonLayout& buttons) {
    // Columns and rows count from the window's corner, while the result is in screen cells, as
    // `button_pressed` needs. Both corners belong to the button, so it covers `width` + 1 columns.
    const auto button_at = [&](int column, int row) {
        const int left = window.left + column;
        const int top = window.top + row;
        return CellRect{left, top, left + buttons.width, top + buttons.height};
    };
    const DialogLayout layout{button_at(buttons.confirm_column, buttons.confirm_row),
                              button_at(buttons.cancel_column, buttons.cancel_row)};
    draw_confirm_or_cancel_button(layout, ConfirmResult::confirm, false);
    draw_confirm_or_cancel_button(layout, ConfirmResult::cancel, false);
    return layout;
}

// Ends with the button raised even when `pressed` is set, which only adds a flash.
// `draw_confirm_choice` calls `draw_confirm_button` directly instead, so its pressed button stays
// down and no click sounds.
void draw_confirm_or_cancel_button(const DialogLayout& layout, ConfirmResult which, bool pressed) {
    click_sound(which == ConfirmResult::confirm ? HIGH_CLICK_HERTZ : LOW_CLICK_HERTZ);
    if (pressed) {
        draw_confirm_button(layout, which, true);
        delay(BUTTON_PRESS_TIME);
    }
    draw_confirm_button(layout, which, false);
}

ConfirmResult confirm_dialog(Placement placement, const Text& question, ConfirmResult initial,
                             TypedAhead typed_ahead) {
    // Escape becomes `cancel`, so here it cannot be told from a NON.
    return ask(placement, question, initial, false, typed_ahead).value_or(ConfirmResult::cancel);
}

std::optional<ConfirmResult> answer_or_cancel_dialog(Placement placement, const Text& question,
                                                     ConfirmResult initial) {
    // The empty result is passed on, so giving up stays distinct from answering NON.
    return ask(placement, question, initial, true);
}

}  // namespace brindolet
