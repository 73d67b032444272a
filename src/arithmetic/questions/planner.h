// Draws the questions of an exercise from the teacher's levels. The draw is balanced: every allowed
// value, and every pair of terms, comes once before any comes again.
#pragma once

#include <optional>
#include <vector>

#include "arithmetic/questions/question.h"
#include "arithmetic/settings.h"
#include "toolkit/random.h"

namespace brindolet::vask {

// Planned but never asked: the last expressions take numbers from them.
constexpr int SPARE_QUESTIONS = 5;

// Plans `count` questions and the spare ones, without their texts. With no operation ticked, they
// are multiplications.
std::vector<QuestionRecord> generate_questions(const Choices& levels, int count, Random& random);

// Plans and builds until all `count` questions are acceptable. Empty when the levels do not seem to
// allow that, as when the only divisor is 0.
std::optional<std::vector<Question>> draw_questions(const Choices& levels, int count,
                                                    bool positive_answers, Random& random);

}  // namespace brindolet::vask
