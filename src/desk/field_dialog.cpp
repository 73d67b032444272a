/*
 * Runs a dialog by polling: with no event waiting it blinks the caret and shapes the pointer, and
 * otherwise it passes the event to the dialog's callbacks and redraws, until one of them gives an
 * ending.
 */
#include "desk/field_dialog.h"

#include "toolkit/caret.h"
#include "toolkit/mouse.h"

namespace brindolet {
namespace {

constexpr int CARET_PHASE = 1500;
constexpr int CARET_FIRST_WAIT = 500;

Ending handle_event(const FieldDialog& dialog, const Event& event) {
    if (event.key() == Key::escape) return ConfirmResult::cancel;
    if (event.type == EventType::key) return dialog.on_key(event);
    return event.type == EventType::press ? dialog.on_press(event) : std::nullopt;
}

}  // namespace

ConfirmResult run_field_dialog(const FieldDialog& dialog) {
    Caret caret(CARET_PHASE, CARET_FIRST_WAIT);
    dialog.draw();
    for (Event event;;) {
        dialog.read_event(event);
        if (event.type == EventType::nothing) {
            caret.idle(dialog.caret_line());
            set_mouse_shape(dialog.is_over_text(event.position) ? PointerShape::i_beam
                                                                : PointerShape::arrow);
            continue;
        }
        // The caret is taken off the screen before the callbacks change the text or its position
        // under it.
        caret.hide();
        if (const Ending ending = handle_event(dialog, event)) {
            set_mouse_shape(PointerShape::arrow);
            return *ending;
        }
        dialog.draw();
    }
}

}  // namespace brindolet
