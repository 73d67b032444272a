/*
 * Takes one exercise from the drawing of its questions to the ranking of its result. The desk's
 * parameters give the questions and the lesson rules; the session holds both while the question
 * loop runs, and is then read for the review and the mark. Setting up can fail, and does so before
 * the mouse is limited or anything is recorded.
 */
#include "arithmetic/lesson/exercise_run.h"

#include <algorithm>
#include <utility>

#include "arithmetic/keypad/answer_display.h"
#include "arithmetic/lesson/question_loop.h"
#include "arithmetic/lesson/review_sheet.h"
#include "arithmetic/notebook.h"
#include "arithmetic/questions/planner.h"
#include "arithmetic/screen_layout.h"
#include "desk/desk.h"
#include "frame/mark.h"
#include "toolkit/formats.h"
#include "toolkit/help_line.h"
#include "toolkit/mouse.h"
#include "toolkit/port.h"
#include "toolkit/sounds.h"
#include "toolkit/stroked_text.h"
#include "toolkit/windows.h"

namespace brindolet::vask {
namespace {

constexpr Point MARK_ORIGIN = LAYOUT.message_area.top_left() + Point{13, 55};
constexpr Point COMMENT_ORIGIN = LAYOUT.message_area.top_left() + Point{13, 103};
constexpr int UNFINISHED_MARGIN = 85;
constexpr int UNFINISHED_LINE = 2;

LessonRules lesson_rules(const DeskParameters& parameters) {
    return {.insistence = tries_for_each_question(),
            .learning_mode = parameters.is_yes(LEARNING_MODE),
            .repeat_interval = parameters.value(REPEAT_INTERVAL),
            .fuse_length = parameters.value(FUSE_LENGTH),
            .evolution = parameters.value(EVOLUTION)};
}

// Tells why when there are none.
std::optional<std::vector<Question>> prepare_questions(const DeskParameters& parameters) {
    // The count is tested before the draw so that each failure gets its own message: a count of
    // zero here, level choices that yield no questions below.
    const int count = parameters.value(parameter::QUESTION_COUNT);
    if (count <= 0) {
        message_box("Paramètre 'Nombre de questions' nul !");
        return std::nullopt;
    }
    auto questions =
        draw_questions(choices(), count, parameters.is_yes(POSITIVE_ANSWERS), program_random());
    if (!questions) message_box("Choisissez d'autres facteurs dans 'NIVEAUX' !");
    return questions;
}

// Keeps the pointer away from the fuse.
void limit_mouse_to_work_area() {
    set_mouse_limits({0, 0, SCREEN_RECT.right, LAYOUT.question_window.bottom});
}

void write_mark(int mark) {
    draw_text_at(MARK_ORIGIN, Colour::red, "Votre note :");
    set_draw_colour(Colour::light_red);
    draw_text_hidden_mouse(format_number(mark) + " sur 20");
    draw_text_at(COMMENT_ORIGIN, Colour::red, pick_mark_comment(mark, program_random()));
}

void show_unfinished() {
    fill_rect_solid(LAYOUT.message_area, Colour::white);
    set_draw_colour(Colour::light_red);
    draw_wrapped_text("Travail inachevé !", UNFINISHED_MARGIN, UNFINISHED_LINE,
                      LAYOUT.message_area);
}

// The port settings are reset before the script font is chosen, since the other order could undo
// the choice. The mark or the notice is drawn from within the showing of the picture, so that it
// comes on top.
void show_mark(int mark, bool abandoned) {
    crackle();
    reset_port_defaults();
    select_scaled_font(Font::script);
    show_help_line(WAIT_HELP);
    show_kept_picture(MARK_BOOK_PICTURE, [=] { abandoned ? show_unfinished() : write_mark(mark); });
    show_help_line("");
}

}  // namespace

// An abandoned exercise goes through the same review, mark and ranking as a completed one; only
// the notice shown and the value returned differ.
ExerciseEnd run_one_exercise() {
    const DeskParameters& parameters = desk().parameters;
    auto questions = prepare_questions(parameters);
    if (!questions) return ExerciseEnd::not_started;

    // Kept in a variable because the insistence is needed again for the mark, after the session
    // has been given the rules.
    const LessonRules rules = lesson_rules(parameters);
    ExerciseSession session(std::move(*questions), rules);
    // Must be paired with the release after the loop, or the pointer would stay confined during
    // the review.
    limit_mouse_to_work_area();
    const LoopOutcome outcome = run_question_loop(session);
    release_mouse_limits();

    // The last answer, which may be wrong, must not stand beside the corrected questions.
    clear_question_band();
    draw_free_expression("");
    draw_date_box();
    show_exercise_review(session.questions());

    // The tries allowed follow the questions really asked, not the number drawn: 12 asked with 3
    // tries each make 36. The mark has to be recorded first, as this call returns the value to
    // show.
    const int mark = record_mark({.errors = outcome.tally.errors,
                                  .tries_allowed = outcome.tally.asked * rules.insistence,
                                  .seconds = outcome.seconds,
                                  .abandoned = outcome.abandoned,
                                  .category = choices().level_operation,
                                  .fuse_level = session.fuse_level()});
    show_mark(mark, outcome.abandoned);
    rank_and_show_result();
    return outcome.abandoned ? ExerciseEnd::abandoned : ExerciseEnd::completed;
}

}  // namespace brindolet::vask
