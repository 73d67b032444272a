// The sheet of missed questions that follows an exercise, on screen and on paper.
#pragma once

#include <span>

#include "arithmetic/questions/question.h"

namespace brindolet::vask {

// Lists them with the most missed first, until the pupil goes on. Shows nothing when none was
// missed.
void show_exercise_review(std::span<const Question> questions);

}  // namespace brindolet::vask
