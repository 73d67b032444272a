// The window that explains a missed question.
#pragma once

#include "arithmetic/questions/question.h"

namespace brindolet::vask {

// Waits for a key or a click, then leaves the screen and the stroked font as it found them.
void show_worked_solution(const Question& question);

}  // namespace brindolet::vask
