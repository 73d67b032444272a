// Whether an answer is right.
#pragma once

#include "arithmetic/questions/question.h"

namespace brindolet::vask {

// Right is whatever makes the question true, however it is written ("3,50" for "3,5"): the expected
// answer, or another term or operation sign. A division is true when it is exact, or when it
// divides two whole numbers into a whole quotient and drops a remainder smaller than the divisor:
// 26/4 is 6, and also 6,5, and more than 6; 6,1/5,1 is not 1, and 0,66/0,34 is not 1.
bool is_right_answer(const Question& question, const Text& typed);

}  // namespace brindolet::vask
