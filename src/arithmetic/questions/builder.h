// Writes a planned question out, and finds its blank and its answer.
#pragma once

#include <optional>
#include <span>

#include "arithmetic/questions/question.h"
#include "toolkit/random.h"

namespace brindolet::vask {

constexpr int MAX_QUESTION_LENGTH = 30;

struct BuildRules {
    std::array<bool, 3> operators{};  // those of `ExpressionOptions`
    bool positive_answers = true;
};

// Builds the first of `slots`; an expression also takes one number from each of the next ones.
// Empty when the evaluator refuses what was drawn or the text is too long: another draw may do.
std::optional<Question> build_question(std::span<const QuestionRecord> slots,
                                       const BuildRules& rules, Random& random);

}  // namespace brindolet::vask
