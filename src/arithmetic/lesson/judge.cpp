#include "arithmetic/lesson/judge.h"

#include "arithmetic/questions/evaluator.h"

namespace brindolet::vask {
namespace {

bool is_true_equation(const Text& equation) {
    const int equals = static_cast<int>(equation.bytes().find('='));
    const std::optional<Decimal> right_side = Decimal::parse(equation.from(equals + 1));
    if (!right_side) return false;
    // A whole quotient may leave a remainder; one with decimals leaves none.
    const EvaluationMode mode{.exact_division = !right_side->is_whole()};
    return evaluate_expression(equation, mode).value == right_side;
}

}  // namespace

bool is_right_answer(const Question& question, const Text& typed) {
    if (typed == question.answer.answer_text) return true;
    if (typed.empty() || question.record.kind == QuestionKind::comparison) return false;
    if (question.record.kind == QuestionKind::result) {
        return Decimal::parse(typed) == Decimal::parse(question.answer.answer_text);
    }
    return is_true_equation(question.before_blank() + typed + question.after_blank());
}

}  // namespace brindolet::vask
