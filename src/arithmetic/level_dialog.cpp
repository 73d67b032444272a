/*
 * Runs the dialog in which one operation's level is chosen, from opening the window to storing the
 * result. `run_level_settings_dialog` loads a draft, computes the place of each item and draws
 * everything once; `edit_level_settings` then reads events until one of them ends the dialog. The
 * handlers share one `LevelDialog`: they flip flags in its draft or move its focus, and redraw
 * just the items concerned. The draft is written back on confirmation alone, so cancelling needs
 * no undoing.
 */
#include "arithmetic/level_dialog.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "arithmetic/level_dialog/draft.h"
#include "arithmetic/level_dialog/focus.h"
#include "arithmetic/level_dialog/items.h"
#include "arithmetic/level_dialog/layout.h"
#include "arithmetic/levels.h"
#include "arithmetic/settings.h"
#include "desk/desk.h"
#include "platform/colour.h"
#include "platform/geometry.h"
#include "platform/graphics.h"
#include "platform/keys.h"
#include "platform/stroke_font.h"
#include "toolkit/cells.h"
#include "toolkit/dialogs.h"
#include "toolkit/event_queue.h"
#include "toolkit/events.h"
#include "toolkit/mouse.h"
#include "toolkit/port.h"
#include "toolkit/stroked_text.h"
#include "toolkit/windows.h"

namespace brindolet::vask {
namespace {

struct DialogForm {
    DialogSpec spec;
    // Used on both sides, left of the cancel button and right of the confirm button.
    int button_margin;  // in columns
};
constexpr DialogForm OPERATION_FORM{{.width = 48, .height = 14}, 3};
constexpr DialogForm EXPRESSION_FORM{{.width = 52, .height = 12}, 6};

constexpr int FONT_SIZE = 4;
constexpr Colour HEADING_COLOUR = Colour::light_cyan;

// The draft and the focus change while the dialog runs; `places` is computed once, from the window
// and the text height.
struct LevelDialog {
    LevelDraft draft;
    std::vector<ItemPlace> places;
    DialogLayout buttons;
    LevelFocus focus;
};

// --- Drawing ---

Colour off_colour(LevelGroup group, Operation operation) {
    // Black marks what belongs to neither term. In the four operations, red goes with the first
    // term and blue with the second.
    if (operation == Operation::expression || group == LevelGroup::kinds) return Colour::black;
    const bool first_term = group == LevelGroup::first_grid || group == LevelGroup::first_scales;
    return first_term ? Colour::red : Colour::blue;
}

void draw_item(LevelDialog& dialog, LevelItem item) {
    const Operation operation = dialog.draft.operation;
    const bool set = flag_of(dialog.draft, item);

    Colour paper = Colour::light_grey;
    Colour ink = off_colour(item.group, operation);
    // A focused item is white on blue when off and yellow on dark grey when on, so the focus never
    // hides the state.
    if (item == dialog.focus.item) {
        paper = set ? Colour::dark_grey : Colour::blue;
        ink = Colour::white;
    }
    // The order of these tests matters: a set flag overrides the focus ink, and a header overrides
    // both.
    if (set) ink = Colour::yellow;
    if (is_header(item)) ink = HEADING_COLOUR;

    // The item must have a place, because the search result is dereferenced at once. This holds
    // for any item the focus can reach only while the layout and the focus rules agree.
    const ItemPlace& place = *std::ranges::find(dialog.places, item, &ItemPlace::item);
    fill_rect_solid(place.focus_area, paper);
    draw_text_at(place.text_origin, ink, item_label(item, operation));
}

void draw_frames_and_heading(CellRect window, Operation operation) {
    const PixelRect frame = grid_frame(window, LevelGroup::first_grid);
    draw_inset_box(frame, PLAIN_BOX);
    // Expressions use a single grid, so the heading goes below it and no second frame is drawn.
    if (operation == Operation::expression) {
        draw_text_at({frame.right - 3, frame.bottom + 30}, HEADING_COLOUR, "Expression");
        return;
    }
    draw_inset_box(grid_frame(window, LevelGroup::second_grid), PLAIN_BOX);
    draw_text_at({frame.right + 3, frame.top + 145}, HEADING_COLOUR, written_sign(operation));
}

DialogLayout draw_buttons(CellRect window, const DialogForm& form) {
    ButtonLayout buttons;
    // Both buttons stand on row `height - 2`: 12 for an operation, 10 for an expression.
    buttons.confirm_column = window.right - window.left - buttons.width - form.button_margin;
    buttons.cancel_column = form.button_margin;
    buttons.confirm_row = buttons.cancel_row = form.spec.height - 2;
    return draw_confirm_cancel_pair(window, buttons);
}

void draw_items(LevelDialog& dialog) {
    for (const ItemPlace& place : dialog.places) {
        // Grid items get no box of their own, as they stand inside the frames already drawn. The
        // item comes after its box because it fills part of it.
        if (place.item.group == LevelGroup::options) {
            draw_inset_box(place.box, PLAIN_BOX);
        } else if (!is_grid(place.item.group)) {
            draw_raised_box(place.box, PLAIN_BOX);
        }
        draw_item(dialog, place.item);
    }
}

// --- Input ---

void toggle(LevelDialog& dialog, LevelItem item) {
    // A header can hold the focus, but Space or a click leaves it as it is.
    if (is_header(item)) return;
    // The reference points into the draft, so flipping it is the whole update.
    bool& flag = flag_of(dialog.draft, item);
    flag = !flag;
    draw_item(dialog, item);
}

void shift_focus(LevelDialog& dialog, Key key) {
    // The old item is kept and the focus moved before either redraw, since `draw_item` compares
    // with the current focus. Redrawing first would leave the old item highlighted. A key that
    // moves nothing redraws the same item twice.
    const LevelItem previous = dialog.focus.item;
    dialog.focus = move_focus(dialog.focus, key, dialog.draft.operation);
    draw_item(dialog, previous);
    draw_item(dialog, dialog.focus.item);
}

// The handlers give the button that ends the dialog, if any.
std::optional<ConfirmResult> handle_key(LevelDialog& dialog, Key key) {
    switch (key) {
        case Key::enter: return ConfirmResult::confirm;
        case Key::escape: return ConfirmResult::cancel;
        case Key::space: toggle(dialog, dialog.focus.item); break;
        // Keys without a meaning also come here, and `move_focus` returns the focus unchanged for
        // them.
        default: shift_focus(dialog, key); break;
    }
    return std::nullopt;
}

std::optional<ConfirmResult> handle_press(LevelDialog& dialog, const Event& press) {
    const auto pressed = std::ranges::find_if(
        dialog.places, [&press](const ItemPlace& place) { return press.is_press_in(place.box); });
    // Items are tried first, and a press outside them is offered to the two buttons. A press on an
    // item toggles it without moving the focus.
    if (pressed == dialog.places.end()) return dialog.buttons.button_pressed(press);
    toggle(dialog, pressed->item);
    return std::nullopt;
}

ConfirmResult edit_level_settings(LevelDialog& dialog) {
    std::optional<ConfirmResult> result;
    Event event;
    while (!result) {
        if (get_event_shortcuts(event) != ReadResult::event) continue;
        if (event.type == EventType::key) result = handle_key(dialog, event.key());
        if (event.type == EventType::press) result = handle_press(dialog, event);
    }
    // Enter and Escape arrive here as well as clicks, so the keyboard also acts on the matching
    // button's drawing.
    draw_confirm_or_cancel_button(dialog.buttons, *result, true);
    return *result;
}

}  // namespace

void run_level_settings_dialog(Operation operation) {
    const DialogForm& form = operation == Operation::expression ? EXPRESSION_FORM : OPERATION_FORM;
    const StrokedFontGuard callers_font;
    // Must precede the layout below, which uses the height of the text as now selected.
    set_text_style_checked(Font::small, FONT_SIZE);
    const OpenWindow window = open_dialog_centred(form.spec);

    draw_frames_and_heading(window.rect(), operation);
    // The focus is left out and so starts at its default.
    LevelDialog dialog{
        .draft = load_level_draft(choices(), operation),
        .places = lay_out_level_dialog(window.rect(), gfx::text_height(), operation),
        .buttons = draw_buttons(window.rect(), form),
    };
    draw_items(dialog);

    if (edit_level_settings(dialog) == ConfirmResult::confirm) {
        store_level_draft(dialog.draft, choices());
        // Set on every confirmation, even when no flag differs from before.
        desk().modified = true;
    }
    set_mouse_shape(PointerShape::arrow);
}

}  // namespace brindolet::vask
