/*
 * Puts the questions of a session to the pupil, one try at a time, until the session finishes or
 * the pupil gives up. For each try, `run_question_loop` gets an entry from `read_answer` and
 * passes it to `check_answer`, which records it in the session and lets the verdict choose between
 * praise, another try and the correct answer. The event that closes a rebuke travels back through
 * `next_input` and opens the next answer line. During the editing, `poll_exercise_timer` drives
 * the clock hands and the fuse through `answer_awaited` and `burning_fuse`, which `read_answer`
 * sets and clears.
 */
#include "arithmetic/lesson/question_loop.h"

#include <array>
#include <optional>
#include <utility>

#include "arithmetic/keypad/answer_display.h"
#include "arithmetic/keypad/answer_line.h"
#include "arithmetic/lesson/fuse.h"
#include "arithmetic/lesson/judge.h"
#include "arithmetic/lesson/kept_pictures.h"
#include "arithmetic/notebook.h"
#include "arithmetic/screen_layout.h"
#include "arithmetic/settings.h"
#include "arithmetic/solution/solution_window.h"
#include "desk/desk.h"
#include "frame/exercise_clock.h"
#include "toolkit/events.h"
#include "toolkit/help_line.h"
#include "toolkit/mouse.h"
#include "toolkit/port.h"
#include "toolkit/sounds.h"

namespace brindolet::vask {
namespace {

// By `QuestionKind`.
constexpr std::array ANSWER_PROMPTS{" Tapez le terme manquant :", " Tapez le résultat :",
                                    " Tapez <, =, > :", " Tapez le signe de l'opération :"};
constexpr int HERTZ_PER_TRY = 20;
// How long praise stays when the desk does not wait for a key.
constexpr Milliseconds PRAISE_GLIMPSE{300};

enum class Next { go_on, give_up };

// What `poll_exercise_timer` keeps going.
bool answer_awaited = false;
// Empty while no answer is awaited, and also during the wait when `FUSE_LENGTH` is 0; the poll
// then returns true.
std::optional<Fuse> burning_fuse;

Entry read_answer(const ExerciseSession& session, const Event& first_input) {
    const DeskParameters& parameters = desk().parameters;
    const Question& question = session.question();
    reset_port_defaults();
    set_mouse_shape(PointerShape::hand);
    show_help_line(EXERCISE_HELP);  // a message box or a menu may have taken it
    if (parameters.value(FUSE_LENGTH) > 0) {
        burning_fuse.emplace(session.fuse_units_left(), parameters.value(FUSE_SPEED));
        // The argument is 0 on the first try, 20 on the second and 40 on the third.
        click_sound(HERTZ_PER_TRY * session.try_number());
    }
    clear_question_band();
    write_prompt(session.try_number() == 0 ? ANSWER_PROMPTS[static_cast<int>(question.record.kind)]
                                           : "Essayez une autre fois :",
                 Colour::black);

    // Raised after the drawing above and lowered before the fuse goes, so a poll outside the
    // editing moves neither hands nor fuse.
    answer_awaited = true;
    Entry entry = edit_answer_line(question, parameters.is_yes(POSITIVE_ANSWERS), first_input);
    answer_awaited = false;
    burning_fuse.reset();
    return entry;
}

Next wait_for_pupil() {
    show_help_line(WAIT_HELP);
    return wait_enter_or_click().key() == Key::escape ? Next::give_up : Next::go_on;
}

Next praise() {
    write_prompt(pick_praise(program_random()), Colour::green);
    draw_kept_picture(KeptPicture::happy_face);
    if (desk().parameters.is_yes(WAIT_WHEN_RIGHT)) return wait_for_pupil();
    delay(PRAISE_GLIMPSE);
    return Next::go_on;
}

// `next_input` receives what the next try starts with.
Next blame(Event& next_input) {
    write_prompt(pick_blame(program_random()), Colour::light_red);
    draw_kept_picture(KeptPicture::sorry_face);
    show_help_line(WAIT_HELP);
    const Event ending = wait_enter_or_click();
    if (ending.key() == Key::escape) return Next::give_up;
    next_input = next_try_input(ending);
    return Next::go_on;
}

// A right answer that was typed but not confirmed in time gets its own remark, so the line is
// judged here although `attempt_of` counts it as too late.
Text timeout_remark(const Question& question, const Text& typed) {
    if (typed.empty()) return "Réfléchissez plus vite !";
    return is_right_answer(question, typed) ? "Validez votre réponse !" : "Travaillez plus vite !";
}

Next show_correct_answer(const Question& question, const Entry& entry) {
    if (entry.end == EntryEnd::timed_out) {
        write_prompt(timeout_remark(question, entry.line), Colour::red);
    } else {
        write_prompt("Il fallait taper :", Colour::blue);
    }
    write_on_question_line(question.record.text, Colour::red);
    if (!desk().parameters.is_yes(parameter::COMMENTS)) return wait_for_pupil();
    show_help_line(WAIT_HELP);
    show_worked_solution(question);
    return Next::go_on;
}

Attempt attempt_of(const Question& question, const Entry& entry) {
    if (entry.end == EntryEnd::timed_out) return Attempt::too_late;
    return is_right_answer(question, entry.line) ? Attempt::right : Attempt::wrong;
}

Next check_answer(ExerciseSession& session, const Entry& entry, QuestionTally& tally,
                  Event& next_input) {
    seed_random_from_clock();
    show_asked_count(tally.asked);
    // The question and the error count are fetched before `record_attempt`, the call that moves
    // the session on.
    const Question& question = session.question();
    const Attempt attempt = attempt_of(question, entry);
    const int errors = session.errors_of(attempt);
    const Verdict verdict = session.record_attempt(attempt);

    // Right after a wrong try earns praise but no count: the earlier try has already been counted
    // as wrong.
    if (verdict == Verdict::right_at_once) count_right_answer(tally);
    if (verdict == Verdict::right_at_once || verdict == Verdict::right_in_the_end) return praise();
    count_wrong_answer(tally, errors);
    if (verdict == Verdict::missed) return show_correct_answer(question, entry);
    return blame(next_input);
}

}  // namespace

LoopOutcome run_question_loop(ExerciseSession& session) {
    start_counters_and_clock();
    LoopOutcome outcome;
    Event next_input;
    while (!session.finished() && !outcome.abandoned) {
        // Retries do not count as asked, whereas a question abandoned on its first try does.
        if (session.try_number() == 0) ++outcome.tally.asked;
        // The exchange empties `next_input`, so the event from one rebuke cannot start two
        // answers.
        const Entry entry = read_answer(session, std::exchange(next_input, {}));
        // Read before the feedback, so the time spent on the last remark stays out of the result.
        outcome.seconds = elapsed_clock_seconds();
        // An abandoned entry short-circuits the check, so it is neither recorded nor tallied.
        const bool gives_up =
            entry.end == EntryEnd::abandoned ||
            check_answer(session, entry, outcome.tally, next_input) == Next::give_up;
        // After the last answer there is nothing left to give up, and the mark has been earned.
        outcome.abandoned = gives_up && !session.finished();
        fill_rect_solid(LAYOUT.face_area, Colour::white);
    }
    reset_fuse();
    show_help_line("");
    set_mouse_shape(PointerShape::arrow);
    return outcome;
}

bool poll_exercise_timer() {
    if (!answer_awaited) return true;
    update_clock_hands();
    return !burning_fuse || burning_fuse->fuse_timer_step();
}

}  // namespace brindolet::vask
