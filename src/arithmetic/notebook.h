// The page of the notebook, where the program speaks to the pupil.
#pragma once

#include "platform/colour.h"
#include "platform/text.h"

namespace brindolet::vask {

void clear_question_band();
// Replaces the page's first line.
void write_prompt(const Text& text, Colour colour);
// Puts today's date on that line.
void draw_date_box();

}  // namespace brindolet::vask
