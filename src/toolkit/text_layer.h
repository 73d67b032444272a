// Text in the 8 x 14 bitmap font: colours, a window of cells and a cursor inside it. Never scrolls.
#pragma once

#include <array>
#include <cstdint>

#include "platform/colour.h"
#include "platform/text.h"
#include "toolkit/cells.h"

namespace brindolet {

constexpr const char* BITMAP_FONT_FILE = "8x14.BIT";

// 256 glyphs of 14 rows, in the order of code page 437.
using BitmapFont = std::array<std::uint8_t, 256 * CELL_HEIGHT>;

struct TextState {
    Colour fg = Colour::white;
    Colour bg = Colour::black;
    int cursor_col = 1;  // counted from the window's corner
    int cursor_row = 1;
    CellRect window = FULL_SCREEN_CELLS;
};

// Sets the layer up and loads the font. False, after telling the user, when the font is missing.
bool init_text_layer();

const TextState& text_state();
// Gives the present state, then makes the whole screen the window.
TextState save_text_state();
void restore_text_state(const TextState& state);

// Saves the text state, with the whole screen as the window, and puts it back at the end.
class TextStateGuard {
public:
    TextStateGuard() : saved_(save_text_state()) {}
    ~TextStateGuard() { restore_text_state(saved_); }
    TextStateGuard(const TextStateGuard&) = delete;
    TextStateGuard& operator=(const TextStateGuard&) = delete;

private:
    TextState saved_;
};

void set_text_fg(Colour colour);
void set_text_bg(Colour colour);
void set_text_colours(Colour bg, Colour fg);
// Transparent glyphs are drawn over what is on screen.
void set_text_opaque(bool opaque);
void set_text_window(CellRect window);
// A coordinate below 1, or beyond the window's right or bottom screen cell, is left unchanged.
void move_text_cursor(int column, int row);

// A carriage return moves to the next row; every other code is drawn.
void put_text_char(char character);
void put_text(const Text& text);
void put_text_at(int column, int row, const Text& text);
void put_text_coloured_at(Colour colour, int column, int row, const Text& text);
void put_text_centred(const Text& text, int row);
// For use while the window is the whole screen.
void draw_text_centred_in_cells(Colour colour, CellRect cells, const Text& text);
void draw_text_centred_in_rect(Colour colour, PixelRect rect, const Text& text);

// Highlights screen cells, with a click; inverting them again removes the highlight.
void invert_cells(int column, int row, int count);

}  // namespace brindolet
