// Choosing a stroked font, and writing messages in it word by word.
#pragma once

#include <optional>

#include "platform/graphics.h"

namespace brindolet {

// Tells the user when the font's file is missing; the former font then stays.
void set_text_style_checked(Font font, int size);
// Each font has a fixed scale for messages.
FontScale font_scale(Font font);
void select_scaled_font(Font font);

// Puts the present font and its size back at the end.
class StrokedFontGuard {
public:
    StrokedFontGuard() : saved_(gfx::text_settings()) {}
    ~StrokedFontGuard() { gfx::restore_text_settings(saved_); }
    StrokedFontGuard(const StrokedFontGuard&) = delete;
    StrokedFontGuard& operator=(const StrokedFontGuard&) = delete;

private:
    gfx::TextSettings saved_;
};

// Where words go: from line `line_offset` of `area` on, `x_offset` pixels from its left edge.
struct WrapFrame {
    PixelRect area;
    int x_offset = 0;
    int line_offset = 0;
    int line_height = 0;
};
// The line height of messages in the current font.
int message_line_height();

// The write position, counted from the frame's first line and its x offset.
struct WrapCursor {
    int x = 0;
    int line = 0;
};

// The point of the baseline that `cursor` stands for.
Point write_position(const WrapFrame& frame, WrapCursor cursor);

struct WordPlace {
    Point origin;     // the left end of the baseline
    WrapCursor next;  // the write position after the word
};

// Finds the place of one word in the current font and moves `cursor` past it; draws nothing.
// Empty, with `cursor` unchanged, when the word would need more than `line_offset + 3` lines.
std::optional<WordPlace> place_wrapped_word(const Text& word, const WrapFrame& frame,
                                            WrapCursor& cursor);

// Writes in the kit's colour. False when the end of the text found no room.
bool draw_wrapped_text(const Text& text, int x_offset, int line_offset, PixelRect area);

}  // namespace brindolet
