// The event loop of a dialog in which a caret blinks in a field.
#pragma once

#include <functional>
#include <optional>

#include "toolkit/dialogs.h"
#include "toolkit/events.h"

namespace brindolet {

// Empty while the dialog goes on.
using Ending = std::optional<ConfirmResult>;

struct FieldDialog {
    ReadResult (*read_event)(Event&);
    // At the start and after each event.
    std::function<void()> draw;
    std::function<PixelRect()> caret_line;
    // Where the pointer takes the shape of a text cursor.
    std::function<bool(Point)> is_over_text;
    // Any key but Esc, which cancels.
    std::function<Ending(const Event&)> on_key;
    std::function<Ending(const Event&)> on_press;
};

// Ignores menu commands, and leaves the pointer an arrow.
ConfirmResult run_field_dialog(const FieldDialog& dialog);

}  // namespace brindolet
