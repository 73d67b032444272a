/*
 * Writes stroked text word by word into a rectangle. `draw_wrapped_text` cuts off a word,
 * `place_wrapped_word` finds its line and advances the cursor, and the word is drawn there before
 * the next is cut. The program's style decides where words end and whether the script font is
 * forced.
 */
#include "toolkit/stroked_text.h"

#include <array>

#include "toolkit/formats.h"
#include "toolkit/port.h"
#include "toolkit/program.h"
#include "toolkit/windows.h"

namespace brindolet {
namespace {

constexpr int RIGHT_MARGIN = 20;
constexpr int FIRST_BASELINE = 17;
constexpr int LINE_OVERLAP = 5;

// By font number.
constexpr std::array<FontScale, 6> FONT_SCALES{{
    {1, 1, 1, 1},
    {2, 3, 2, 3},
    {9, 5, 2, 1},
    {2, 3, 5, 8},
    {3, 4, 5, 7},
    {3, 4, 4, 5},
}};

bool wraps_arithmetic() {
    return program_hooks().style.wraps_arithmetic;
}

// Prose only breaks between words, so that no "!" stands alone on a line.
bool may_break_between(char before, char after) {
    // Arithmetic breaks after a sign or a blank, so "12+345" splits into "12+" and "345". Prose
    // keeps "Bon ! " together, since only a letter after a blank opens a word.
    if (wraps_arithmetic()) return !is_french_letter(before) && !is_digit(before);
    return before == ' ' && is_french_letter(after);
}

// The text's first word, with what ends it.
Text first_word(const Text& text) {
    // Starting at 1 makes each word at least one character long, so the loop in
    // `draw_wrapped_text` always advances.
    int length = 1;
    while (length < text.length() && !may_break_between(text[length - 1], text[length])) ++length;
    return text.first(length);
}

}  // namespace

void set_text_style_checked(Font font, int size) {
    gfx::set_text_style(font, size);
    // The font is read back to learn whether the kit accepted it.
    if (gfx::text_settings().font == font) return;
    const Colour callers_colour = gfx::colour();
    message_box("Police de caractères absente !");
    gfx::set_colour(callers_colour);
}

FontScale font_scale(Font font) {
    return FONT_SCALES[static_cast<int>(font)];
}

void select_scaled_font(Font font) {
    set_text_style_checked(font, gfx::USER_SIZE);
    gfx::set_user_char_size(font_scale(font));
}

int message_line_height() {
    return gfx::text_height() - LINE_OVERLAP;
}

Point write_position(const WrapFrame& frame, WrapCursor cursor) {
    const int line = frame.line_offset + cursor.line;
    return {frame.area.left + frame.x_offset + cursor.x,
            frame.area.top + frame.line_height * line + FIRST_BASELINE};
}

std::optional<WordPlace> place_wrapped_word(const Text& word, const WrapFrame& frame,
                                            WrapCursor& cursor) {
    const int width = gfx::text_width(word);
    WrapCursor start = cursor;
    if (start.x + width >= frame.area.width() - RIGHT_MARGIN) {
        if (start.line >= frame.line_offset + 2) return std::nullopt;
        start = {0, start.line + 1};
    }

    cursor = {start.x + width, start.line};
    return WordPlace{write_position(frame, start), cursor};
}

bool draw_wrapped_text(const Text& text, int x_offset, int line_offset, PixelRect area) {
    // The font must be chosen before the frame is built, because the line height is measured from
    // it.
    if (wraps_arithmetic()) select_scaled_font(Font::script);
    const WrapFrame frame{area, x_offset, line_offset, message_line_height()};
    WrapCursor cursor;
    for (Text rest = text; !rest.empty();) {
        const Text word = first_word(rest);
        const std::optional<WordPlace> place = place_wrapped_word(word, frame, cursor);
        // The words placed so far stay on the screen.
        if (!place) return false;
        draw_text_at(place->origin, gfx::colour(), word);
        rest = rest.from(word.length());
    }
    return true;
}

}  // namespace brindolet
