/*
 * Shows the questions that got wrong answers, each with a bar for its errors, and prints the same
 * list on request. `show_exercise_review` copies and sorts the records, then
 * `fit_review_text_size` tries text sizes until the list fits and leaves the chosen size selected.
 * That selection is shared state: the layout measures with it and `draw_list` draws with it, so
 * the list must be drawn before `draw_buttons` selects the caption size. The button bar then runs,
 * with printing as its callback.
 */
#include "arithmetic/lesson/review_sheet.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "platform/printer.h"
#include "toolkit/button_bar.h"
#include "toolkit/device_errors.h"
#include "toolkit/dialogs.h"
#include "toolkit/formats.h"
#include "toolkit/help_line.h"
#include "toolkit/mouse.h"
#include "toolkit/port.h"
#include "toolkit/stroked_text.h"

namespace brindolet::vask {
namespace {

using Missed = std::vector<QuestionRecord>;

// Text sizes, in percent.
constexpr int LARGEST_SIZE = 195;
constexpr int LARGEST_SIZE_IN_COLUMNS = 135;
// The single-column search stops at this size; the search in several columns may go below it.
constexpr int SMALLEST_LEGIBLE_SIZE = 100;
constexpr int SIZE_STEP = 5;
constexpr int CAPTION_SIZE = 100;

// The bars start 80 pixels from the right edge and the text ends 2 before them, which leaves 8 to
// the left of the widest text.
constexpr int ROOM_BESIDE_TEXT = 90;
// Made up of the 10 pixels above the bar column and the 40 below it; a change to either in
// `show_exercise_review` belongs here too.
constexpr int ROOM_FOR_BUTTONS = 50;
constexpr int NARROWEST_SHEET = 128;   // any less and a caption leaves its button
constexpr int MAX_SHEET_AREA = 63000;  // of a single column
constexpr int WIDEST_SHEET = (SCREEN_COLUMNS - 2) * CELL_WIDTH;
constexpr int USUAL_COLUMN_LENGTH = 25;  // in questions, when the screen is wide enough

// A bar grows with the wrong answers, and starts again in the next colour at each sixteenth.
constexpr int ERRORS_PER_COLOUR = 16;
// 95 is 5 * 16 + 15, so the longest list of errors gives a bar of 15 * 4 = 60 pixels in the sixth
// colour.
constexpr int MOST_ERRORS_DRAWN = 95;
constexpr int BAR_PIXELS_PER_ERROR = 4;
constexpr int BAR_DEPTH = 3;

constexpr int PRINTED_LINE_LENGTH = 65;  // a line ends with the entry that passes it

Missed sort_questions_by_errors(std::span<const Question> questions) {
    Missed missed;
    for (const Question& question : questions) {
        if (question.record.wrong_answers > 0) missed.push_back(question.record);
    }
    // Stable, so questions with equal errors keep the order of the exercise.
    std::ranges::stable_sort(missed, std::greater{}, &QuestionRecord::wrong_answers);
    return missed;
}

// Sets the same ratio for width and height, 195 giving 195/100. Text measured before this call has
// another size.
void select_text_size(int percent) {
    set_text_style_checked(Font::small, gfx::USER_SIZE);
    gfx::set_user_char_size({percent, 100, percent, 100});
}

int widest_review_text(const Missed& missed) {
    int widest = 0;
    for (const QuestionRecord& question : missed) {
        widest = std::max(widest, gfx::text_width(as_written(question.text)));
    }
    return widest;
}

// The list in columns of equal length, each with its own bars.
struct SheetLayout {
    int columns;
    int rows;
    int column_width;
    int height;

    int width() const { return columns * column_width; }
};

// 26 questions at 25 to a column give (26 + 24) / 25 = 2 columns, and 25 give 1.
int divide_rounding_up(int dividend, int divisor) {
    return (dividend + divisor - 1) / divisor;
}

// At the selected text size.
SheetLayout lay_out_sheet(const Missed& missed, int most_columns) {
    // `most_columns` must be at least 1 for the clamp; `show_exercise_review` ensures it by
    // leaving early on an empty list.
    const int width = std::max(widest_review_text(missed) + ROOM_BESIDE_TEXT, NARROWEST_SHEET);
    const int columns = std::clamp(WIDEST_SHEET / width, 1, most_columns);
    const int rows = divide_rounding_up(static_cast<int>(missed.size()), columns);
    return {columns, rows, width, rows * gfx::text_height() + ROOM_FOR_BUTTONS};
}

// Selects the largest text at which the list fits a small sheet; rather than become illegible, a
// long list spreads over the screen.
SheetLayout fit_review_text_size(const Missed& missed) {
    // One column first, from 195 percent down to 100 in steps of 5. The area limit also turns down
    // a sheet that would fit the height but cover too much of the screen.
    for (int size = LARGEST_SIZE; size >= SMALLEST_LEGIBLE_SIZE; size -= SIZE_STEP) {
        select_text_size(size);
        const SheetLayout sheet = lay_out_sheet(missed, 1);
        if (sheet.height < SCREEN_HEIGHT && sheet.width() * sheet.height <= MAX_SHEET_AREA)
            return sheet;
    }
    const int columns = divide_rounding_up(static_cast<int>(missed.size()), USUAL_COLUMN_LENGTH);
    // The area limit no longer applies, only the height. The test for `SIZE_STEP` ends the search
    // at 5 percent at the latest, so the size never reaches 0.
    for (int size = LARGEST_SIZE_IN_COLUMNS;; size -= SIZE_STEP) {
        select_text_size(size);
        const SheetLayout sheet = lay_out_sheet(missed, columns);
        if (sheet.height < SCREEN_HEIGHT || size == SIZE_STEP) return sheet;
    }
}

void draw_error_bar(Point corner, int wrong_answers) {
    // 20 errors give a remainder of 4, so 16 pixels, in the colour after light green.
    const int errors = std::min(wrong_answers, MOST_ERRORS_DRAWN);
    const int length = errors % ERRORS_PER_COLOUR * BAR_PIXELS_PER_ERROR;
    gfx::set_colour(Colour::black);
    gfx::set_fill(colour_at(index_of(Colour::light_green) + errors / ERRORS_PER_COLOUR));
    gfx::bar_3d({corner.x, corner.y, corner.x + length, corner.y + gfx::text_height() / 3},
                BAR_DEPTH, true);
}

// Each text ends where the column of bars begins.
void draw_column(std::span<const QuestionRecord> missed, PixelRect bar_column) {
    draw_inset_box(bar_column, OUTLINED_BOX);
    int y = bar_column.top;
    for (const QuestionRecord& question : missed) {
        // Advancing first leaves one line of space above the first entry.
        y += gfx::text_height();
        const Text text = as_written(question.text);
        draw_text_at({bar_column.left - 2 - gfx::text_width(text), y + 4}, Colour::white, text);
        draw_error_bar({bar_column.left + 8, y}, question.wrong_answers);
    }
}

void draw_list(std::span<const QuestionRecord> missed, const SheetLayout& sheet,
               PixelRect last_bar_column) {
    const MouseHidden hidden;
    // Goes from the leftmost column to the rightmost, whose place is given. With three columns 200
    // pixels wide the shifts are -400, -200 and 0.
    for (int columns_after = sheet.columns - 1; columns_after >= 0; --columns_after) {
        // The last columns may run short: 7 questions in 3 columns make 3, 3 and 1, while 4 make
        // 2, 2 and 0, where just the empty box is drawn.
        const std::size_t count = std::min<std::size_t>(sheet.rows, missed.size());
        draw_column(missed.first(count),
                    offset_rect(last_bar_column, -columns_after * sheet.column_width, 0));
        missed = missed.subspan(count);
    }
}

ButtonBar draw_buttons(CellRect cells, int top) {
    const PixelRect box = cell_rect_to_pixels(cells);
    const int half_interior = (cells.columns() - 2) * CELL_WIDTH / 2;
    const PixelRect print{box.left + 15, top, box.left + half_interior + 3, box.bottom - 12};
    const PixelRect next{print.right + 10, top, box.right - 15, print.bottom};
    draw_raised_box(print, OUTLINED_BOX);
    draw_raised_box(next, OUTLINED_BOX);

    ButtonBar bar{{inflate_rect(print, -2, -2), "IMPRIME"}, {inflate_rect(next, -2, -2), "SUITE"}};
    // The captions need their own size, since the list's may be anything from 5 to 195 percent.
    select_text_size(CAPTION_SIZE);
    draw_button_bar(bar);
    return bar;
}

std::vector<std::string> printed_lines(const Missed& missed) {
    // The date takes the first line, and the empty string after it receives the first entries.
    std::vector<std::string> lines{format_today_french().to_utf8(), {}};
    int length = 0;
    for (const QuestionRecord& question : missed) {
        const Text entry = question.text + " (" + format_number(question.wrong_answers) + "), ";
        lines.back() += as_printed(entry);
        length += entry.length();
        // Checked after adding, so entries of 20 characters break after the fourth, at 80. An
        // entry is never split between lines.
        if (length > PRINTED_LINE_LENGTH) {
            lines.emplace_back();
            length = 0;
        }
    }
    return lines;
}

// With one message when nothing could be printed: the printer's own, or the refused job's.
void print_missed_questions(const Missed& missed) {
    show_help_line("Mode IMPRESSION");
    set_mouse_shape(PointerShape::hourglass);
    const bool ready = check_printer();
    // Nothing is sent to a printer that failed the check.
    const bool printed = ready && print_lines(printed_lines(missed));
    set_mouse_shape(PointerShape::arrow);
    if (ready && !printed) message_box("L'imprimante ne fonctionne pas !");
}

}  // namespace

void show_exercise_review(std::span<const Question> questions) {
    const Missed missed = sort_questions_by_errors(questions);
    if (missed.empty()) return;

    const SheetLayout sheet = fit_review_text_size(missed);
    const CellRect cells = centre_cell_box(sheet.width() / CELL_WIDTH, sheet.height / CELL_HEIGHT);
    const SeparateBackground own_background;
    const OpenWindow window(cells, Colour::light_grey, Colour::white);
    const PixelRect box = cell_rect_to_pixels(cells);
    const PixelRect bar_column{box.right - 80, box.top + 10, box.right - 10, box.bottom - 40};
    draw_list(missed, sheet, bar_column);
    // The buttons start 32 pixels above the bottom of the box and end 12 above it.
    run_button_bar(draw_buttons(cells, bar_column.bottom + 8),
                   [&] { print_missed_questions(missed); });
}

}  // namespace brindolet::vask
