// What dialogs are made of: their frame, raised and sunken boxes, the CONFIRMER and ANNULER pair;
// and the yes-or-no question.
#pragma once

#include <optional>

#include "platform/machine.h"
#include "platform/text.h"
#include "toolkit/windows.h"

namespace brindolet {

struct DialogSpec {
    int col = 0;  // the corner of a dialog that is not centred
    int row = 0;
    int width = 0;  // of the interior when centred, else from border to border
    int height = 0;
    Colour back_colour = Colour::light_grey;
    Colour window_text_colour = Colour::black;
};

// Each resets the drawing port and opens a window, which closes when the result goes.
[[nodiscard]] OpenWindow open_dialog_centred(const DialogSpec& spec);
[[nodiscard]] OpenWindow open_dialog_at(const DialogSpec& spec);

struct BoxColours {
    Colour fill;
    Colour dark;
    Colour light;
    Colour outline;
};
constexpr BoxColours OUTLINED_BOX{Colour::light_grey, Colour::dark_grey, Colour::white,
                                  Colour::black};
constexpr BoxColours PLAIN_BOX{Colour::light_grey, Colour::dark_grey, Colour::white,
                               Colour::light_grey};
constexpr BoxColours DARK_BOX{Colour::dark_grey, Colour::black, Colour::white, Colour::light_grey};

void draw_raised_box(PixelRect rect, BoxColours colours);
void draw_inset_box(PixelRect rect, BoxColours colours);

// How long a pressed button is shown sunk.
constexpr Milliseconds BUTTON_PRESS_TIME{100};

// Offsets from the window's corner. A button covers one more column and row than its size says.
struct ButtonLayout {
    int confirm_column = 0;
    int confirm_row = 0;
    int cancel_column = 0;
    int cancel_row = 0;
    int width = 10;
    int height = 2;
};

enum class ConfirmResult { cancel, confirm };

// Where a dialog's two buttons stand on the screen.
struct DialogLayout {
    CellRect confirm;
    CellRect cancel;

    // The button that `event` presses, if any.
    std::optional<ConfirmResult> button_pressed(const Event& event) const;
};

// These two leave the text state as they found it.
DialogLayout draw_confirm_cancel_pair(CellRect window, const ButtonLayout& buttons);
// Clicks; a pressed button is shown sunk for a moment.
void draw_confirm_or_cancel_button(const DialogLayout& layout, ConfirmResult which, bool pressed);

enum class Placement { centred, lower_right };

// What a question makes of the keys that were typed before it stood on the screen.
enum class TypedAhead {
    dropped,
    // For a question asked again at once after a yes that could not be acted on: what was typed
    // since that yes is the answer to this one.
    kept,
};

// Asks a question that ends in "(O/N) ?". Esc answers no.
ConfirmResult confirm_dialog(Placement placement, const Text& question, ConfirmResult initial,
                             TypedAhead typed_ahead = TypedAhead::dropped);
// Asks a question whose "no" is an answer of its own: CONFIRMER and Enter take the answer shown,
// which O, N and the arrows change. ANNULER and Esc give none.
std::optional<ConfirmResult> answer_or_cancel_dialog(Placement placement, const Text& question,
                                                     ConfirmResult initial);

}  // namespace brindolet
