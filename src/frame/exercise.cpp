/*
 * Keeps the score of an exercise on the menu bar and turns its outcome into a ranked result. The
 * counts are capped as they are drawn, and the rights and errors are also copied into the desk's
 * working result. That record is shared state: the counters fill it during the exercise,
 * `record_mark` then adds the duration, fuse level and mark, and `rank_and_show_result` must come
 * last, as it ranks what they left there.
 */
#include "frame/exercise.h"

#include <algorithm>
#include <array>

#include "desk/desk.h"
#include "desk/desk_commands.h"
#include "frame/exercise_clock.h"
#include "frame/mark.h"
#include "frame/trainer.h"
#include "toolkit/formats.h"
#include "toolkit/menu_bar.h"
#include "toolkit/text_layer.h"

namespace brindolet {
namespace {

constexpr std::array<const char*, 10> PRAISE_MESSAGES{
    "C'est juste !",   "C'est exact !", "Bravo !",      "Félicitations !", "C'est très bien !",
    "Bonne réponse !", "C'est ça !",    "C'est bien !", "Parfait !",       "Oui !"};

constexpr std::array<const char*, 10> BLAME_MESSAGES{
    "C'est faux !",         "C'est inexact !",  "Non !",    "Vous vous trompez !", "Erreur !",
    "Vous faites erreur !", "Réponse fausse !", "Erreur !", "Réponse erronée !",   "Faux !"};

// The bar shows "rights/asked", then the errors.
constexpr int RIGHTS_COLUMN = 52;
// The rights take two cells from 52 and the slash a third, so the asked count follows at 55.
constexpr int ASKED_COLUMN = 55;
constexpr int ERRORS_COLUMN = 60;
// Caps the tally itself, whereas `MAX_COUNT` limits only what is drawn.
constexpr int MAX_RIGHTS = 99;
constexpr int MAX_COUNT = 999;

constexpr int FUSE_LEVEL_OF_ABANDONED = 99;

void write_counter(Colour colour, int column, const Text& text) {
    const TextStateGuard text_state;
    set_text_colours(Colour::blue, colour);
    put_text_at(column, MENU_TITLE_ROW, text);
}

void set_right_answers(int count) {
    desk().results.working.right_answers = count;
    write_counter(Colour::yellow, RIGHTS_COLUMN, format_number_right(count, 2) + "/");
}

// The stored count and the drawn one have separate limits. Padding to three cells lets the 0 of a
// new exercise wipe out a longer number left by the last one.
void set_wrong_answers(int count) {
    desk().results.working.wrong_answers = std::min(count, MOST_COUNTED);
    write_counter(Colour::light_red, ERRORS_COLUMN,
                  pad_with_spaces(format_number_right(std::min(count, MAX_COUNT), 2), 3));
}

}  // namespace

void start_counters_and_clock() {
    start_exercise_clock();
    set_right_answers(0);
    show_asked_count(0);
    set_wrong_answers(0);
}

int tries_for_each_question() {
    return std::max(desk().parameters.value(parameter::INSISTENCE), 1);
}

void show_asked_count(int asked) {
    write_counter(Colour::yellow, ASKED_COLUMN,
                  pad_with_spaces(format_number(std::min(asked, MAX_COUNT)), 3));
}

void count_right_answer(QuestionTally& tally) {
    tally.first_try_rights = std::min(tally.first_try_rights + 1, MAX_RIGHTS);
    set_right_answers(tally.first_try_rights);
}

void count_wrong_answer(QuestionTally& tally, int errors) {
    // The mark counts them all, however many the bar can show.
    tally.errors += errors;
    set_wrong_answers(tally.errors);
}

// An insistence of 3 with one try spent gives 2 errors; with all 3 spent the difference is 0, and
// one error still counts.
int errors_when_time_runs_out(int insistence, int tries_spent) {
    return std::max(insistence - tries_spent, 1);
}

Text pick_praise(Random& random) {
    return PRAISE_MESSAGES[random.next() % PRAISE_MESSAGES.size()];
}

Event next_try_input(const Event& ending) {
    // Space too, as it would press the key that a try starts on, or OK.
    const bool goes_on =
        ending.key() == Key::enter || ending.key() == Key::escape || ending.character() == ' ';
    const bool answers = ending.type == EventType::key || ending.type == EventType::press;
    // Given to a timed key entry, an empty event makes it drop the input that came earlier.
    if (!answers || goes_on) return {};
    // A shortcut is the command it stands for, as during the try.
    Event next = ending;
    apply_menu_shortcut(next);
    return next;
}

Text pick_blame(Random& random) {
    return BLAME_MESSAGES[random.next() % BLAME_MESSAGES.size()];
}

int record_mark(const ExerciseOutcome& outcome) {
    ResultRecord& result = desk().results.working;
    result.category = outcome.category;
    if (outcome.abandoned) {
        result.duration_text = "arrêt";
        // Tests whether there is a level, not its value: an abandoned exercise at level 0 is
        // stored as 99, and one without a fuse as 0.
        result.fuse_level = outcome.fuse_level ? FUSE_LEVEL_OF_ABANDONED : 0;
        result.mark = 0;
    } else {
        result.duration_text = format_duration(std::min(outcome.seconds, LONGEST_DURATION));
        result.fuse_level = outcome.fuse_level.value_or(0);
        // With 3 errors in 20 tries over 45 seconds this is 17.09955: the record keeps the
        // fraction for ranking, and the caller gets 17.
        result.mark = compute_mark(outcome.errors, outcome.tries_allowed, outcome.seconds);
    }
    return whole_mark(result.mark);
}

void rank_and_show_result() {
    const int place =
        insert_new_result(desk().results, desk().parameters.value(parameter::RESULTS_KEPT));
    desk().modified = true;
    update_results_menu();
    show_results(RESULTS_ON_SCREEN, false, place);
    show_picture(LOGO_PICTURE);
}

}  // namespace brindolet
