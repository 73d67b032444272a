/*
 * Turns a question into a worked solution of three parts: the question in colours, a method that
 * explains the answer, and a closing line for comparisons. An expression is evaluated step by
 * step, and its steps are the method. A question of one of the four operations becomes Terms, and
 * choose_method tries the methods from the most pictorial to the most general, taking the first
 * that accepts the numbers. The result holds no screen positions; those are left to the window.
 */
#include "arithmetic/solution/solution.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

#include "arithmetic/levels.h"
#include "arithmetic/questions/decimal.h"
#include "arithmetic/questions/evaluator.h"
#include "arithmetic/questions/question.h"
#include "arithmetic/solution/line.h"
#include "arithmetic/solution/shortcuts.h"
#include "arithmetic/solution/terms.h"
#include "arithmetic/solution/written_methods.h"
#include "platform/colour.h"
#include "platform/text.h"

namespace brindolet::vask {
namespace {

// A picture holds ten rows of ten blocks.
constexpr int BLOCKS_PER_SIDE = 10;
constexpr int MOST_BLOCKS = BLOCKS_PER_SIDE * BLOCKS_PER_SIDE;

// The colour in force moves on as signs go by. In the addition "12+7=19" the 12 gets the first
// term's colour, the 7 the second's and the 19 the result's. The numbers of an expression keep the
// first colour up to the relation sign.
Line question_line(const QuestionRecord& record) {
    Line line;
    Colour colour = FIRST_TERM_COLOUR;
    for (const char character : record.text) {
        const auto is_among = [character](std::string_view signs) {
            return signs.find(character) != std::string_view::npos;
        };
        // A minus on the right-hand side belongs to its number.
        const bool is_sign = colour != RESULT_COLOUR && is_among("+-*/<=>");
        line.push_back({as_written(character), is_sign ? SIGN_COLOUR : colour});

        if (is_among("<=>")) {
            colour = RESULT_COLOUR;
        } else if (is_sign && record.operation != Operation::expression) {
            colour = SECOND_TERM_COLOUR;
        }
    }
    return line;
}

Line comparison_line(const Question& question, Decimal left_side) {
    // Empty also tells the window that it needs no room for this line.
    if (question.record.kind != QuestionKind::comparison) return {};
    return {interim(left_side),
            sign(question.answer.answer_text),
            {question.after_blank(), RESULT_COLOUR}};
}

// --- Expressions ---

Line step_line(const EvaluationStep& step) {
    Line line{blue(step.operands.front())};
    // There is one operand more than there are signs, so sign i stands before operand i + 1.
    for (int i = 0; i < step.signs.length(); ++i) {
        const Decimal operand = step.operands[static_cast<std::size_t>(i) + 1];
        line.push_back(sign(as_written(step.signs[i])));
        // Two signs never stand side by side.
        append(line, operand < 0 ? Line{sign("("), blue(operand), sign(")")} : Line{blue(operand)});
    }
    append(line, {sign("="), step.is_final_sum ? result(step.result) : interim(step.result)});
    return line;
}

ExpressionSteps expression_steps(const Evaluation& evaluation) {
    ExpressionSteps steps;
    for (const EvaluationStep& step : evaluation.steps) steps.lines.push_back(step_line(step));
    return steps;
}

// --- The four operations ---

bool is_few(int number) {
    return number <= BLOCKS_PER_SIDE;
}

// True for 20, 30 and so on to 90: 10 already counts as few, and 100 is left out.
bool is_some_tens(int number) {
    return !is_few(number) && number % 10 == 0 && number < MOST_BLOCKS;
}

CountingBlocks block_rectangle(BlockKind kind, int columns, int rows) {
    return {
        .kind = kind, .count = columns * rows, .row_length = columns, .first_term_count = columns};
}

// Small whole numbers are shown as blocks, and a product of whole tens is regrouped at once.
std::optional<SolutionMethod> method_for_easy_numbers(const Terms& terms) {
    const std::optional<std::int64_t> first = terms.first.value().whole_number();
    const std::optional<std::int64_t> second = terms.second.value().whole_number();
    // Fractions and large values leave here, before the narrowing to int.
    if (!first || !second || *first > MOST_BLOCKS || *second > MOST_BLOCKS) return std::nullopt;
    const auto a = static_cast<int>(*first);
    const auto b = static_cast<int>(*second);

    if (terms.is_additive()) {
        // Each term may fit and their sum not: 60 + 50 needs 110 blocks. For a subtraction the sum
        // is the minuend, so 45 - 20 shows 25 and 20 blocks.
        if (a + b > MOST_BLOCKS) return std::nullopt;
        return CountingBlocks{
            .is_sum = true, .count = a + b, .row_length = BLOCKS_PER_SIDE, .first_term_count = a};
    }
    if (is_few(a) && is_few(b)) return block_rectangle(BlockKind::unit, a, b);
    // 4 x 30 becomes 4 columns of 3 bars, each bar standing for ten.
    if (is_few(a) && is_some_tens(b)) return block_rectangle(BlockKind::tens_bar, a, b / 10);
    if (is_some_tens(a) && is_few(b)) return block_rectangle(BlockKind::tens_bar, a / 10, b);
    if (is_some_tens(a) && is_some_tens(b)) return regroup(terms);
    return std::nullopt;
}

SolutionMethod choose_method(const Terms& terms) {
    if (auto method = method_for_easy_numbers(terms)) return std::move(*method);
    if (auto shortcut = find_shortcut(terms)) return std::move(*shortcut);
    if (terms.is_additive()) {
        return ColumnLayout{terms.operation, terms.left_operand(), terms.second.value(),
                            terms.outcome()};
    }
    // No table exists when neither term splits, as in 0,3 x 40, and regrouping takes those.
    if (auto table = partial_products(terms)) return std::move(*table);
    return regroup(terms);
}

}  // namespace

WorkedSolution work_out_solution(const Question& question) {
    const QuestionRecord& record = question.record;
    if (record.operation == Operation::expression) {
        const Evaluation evaluation = evaluate_expression(record.text);
        return {question_line(record), expression_steps(evaluation),
                comparison_line(question, evaluation.value.value_or(0))};
    }
    const Terms terms = terms_of(record);
    return {question_line(record), choose_method(terms),
            comparison_line(question, terms.outcome())};
}

}  // namespace brindolet::vask
