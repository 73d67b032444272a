// The frame of an exercise: the counters on the bar, praise and blame, and the ranked result.
#pragma once

#include <optional>

#include "platform/text.h"
#include "toolkit/event_queue.h"
#include "toolkit/random.h"

namespace brindolet {

constexpr const char* EXERCISE_HELP = "Ecrivez le nombre puis validez.";

enum class ExerciseEnd { not_started, completed, abandoned };

struct QuestionTally {
    int asked = 0;
    int errors = 0;            // every try lost; the bar shows 999 at most
    int first_try_rights = 0;  // at most 99
};

// The desk's "Insistance": a desk file may hold 0, which the editor never gives and which still
// allows one try.
int tries_for_each_question();

// Draws the clock face with its hands at 0, and zeroes the counters on the bar and in the working
// result.
void start_counters_and_clock();

// Each updates the bar, and the last two also the tally and the working result.
void show_asked_count(int asked);
void count_right_answer(QuestionTally& tally);
// More than one error when the time ran out with tries left: they are lost too.
void count_wrong_answer(QuestionTally& tally, int errors = 1);
// The errors of a try that the time cut short, `tries_spent` tries into the question: that try and
// every one left after it, so that letting the time run out never pays better than failing.
int errors_when_time_runs_out(int insistence, int tries_spent);

Text pick_praise(Random& random);
Text pick_blame(Random& random);
// Of the key or press that put the blame away, what the next try of the question starts with. The
// pupil may type or click that try at once, without putting the blame away first; Enter, Esc and
// Space only put it away, and give an event of type `nothing`; a shortcut gives its command.
Event next_try_input(const Event& ending);

// What an exercise leaves for its result.
struct ExerciseOutcome {
    int errors = 0;
    int tries_allowed = 0;  // questions times tries for each
    int seconds = 0;
    bool abandoned = false;
    int category = 0;               // see `ResultRecord`
    std::optional<int> fuse_level;  // of a trainer that has a fuse
};

// Completes the working result and gives the whole mark out of 20 to show.
int record_mark(const ExerciseOutcome& outcome);
// Ranks the working result into the desk, shows the list with it selected, and redraws the logo.
void rank_and_show_result();

}  // namespace brindolet
