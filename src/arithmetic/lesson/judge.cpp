#include "arithmetic/lesson/judge.h"

#include "arithmetic/questions/evaluator.h"

namespace brindolet::vask {
namespace {

// Of the left side; empty for a quotient whose digits never end.
std::optional<Decimal> exact_value(const Question& question) {
    return evaluate_expression(question.record.text, {.exact_division = true}).value;
}

bool is_right_result(const Question& question, const Text& typed) {
    const std::optional<Decimal> value = Decimal::parse(typed);
    return value &&
           (value == Decimal::parse(question.answer.answer_text) || value == exact_value(question));
}

bool is_equal_but_for_a_remainder(const Question& question) {
    return question.answer.answer_text == "=" &&
           exact_value(question) != Decimal::parse(question.after_blank());
}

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
    if (typed.empty()) return false;
    switch (question.record.kind) {
        case QuestionKind::result: return is_right_result(question, typed);
        case QuestionKind::comparison:
            return typed == ">" && is_equal_but_for_a_remainder(question);
        default: return is_true_equation(question.before_blank() + typed + question.after_blank());
    }
}

}  // namespace brindolet::vask
