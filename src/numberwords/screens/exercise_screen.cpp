/*
 * Picks the table of screen functions for the exercise type in use and holds the writing helpers
 * both screens share. The type is read at each call, so a kept reference does not follow a later
 * change. Pages write in the current font, so select_answer_font has to run before them.
 */
#include "numberwords/screens/exercise_screen.h"

#include "desk/desk.h"
#include "numberwords/settings.h"
#include "toolkit/events.h"
#include "toolkit/port.h"
#include "toolkit/stroked_text.h"
#include "toolkit/windows.h"

namespace brindolet::tolba {

const ExerciseScreen& exercise_screen() {
    return choices().exercise_type == ExerciseType::words_to_digits ? BOARD_SCREEN
                                                                    : NOTEBOOK_SCREEN;
}

void select_answer_font() {
    select_scaled_font(Font::script);
    reset_port_defaults();
}

void Page::write(int line, Colour colour, const Text& text) const {
    set_draw_colour(colour);
    draw_wrapped_text(text, margin, line, area);
}

void Page::write_unbroken(int line, Colour colour, const Text& text) const {
    draw_text_at(write_position({area, margin, line, message_line_height()}, {}), colour, text);
}

Event wait_with_comment(const Text& comment) {
    // With comments off, the text is dropped and only the wait remains.
    if (desk().parameters.is_yes(parameter::COMMENTS)) return message_box(comment);
    return wait_enter_or_click();
}

}  // namespace brindolet::tolba
