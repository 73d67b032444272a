/*
 * Clears and writes the notebook's page at the places given by `LAYOUT`. The prompt and the date
 * share one area, and each wipes it before drawing, so whichever comes last replaces the other.
 */
#include "arithmetic/notebook.h"

#include "arithmetic/screen_layout.h"
#include "toolkit/formats.h"
#include "toolkit/port.h"
#include "toolkit/stroked_text.h"

namespace brindolet::vask {
namespace {

constexpr int PROMPT_MARGIN = 5;
constexpr Point DATE_ORIGIN = LAYOUT.question_band.top_left() + Point{12, 24};

}  // namespace

void clear_question_band() {
    fill_rect_solid(LAYOUT.question_band, Colour::white);
}

void write_prompt(const Text& text, Colour colour) {
    fill_rect_solid(LAYOUT.prompt_area, Colour::white);
    // Set beforehand because `draw_wrapped_text` is given no colour.
    set_draw_colour(colour);
    draw_wrapped_text(text, PROMPT_MARGIN, 0, LAYOUT.prompt_text);
}

void draw_date_box() {
    fill_rect_solid(LAYOUT.prompt_area, Colour::white);
    select_scaled_font(Font::script);
    draw_text_at(DATE_ORIGIN, Colour::blue, format_today_french());
}

}  // namespace brindolet::vask
