#include "arithmetic/keypad/answer_display.h"

#include <algorithm>

#include "arithmetic/keypad/entry_rules.h"
#include "arithmetic/screen_layout.h"
#include "toolkit/dot_matrix.h"
#include "toolkit/formats.h"
#include "toolkit/mouse.h"
#include "toolkit/port.h"
#include "toolkit/stroked_text.h"

namespace brindolet::vask {
namespace {

constexpr int KEYPAD_LINE_CELLS = 22;
constexpr int KEYPAD_CELL_WIDTH = 25;
constexpr int QUESTION_MARGIN = 10;
constexpr int QUESTION_LINE_NUMBER = 2;
constexpr int MARKER_GAP = 2;
constexpr int MARKER_Y = LAYOUT.question_line.top + 23;
constexpr char BLANK_MARK = '|';  // the script face draws it as dots, as wide as a digit

// --- The notebook ---

void clear_question_line() {
    fill_rect_solid(LAYOUT.question_line, Colour::white);
    select_scaled_font(Font::script);
}

// Writes `x` pixels into the line, and gives the place of what follows.
int write_piece(int x, const Text& text, Colour colour) {
    set_draw_colour(colour);
    draw_wrapped_text(text, QUESTION_MARGIN + x, QUESTION_LINE_NUMBER, LAYOUT.question_band);
    return x + gfx::text_width(text);
}

// While the pupil types, dots stand for what the blank still waits for; an answer given stands
// alone.
void draw_question_line(const Question& question, const Text& typed, Cursor cursor) {
    clear_question_line();
    const int blank_x = write_piece(0, question.before_blank(), Colour::blue);
    const int typed_end = write_piece(blank_x, typed, Colour::black);
    const int unfilled =
        cursor == Cursor::none ? 0 : std::max(question.answer.blank_length() - typed.length(), 0);
    write_piece(typed_end, Text::repeated(BLANK_MARK, unfilled) + question.after_blank(),
                Colour::blue);
    if (cursor == Cursor::on_notebook) {
        const int left = LAYOUT.question_line.left + QUESTION_MARGIN;
        draw_marker({left + typed_end + MARKER_GAP, MARKER_Y});
    }
}

// --- The calculator ---

// Numbers are black, with their own minus signs; operators and brackets are brown.
Colour dot_colour(const Text& line, int index) {
    const char character = line[index];
    const bool opens_number = index == 0 || line[index - 1] == '(';
    const bool black = is_digit(character) || character == ',' || character == DOT_MATRIX_CURSOR ||
                       (character == '-' && opens_number) || line.first(index).contains("=");
    return black ? Colour::black : Colour::brown;
}

// As much of `line` as fits, from `first_visible` on, which is drawn at `left`.
void draw_keypad_line(const Text& line, int first_visible, int left) {
    fill_rect_solid(LAYOUT.keypad_line, Colour::light_grey);
    const int cells = std::min(line.length() - first_visible, KEYPAD_LINE_CELLS);
    for (int cell = 0; cell < cells; ++cell) {
        const int index = first_visible + cell;
        draw_dot_matrix_char({left + cell * KEYPAD_CELL_WIDTH, LAYOUT.keypad_line.top}, line[index],
                             dot_colour(line, index));
    }
}

// A line that is cut short must not pass for a whole one: "<13" is not "<132".
void draw_ellipsis(int left) {
    const PixelRect box = LAYOUT.keypad_line;
    fill_rect_solid({left, box.top, left + KEYPAD_CELL_WIDTH - 1, box.bottom}, Colour::light_grey);
    const PixelRect dot = offset_rect({4, 31, 6, 34}, left, box.top);
    for (const int dx : {0, 8, 16}) fill_rect_solid(offset_rect(dot, dx, 0), Colour::black);
}

int cell_left(int cell) {
    return LAYOUT.keypad_line.left + cell * KEYPAD_CELL_WIDTH;
}

}  // namespace

void write_on_question_line(const Text& text, Colour colour) {
    clear_question_line();
    write_piece(0, text, colour);
}

void draw_free_expression(const Text& line) {
    const MouseHidden hidden;
    write_on_question_line(line, Colour::blue);
    // On the calculator, digits left out take one cell of three dots, and so does a start that
    // does not fit.
    const bool cut = line.bytes().ends_with(LEFT_OUT);
    const Text dotted = cut ? line.first(line.length() - Text(LEFT_OUT).length()) + " " : line;
    const int cells = std::min(dotted.length(), KEYPAD_LINE_CELLS);
    const int left = LAYOUT.keypad_line.right - cells * KEYPAD_CELL_WIDTH;
    draw_keypad_line(dotted, dotted.length() - cells, left);
    if (dotted.length() > cells) draw_ellipsis(left);
    if (cut) draw_ellipsis(left + (cells - 1) * KEYPAD_CELL_WIDTH);
}

void draw_answer_line(const Question& question, const Text& typed, Cursor cursor) {
    const MouseHidden hidden;
    draw_question_line(question, typed, cursor);

    Text in_blank = typed;
    if (cursor == Cursor::on_calculator) in_blank += DOT_MATRIX_CURSOR;
    const Text up_to_blank_end =
        question.before_blank() + pad_with_spaces(in_blank, blank_room(question));
    const Text line = up_to_blank_end + question.after_blank();
    const int first_visible = std::max(up_to_blank_end.length() - KEYPAD_LINE_CELLS, 0);
    draw_keypad_line(line, first_visible, LAYOUT.keypad_line.left);
    if (first_visible > 0) draw_ellipsis(cell_left(0));
    if (line.length() - first_visible > KEYPAD_LINE_CELLS) {
        draw_ellipsis(cell_left(KEYPAD_LINE_CELLS - 1));
    }
}

}  // namespace brindolet::vask
