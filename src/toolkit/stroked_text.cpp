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

// The text's first word, with the character that ends it.
Text first_word(const Text& text) {
    int length = 0;
    for (const char character : text) {
        ++length;
        if (!is_french_letter(character) && !(wraps_arithmetic() && is_digit(character))) break;
    }
    return text.first(length);
}

}  // namespace

void set_text_style_checked(Font font, int size) {
    gfx::set_text_style(font, size);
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

std::optional<WordPlace> place_wrapped_word(const Text& word, const WrapFrame& frame,
                                            WrapCursor& cursor) {
    const int width = gfx::text_width(word);
    const bool links_words = !wraps_arithmetic() && (word == "-" || word == "et");
    WrapCursor start = cursor;
    if (start.x + width >= frame.area.width() - RIGHT_MARGIN) {
        if (start.line >= frame.line_offset + 2) return std::nullopt;
        if (!links_words) start = {0, start.line + 1};
    }
    if (links_words && start.x == 0) return std::nullopt;

    cursor = {start.x + width, start.line};
    const int baseline =
        frame.area.top + frame.line_height * (frame.line_offset + start.line) + FIRST_BASELINE;
    return WordPlace{
        {frame.area.left + frame.x_offset + start.x, baseline}, width, frame.line_height, cursor};
}

bool draw_wrapped_text(const Text& text, int x_offset, int line_offset, PixelRect area) {
    if (wraps_arithmetic()) select_scaled_font(Font::script);
    const WrapFrame frame{area, x_offset, line_offset, message_line_height()};
    WrapCursor cursor;
    for (Text rest = text; !rest.empty();) {
        const Text word = first_word(rest);
        const std::optional<WordPlace> place = place_wrapped_word(word, frame, cursor);
        if (!place) return false;
        draw_text_at(place->origin, gfx::colour(), word);
        rest = rest.from(word.length());
    }
    return true;
}

}  // namespace brindolet
