// The mark out of 20 and what is said of it.
#pragma once

#include "platform/text.h"
#include "toolkit/random.h"

namespace brindolet {

constexpr int LONGEST_DURATION = 5999;  // seconds: 99:59

// The share of the tries that were not wasted, out of 20 and cut to a tenth, plus less than a tenth
// for speed: of two equal marks the faster ranks first, and no mark is lifted to the next one.
float compute_mark(int errors, int tries_allowed, int seconds);
// The mark that the pupil is shown.
int whole_mark(float mark);
Text pick_mark_comment(int mark, Random& random);

}  // namespace brindolet
