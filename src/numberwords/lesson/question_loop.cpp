#include "numberwords/lesson/question_loop.h"

#include <algorithm>
#include <utility>

#include "desk/desk.h"
#include "frame/exercise_clock.h"
#include "frame/mark.h"
#include "numberwords/lesson/number_draw.h"
#include "numberwords/screens/exercise_screen.h"
#include "toolkit/events.h"
#include "toolkit/formats.h"
#include "toolkit/help_line.h"
#include "toolkit/mouse.h"
#include "toolkit/sounds.h"
#include "toolkit/windows.h"

namespace brindolet::tolba {
namespace {

constexpr int TRY_CLICK_HERTZ = 20;  // for each try gone by

// Lets a pupil who is cut short stop typing: the next key would send the right answer away unread.
constexpr Milliseconds TIMEOUT_PAUSE{1000};

enum class TryEnd { settled, try_again, abandoned };

int setting(ParameterId id) {
    return desk().parameters.value(id);
}

DrawSettings draw_settings() {
    return {.levels = choices().level_flags(),
            .zeros = {setting(MIN_ZEROS), setting(MAX_ZEROS)},
            .tens = {setting(MIN_TENS), setting(MAX_TENS)}};
}

LinkRules link_rules() {
    return {.count_et = desk().parameters.is_yes(COUNT_ET),
            .count_hyphens = desk().parameters.is_yes(COUNT_HYPHENS)};
}

// `next_input` receives what the next try starts with.
TryEnd check_answer(const Try& current, const Answer& answer, QuestionTally& tally,
                    Event& next_input) {
    const ExerciseScreen& screen = exercise_screen();
    const Verdict verdict = judge_answer(answer, current.number, link_rules());
    show_asked_count(tally.asked);
    if (verdict.right) {
        screen.show_right_answer(answer, pick_praise(program_random()));
        if (current.index == 0) count_right_answer(tally);
        wait_enter_or_click();
        return TryEnd::settled;
    }
    beep();
    screen.show_wrong_answer(current, answer, verdict);
    const int insistence = tries_for_each_question();
    count_wrong_answer(tally,
                       answer.timed_out ? errors_when_time_runs_out(insistence, current.index) : 1);
    if (answer.timed_out) delay(TIMEOUT_PAUSE);
    if (answer.timed_out || current.index + 1 >= insistence) {
        screen.show_correct_answer(current, answer);
        return TryEnd::settled;
    }
    next_input = next_try_input(screen.ask_again(current, answer, verdict));
    return TryEnd::try_again;
}

// Starts with `input`, and leaves in it what the next try starts with.
TryEnd run_try(const Try& current, QuestionTally& tally, Event& input) {
    select_answer_font();
    set_mouse_shape(PointerShape::hand);
    show_help_line(EXERCISE_HELP);  // a message box or a menu may have taken it
    exercise_screen().show_question(current);
    click_sound(TRY_CLICK_HERTZ * current.index);
    // Each try has the whole time limit, and the clock shows how much of it has gone.
    start_exercise_clock();
    const std::optional<Answer> answer =
        exercise_screen().read_answer(EntryMode::timed, std::exchange(input, {}));
    return answer ? check_answer(current, *answer, tally, input) : TryEnd::abandoned;
}

ExerciseOutcome run_question_loop() {
    const int questions = setting(parameter::QUESTION_COUNT);
    const Milliseconds start = lesson_time();
    start_counters_and_clock();
    seed_random_from_clock();
    QuestionTally tally;
    std::int64_t number = 0;
    TryEnd end = TryEnd::settled;
    while (end == TryEnd::settled && tally.asked < questions) {
        ++tally.asked;
        number = draw_next_number(draw_settings(), number, program_random());
        end = TryEnd::try_again;
        Event input;
        for (int index = 0; end == TryEnd::try_again; ++index)
            end = run_try({number, index}, tally, input);
    }
    return {.errors = tally.errors,
            .tries_allowed = questions * tries_for_each_question(),
            .seconds = seconds_since(start),
            .abandoned = end == TryEnd::abandoned,
            .category = static_cast<int>(choices().exercise_type)};
}

void show_mark(const ExerciseOutcome& outcome) {
    const int mark = record_mark(outcome);
    set_mouse_shape(PointerShape::arrow);
    show_help_line(WAIT_HELP);
    crackle();
    if (outcome.abandoned) {
        exercise_screen().show_unfinished();
    } else {
        exercise_screen().show_mark(format_number(mark) + " sur 20",
                                    pick_mark_comment(mark, program_random()));
    }
    // The results window comes next, and would cover it.
    wait_enter_or_click();
    show_help_line("");
}

}  // namespace

bool check_level_chosen() {
    if (std::ranges::count(choices().level_flags(), true) > 0) return true;
    message_box("Choisissez au moins un niveau dans le menu 'Niveau' !");
    return false;
}

ExerciseEnd run_one_exercise() {
    if (setting(parameter::QUESTION_COUNT) == 0) {
        message_box("Paramètre 'Nombre de questions' nul !");
        return ExerciseEnd::not_started;
    }
    const ExerciseOutcome outcome = run_question_loop();
    show_mark(outcome);
    rank_and_show_result();
    // The next pupil starts on clean pages: neither this mark nor the last answer stays in view.
    exercise_screen().clear_work_areas();
    return outcome.abandoned ? ExerciseEnd::abandoned : ExerciseEnd::completed;
}

}  // namespace brindolet::tolba
