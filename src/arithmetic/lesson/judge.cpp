#include "arithmetic/lesson/judge.h"

#include <algorithm>
#include <compare>
#include <cstddef>
#include <optional>

#include "arithmetic/questions/evaluator.h"

namespace brindolet::vask {
namespace {

// Rounded down, a quotient of whole numbers leaves a whole remainder smaller than its divisor: that
// is the one remainder a pupil may drop.
bool drops_only_whole_remainders(const Evaluation& rounded_down) {
    return std::ranges::all_of(rounded_down.steps, [](const EvaluationStep& step) {
        return step.signs != "/" || std::ranges::all_of(step.operands, [](const Decimal& operand) {
                   return operand.is_whole();
               });
    });
}

bool is_equal(const Text& left_side, Decimal right_side) {
    if (evaluate_expression(left_side, {.exact_division = true}).value == right_side) return true;
    const Evaluation rounded_down = evaluate_expression(left_side);
    return rounded_down.value == right_side && drops_only_whole_remainders(rounded_down);
}

// Exact also for a quotient whose digits never end, which is then the whole left side: a/b is below
// c when a is below c times b.
std::optional<std::strong_ordering> order(const Text& left_side, Decimal right_side) {
    if (const auto exact = evaluate_expression(left_side, {.exact_division = true}).value) {
        return *exact <=> right_side;
    }
    const Evaluation rounded_down = evaluate_expression(left_side);
    if (!rounded_down.value || rounded_down.steps.size() != 1) return std::nullopt;
    const EvaluationStep& quotient = rounded_down.steps.front();
    if (quotient.signs != "/" || quotient.operands[1] < 0) return std::nullopt;
    return quotient.operands[0] <=> right_side * quotient.operands[1];
}

// `equation` is the question with the pupil's answer in its blank.
bool is_true(const Text& equation) {
    const std::size_t found = equation.bytes().find_first_of("<=>");
    if (found == Text::NPOS) return false;
    const int relation = static_cast<int>(found);
    const Text left_side = equation.first(relation);
    const std::optional<Decimal> right_side = Decimal::parse(equation.from(relation + 1));
    if (!right_side) return false;
    switch (equation[relation]) {
        case '<': return order(left_side, *right_side) == std::strong_ordering::less;
        case '>': return order(left_side, *right_side) == std::strong_ordering::greater;
        default: return is_equal(left_side, *right_side);
    }
}

}  // namespace

bool is_right_answer(const Question& question, const Text& typed) {
    return !typed.empty() && is_true(question.before_blank() + typed + question.after_blank());
}

}  // namespace brindolet::vask
