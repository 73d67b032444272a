// Whether an answer is right.
#pragma once

#include "arithmetic/questions/question.h"

namespace brindolet::vask {

// The expected answer is right however it is written ("3,50" for "3,5"), and so is any other term
// or operation sign that makes the equation true. A division is expected to drop its remainder, but
// a pupil who keeps it is right too: 26/4 is 6, and also 6,5, and more than 6.
bool is_right_answer(const Question& question, const Text& typed);

}  // namespace brindolet::vask
