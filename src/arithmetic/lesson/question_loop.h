// Asks the questions of an exercise on screen, against the clock and the fuse.
#pragma once

#include "arithmetic/lesson/exercise_session.h"
#include "frame/exercise.h"

namespace brindolet::vask {

struct LoopOutcome {
    QuestionTally tally;
    int seconds = 0;  // up to the last answer
    bool abandoned = false;
};

// Runs until the session is finished or the pupil gives up.
LoopOutcome run_question_loop(ExerciseSession& session);

// Keeps the clock and the fuse going while an answer is awaited. False when the fuse has burnt out.
bool poll_exercise_timer();

}  // namespace brindolet::vask
