// "Lettres en chiffres": words on the blackboard, digits on the calculator, messages on the
// notepad.

#include <algorithm>

#include "frame/exercise.h"
#include "numberwords/entry/digit_display.h"
#include "numberwords/entry/digit_keypad.h"
#include "numberwords/entry/word_display.h"
#include "numberwords/screen_layout.h"
#include "numberwords/screens/exercise_screen.h"
#include "numberwords/words/reading.h"
#include "numberwords/words/spelling.h"
#include "toolkit/events.h"
#include "toolkit/formats.h"
#include "toolkit/port.h"

namespace brindolet::tolba {
namespace {

constexpr Page BOARD{BOARD_TEXT, 10};
constexpr int HEADING_LINE = 2;
constexpr int TRANSLATION_LINE = 3;
// In characters. Such a question may reach the heading's line, so the board adds no remark to it.
constexpr int LONG_QUESTION = 100;

constexpr Page NOTEPAD{NOTEPAD_TEXT, 10};
constexpr int VERDICT_LINE = 3;
// The line after this one is used as well, for the right number.
constexpr int ADVICE_LINE = 5;

// The date stands just above the page, in a strip that NOTEPAD_TEXT does not include.
constexpr Point DATE_ORIGIN{NOTEPAD_TEXT.left + 5, NOTEPAD_TEXT.top - 1};
constexpr int DATE_HEIGHT = 18;

void clear_board() {
    fill_rect_solid(BOARD_TEXT, Colour::black);
}

void write_date() {
    const Text date = format_today_french();
    // A date too wide for the page is moved left until its end meets the right edge. The width is
    // measured in the current font, so the font must be selected beforehand.
    const int x = std::min(DATE_ORIGIN.x, NOTEPAD_TEXT.right - gfx::text_width(date));
    draw_text_at({x, DATE_ORIGIN.y}, Colour::black, date);
}

// The tails of the date hang into the page, so the two are wiped and written together.
void start_notepad_page() {
    PixelRect page = NOTEPAD_TEXT;
    // Extends the wiped area to 19 pixels above NOTEPAD_TEXT: one for the date's origin and 18 for
    // its height.
    page.top = DATE_ORIGIN.y - DATE_HEIGHT;
    fill_rect_solid(page, Colour::white);
    write_date();
}

void clear_work_areas() {
    clear_board();
    start_notepad_page();
    draw_digit_classes(DisplayState::plain, {});
}

// From the second try on, the class words are a hint.
WordColours colours_of(const Try& current) {
    return current.index == 0 ? WordColours::plain : WordColours::classes_apart;
}

// Each try starts from empty areas, so the verdict and translation of the try before disappear
// here.
void show_number_in_words(const Try& current) {
    clear_work_areas();
    draw_number_words(current.number, BOARD_TEXT, 0, colours_of(current));
    NOTEPAD.write(2, Colour::blue,
                  current.index == 0 ? "Ecrivez en chiffres le nombre écrit au tableau."
                                     : "Ecrivez un autre nombre.");
}

// Starts a new page, which removes the instruction, and leaves the lines from VERDICT_LINE down
// free for what follows.
void show_typed_prompt(const Text& digits) {
    start_notepad_page();
    // With no digits there is nothing to group in classes, and the page holds just this request.
    if (digits.empty()) {
        NOTEPAD.write(1, Colour::light_red, "Tapez un nombre.");
        return;
    }
    NOTEPAD.write(1, Colour::blue, "Vous avez tapé : ");
    NOTEPAD.write_unbroken(2, Colour::blue, format_digit_classes(digits));
}

std::optional<Answer> read_digit_answer(EntryMode mode, const Event& first) {
    Answer answer;
    const EntryEnd end = run_digit_keypad_entry(mode, answer.digits, first);
    // Returns before the notepad is touched, so an abandoned entry leaves the instruction in view.
    if (end == EntryEnd::abandoned) return std::nullopt;
    // Running out of time still yields an answer: the digits held at that moment are converted and
    // shown like validated ones.
    answer.timed_out = end == EntryEnd::timed_out;
    // Can be empty, so users of the answer test value before reading it.
    answer.value = digits_to_value(answer.digits);
    show_typed_prompt(answer.digits);
    return answer;
}

void show_answer_translation(std::int64_t number, WordColours colours, bool with_heading) {
    // The translation keeps its line whether or not the heading is written.
    if (with_heading) BOARD.write(HEADING_LINE, Colour::light_grey, "Votre nombre se lit :");
    draw_number_words(number, BOARD_TEXT, TRANSLATION_LINE, colours);
}

void show_right_answer(const Answer& answer, const Text& praise) {
    draw_digit_classes(DisplayState::right, answer.digits);
    NOTEPAD.write(VERDICT_LINE, Colour::green, praise);
}

// Separates three cases: no number at all, the right number left unvalidated, and a wrong number.
Text timeout_remark(const Try& current, const Answer& answer) {
    if (!answer.value) return "Réfléchissez plus vite !";
    return answer.value == current.number ? "Validez votre réponse !" : "Travaillez plus vite !";
}

void show_wrong_answer(const Try& current, const Answer& answer, const Verdict& /*verdict*/) {
    draw_digit_classes(DisplayState::wrong, answer.digits);
    // A late answer gets a remark that fits its case; one given in time gets a phrase picked at
    // random.
    NOTEPAD.write(
        VERDICT_LINE, Colour::light_red,
        answer.timed_out ? timeout_remark(current, answer) : pick_blame(program_random()));
    // A question of 99 characters still leaves room for a heading or "Pas de réponse !"; one of
    // 100 gets neither. A translation is drawn in both cases, as long as there is a value.
    const bool is_short = number_words_text(current.number).length() < LONG_QUESTION;
    if (answer.value) {
        show_answer_translation(*answer.value, colours_of(current), is_short);
    } else if (is_short) {
        BOARD.write(TRANSLATION_LINE, Colour::light_grey, "Pas de réponse !");
    }
}

Event ask_again(const Try& current, const Answer& answer, const Verdict& /*verdict*/) {
    NOTEPAD.write(ADVICE_LINE, Colour::light_red, "Recommencez !");
    // The comparison is worked out in any case, but the pupil sees it only when comments are on.
    return wait_with_comment(compare_digits(answer.digits, current.number));
}

void show_correct_answer(const Try& current, const Answer& answer) {
    // A right number can get here when time ran out before it was validated. An empty value equals
    // no number and takes the other branch.
    if (answer.value == current.number) {
        NOTEPAD.write(ADVICE_LINE, Colour::blue, "Votre réponse était juste !");
    } else {
        NOTEPAD.write(ADVICE_LINE, Colour::blue, "Il fallait taper :");
        // Kept on one line, because wrapping could split the number between its classes.
        NOTEPAD.write_unbroken(ADVICE_LINE + 1, Colour::light_red,
                               format_digit_classes(current.number));
    }
    // Holds the right answer in view until the pupil reacts.
    wait_enter_or_click();
}

void show_mark(const Text& mark, const Text& comment) {
    start_notepad_page();
    NOTEPAD.write(2, Colour::light_red, "Votre note :");
    NOTEPAD.write_unbroken(3, Colour::light_red, mark);
    NOTEPAD.write(5, Colour::light_red, comment);
}

void show_unfinished() {
    start_notepad_page();
    NOTEPAD.write(4, Colour::light_red, "Travail inachevé !");
}

void translate_one_number(const Event& first) {
    // Only the board is emptied at first. The notepad keeps its text until the entry has ended.
    clear_board();
    write_date();
    const std::optional<Answer> answer = read_digit_answer(EntryMode::free, first);
    // Without a number there is nothing to translate. If no digits were typed, "Tapez un nombre."
    // stays on the notepad.
    if (!answer || !answer->value) return;
    // Nothing is judged here; the "right" state is used for its look alone.
    draw_digit_classes(DisplayState::right, answer->digits);
    show_answer_translation(*answer->value, WordColours::classes_apart, true);
}

}  // namespace

// The functions above are local to this file and are reached through this table. The extern
// declaration in the header gives the const object external linkage, so that include must stay.
// The initialisers must follow the order of the fields in ExerciseScreen.
const ExerciseScreen BOARD_SCREEN{
    .pictures = {BOARD_PICTURE, NOTEPAD_PICTURE, CALCULATOR_PICTURE},
    .clear_work_areas = clear_work_areas,
    .show_question = show_number_in_words,
    .read_answer = read_digit_answer,
    .show_right_answer = show_right_answer,
    .show_wrong_answer = show_wrong_answer,
    .ask_again = ask_again,
    .show_correct_answer = show_correct_answer,
    .show_mark = show_mark,
    .show_unfinished = show_unfinished,
    .translate_one_number = translate_one_number,
};

}  // namespace brindolet::tolba
