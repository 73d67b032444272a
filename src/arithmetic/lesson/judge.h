// Whether an answer is right.
#pragma once

#include "arithmetic/questions/question.h"

namespace brindolet::vask {

// The expected answer is right however it is written ("3,50" for "3,5"), and so is any other term
// or operation sign that makes the equation true.
bool is_right_answer(const Question& question, const Text& typed);

}  // namespace brindolet::vask
