/*
 * Draws characters from a bitmap font into screen cells, through a text window and a cursor kept
 * in one state shared by the whole program. The font has to be loaded by the init function before
 * anything is drawn. The string functions place the cursor and pass their characters one by one to
 * a single routine, which turns the window position into a screen cell, draws the glyph and moves
 * on, wrapping at the right edge.
 */
#include "toolkit/text_layer.h"

#include <algorithm>

#include "platform/files.h"
#include "platform/machine.h"
#include "toolkit/events.h"
#include "toolkit/glyph_cells.h"
#include "toolkit/mouse.h"
#include "toolkit/port.h"
#include "toolkit/program.h"
#include "toolkit/sounds.h"

namespace brindolet {
namespace {

constexpr int CLICK_HERTZ_PER_ROW = 64;

TextState state;
// Not part of `TextState`, so restoring a saved state does not bring it back; whoever changes it
// must reset it.
bool opaque_cells = true;
BitmapFont font;

// There are no cells to say it with, so the screen gets it in strokes.
void report_missing_font() {
    constexpr int ROWS_ABOVE = 14;
    constexpr int INDENT = 21;
    const std::string message = "Fichier 8x14.BIT non trouvé !";
    write_to_console(std::string(ROWS_ABOVE, '\n') + std::string(INDENT, ' ') + message);
    gfx::set_text_style(Font::small, 6);
    draw_text_at({INDENT * CELL_WIDTH, ROWS_ABOVE * CELL_HEIGHT}, Colour::white, message);
    wait_enter_or_click();
}

bool load_bitmap_font() {
    font = {};
    // Readers never shut each other out, so any number of stations can start at once.
    const Sharing sharing = program().shared_mode() ? Sharing::deny_write : Sharing::unrestricted;
    const File file(program().program_dir / BITMAP_FONT_FILE, Access::read, sharing);
    if (file.is_open() && file.read(0, font)) return true;

    program().exit_code = ExitCode::no_font;
    report_missing_font();
    return false;
}

// Both cursor and window count from 1: column 1 in a window starting at 10 is screen column 10.
int cursor_screen_column() {
    return state.window.left + state.cursor_col - 1;
}

int cursor_screen_row() {
    return state.window.top + state.cursor_row - 1;
}

// On the window's last row only the column goes back, so further text overwrites that row.
void start_next_row() {
    state.cursor_col = 1;
    if (cursor_screen_row() < state.window.bottom) ++state.cursor_row;
}

}  // namespace

bool init_text_layer() {
    state = {};
    opaque_cells = true;
    return load_bitmap_font();
}

const TextState& text_state() {
    return state;
}

TextState save_text_state() {
    // The copy is taken before the window changes. Colours and cursor carry on as they were.
    const TextState saved = state;
    state.window = FULL_SCREEN_CELLS;
    return saved;
}

void restore_text_state(const TextState& saved) {
    state = saved;
}

void set_text_fg(Colour colour) {
    state.fg = colour;
}

void set_text_bg(Colour colour) {
    state.bg = colour;
}

void set_text_colours(Colour bg, Colour fg) {
    set_text_bg(bg);
    set_text_fg(fg);
}

void set_text_opaque(bool opaque) {
    opaque_cells = opaque;
}

// The cursor keeps its numbers and now counts from the new corner, so place it after this call.
void set_text_window(CellRect window) {
    state.window = window;
}

void move_text_cursor(int column, int row) {
    if (column >= 1 && column <= state.window.right) state.cursor_col = column;
    if (row >= 1 && row <= state.window.bottom) state.cursor_row = row;
}

void put_text_char(char character) {
    if (character == '\r') return start_next_row();

    const MouseHidden hidden;
    // The cast matters where `char` is signed: code 130 would become -126 and index before the
    // font. As it is, its rows start at 1820.
    const Glyph glyph(&font[static_cast<unsigned char>(character) * CELL_HEIGHT], CELL_HEIGHT);
    draw_glyph_cell(cursor_screen_column(), cursor_screen_row(), glyph, state.fg, state.bg,
                    opaque_cells);
    select_write_plane(EVERY_PLANE);
    ++state.cursor_col;
    // The wrap comes at once after the last column, so a carriage return behind a line that
    // exactly fills its row skips one more row.
    if (cursor_screen_column() > state.window.right) start_next_row();
}

void put_text(const Text& text) {
    const MouseHidden hidden;
    for (const char character : text) put_text_char(character);
}

void put_text_at(int column, int row, const Text& text) {
    move_text_cursor(column, row);
    put_text(text);
}

void put_text_coloured_at(Colour colour, int column, int row, const Text& text) {
    // The colour stays in force after the text.
    set_text_fg(colour);
    put_text_at(column, row, text);
}

void put_text_centred(const Text& text, int row) {
    // In 20 columns, 5 characters start at column 8. A text wider than the window starts at column
    // 1.
    put_text_at(std::max(state.window.columns() - text.length(), 0) / 2 + 1, row, text);
}

void draw_text_centred_in_cells(Colour colour, CellRect cells, const Text& text) {
    // Four characters in columns 11 to 20 start at 14, leaving three cells on either side.
    put_text_coloured_at(colour,
                         cells.left + (cells.right - cells.left) / 2 - text.length() / 2 + 1,
                         cells.top + (cells.bottom - cells.top) / 2, text);
}

void draw_text_centred_in_rect(Colour colour, PixelRect rect, const Text& text) {
    draw_text_centred_in_cells(colour, pixel_rect_to_cells(rect), text);
}

void invert_cells(int column, int row, int count) {
    // The pitch follows the row: row 10 clicks at 640 hertz.
    click_sound(row * CLICK_HERTZ_PER_ROW);
    const MouseHidden hidden;
    for (int i = 0; i < count; ++i) invert_glyph_cell(column + i, row);
}

}  // namespace brindolet
