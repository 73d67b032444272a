// "Chiffres en lettres": digits in the notebook, words on the slate, messages beside the digits.

#include "frame/trainer.h"
#include "numberwords/entry/word_display.h"
#include "numberwords/entry/word_keyboard.h"
#include "numberwords/screen_layout.h"
#include "numberwords/screens/exercise_screen.h"
#include "numberwords/words/reading.h"
#include "numberwords/words/spelling.h"
#include "toolkit/events.h"
#include "toolkit/port.h"
#include "toolkit/windows.h"

namespace brindolet::tolba {
namespace {

constexpr Page QUESTION{NOTEBOOK_TEXT, 10};
constexpr Page MESSAGE{NOTEBOOK_MESSAGE, 5};
constexpr Page MARK_LABEL{NOTEBOOK_TEXT, 50};
constexpr Page MARK_VALUE{NOTEBOOK_TEXT, 190};

// From the notebook's left edge.
constexpr int IDLE_BAR = 240;
// Further left than the idle bar. Each bar is drawn after the notebook has been wiped, since
// wiping removes it.
constexpr int ENTRY_BAR = 220;

void clear_notebook() {
    fill_rect_solid(NOTEBOOK_TEXT, Colour::white);
}

void draw_thick_vertical_bar(int offset) {
    const int x = NOTEBOOK_TEXT.left + offset;
    fill_rect_solid({x - 1, NOTEBOOK_TEXT.top, x + 1, NOTEBOOK_TEXT.bottom}, Colour::dark_grey);
}

// Wipes the whole message area first, so each call replaces the message before it, whichever line
// that was on.
void show_message(int line, Colour colour, const Text& message) {
    fill_rect_solid(NOTEBOOK_MESSAGE, Colour::white);
    MESSAGE.write(line, colour, message);
}

void clear_work_areas() {
    clear_notebook();
    // Has to follow clear_notebook, which would paint over it.
    draw_thick_vertical_bar(IDLE_BAR);
    draw_slate({});
}

// What was said of the last try stays in view during the next.
void show_number_in_digits(const Try& current) {
    if (current.index > 0) return;
    clear_notebook();
    QUESTION.write(1, Colour::black, "Ecrivez en lettres :");
    QUESTION.write_unbroken(2, Colour::blue, format_digit_classes(current.number));
}

std::optional<Answer> read_word_answer(EntryMode mode, const Event& first) {
    // Drawn at each entry, because showing a question or starting a translation has just wiped the
    // notebook.
    draw_thick_vertical_bar(ENTRY_BAR);
    draw_slate({});
    Answer answer;
    const EntryEnd end = run_word_keyboard_entry(mode, answer.words, first);
    // Leaves before the words are read, so an abandoned entry brings up no remarks.
    if (end == EntryEnd::abandoned) return std::nullopt;
    answer.timed_out = end == EntryEnd::timed_out;
    const WordsReading reading = words_to_value(answer.words);
    // Remarks come one box at a time, in free translation as well as in an exercise, and before
    // any verdict is shown.
    for (const Text& remark : reading.remarks) message_box(remark);
    // Empty when the words give no number; show_answer_translation then says so.
    answer.value = reading.value;
    return answer;
}

void show_answer_translation(const Answer& answer) {
    if (!answer.value) {
        show_message(1, Colour::red, "Traduction impossible !");
        return;
    }
    show_message(1, Colour::red, "Votre nombre s'écrit :");
    // Written directly on the page: a second show_message would wipe the heading just written.
    MESSAGE.write_unbroken(2, Colour::light_red, format_digit_classes(*answer.value));
}

void show_right_answer(const Answer& /*answer*/, const Text& praise) {
    show_message(1, Colour::green, praise);
}

void show_wrong_answer(const Try& /*current*/, const Answer& answer, const Verdict& verdict) {
    // The order sets the priority. Lateness hides a link fault, and a link fault hides the
    // translation, so the pupil reads one message at a time.
    if (answer.timed_out) {
        show_message(1, Colour::light_red, "Travail trop lent !");
    } else if (verdict.link_fault) {
        show_message(2, Colour::light_red, *verdict.link_fault);
    } else {
        show_answer_translation(answer);
    }
}

Event ask_again(const Try& current, const Answer& answer, const Verdict& verdict) {
    // A link fault gets no comparison of words, even when the desk has comments on.
    if (verdict.link_fault) return wait_enter_or_click();
    return wait_with_comment(compare_words(answer.words, current.number));
}

void show_picture_with_words(const Try& current, const Answer& /*answer*/) {
    // The words are drawn over the solution picture, which stands where the keyboard was. The
    // lambda holds `current` by reference, so it must run before this function returns.
    show_kept_picture(SOLUTION_PICTURE, [&] {
        draw_number_words(current.number, SOLUTION_TEXT, 0, WordColours::classes_apart);
    });
}

void show_mark(const Text& mark, const Text& comment) {
    // Wipes the question, the last message and the bar together, as the mark uses the full width.
    clear_notebook();
    MARK_LABEL.write(1, Colour::light_red, "Votre note :");
    MARK_VALUE.write_unbroken(1, Colour::light_red, mark);
    MARK_LABEL.write(2, Colour::light_red, comment);
}

void show_unfinished() {
    // Replaces the message only; the number asked stays in view on the left.
    show_message(1, Colour::light_red, "Travail inachevé !");
}

void translate_one_number(const Event& first) {
    // Also removes the bar, which read_word_answer then draws at its entry position.
    clear_notebook();
    QUESTION.write(1, Colour::black, "Ecrivez un nombre.");
    // After an abandoned entry the prompt stays and no translation is written.
    if (const auto answer = read_word_answer(EntryMode::free, first)) {
        show_answer_translation(*answer);
    }
}

}  // namespace

// Fills the same fields as BOARD_SCREEN, so a caller can use either table without knowing the
// exercise type.
const ExerciseScreen NOTEBOOK_SCREEN{
    .pictures = {NOTEBOOK_PICTURE, SLATE_PICTURE, KEYBOARD_PICTURE},
    .clear_work_areas = clear_work_areas,
    .show_question = show_number_in_digits,
    .read_answer = read_word_answer,
    .show_right_answer = show_right_answer,
    .show_wrong_answer = show_wrong_answer,
    .ask_again = ask_again,
    .show_correct_answer = show_picture_with_words,
    .show_mark = show_mark,
    .show_unfinished = show_unfinished,
    .translate_one_number = translate_one_number,
};

}  // namespace brindolet::tolba
