// Every solution that the levels allow, checked with fractions that owe nothing to `Decimal`.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>

#include "arithmetic/fractions.h"
#include "arithmetic/solution/examples.h"
#include "arithmetic/solution/solution.h"

namespace brindolet::vask {
namespace {

using test::text_of;

// The lines of a solution write their signs as the pupil reads them.
constexpr std::string_view AS_WRITTEN = "x:";

Fraction value_of(const Text& text) {
    return vask::value_of(text.bytes(), AS_WRITTEN);
}

// A line that ends in "..." promises the final result.
bool is_true(const Line& line, Fraction final_result) {
    const std::string text = text_of(line);
    Reader reader{text, AS_WRITTEN};
    const Fraction left = reader.sum();
    const bool has_equals = reader.take('=');
    // Here the right side is still to come, so the left one must already equal the result:
    // 67+(60-2) is 125. Otherwise both sides must agree with nothing left unread.
    if (reader.rest == "...") return left == final_result;
    return has_equals && reader.sum() == left && reader.rest.empty();
}

// The numbers of the equation `left` (sign) `b` = `outcome`.
struct Numbers {
    // For a = 3 and b = 4, the subtraction 7-4=3 has total 7, left 7 and outcome 3, while the
    // addition 3+4=7 has left 3 and outcome 7.
    Fraction a, b, total, left, outcome;
};

bool holds(const CountingBlocks& blocks, const Numbers& numbers) {
    const Fraction worth{blocks.kind == BlockKind::tens_bar ? 10 : 1};
    const Fraction white{blocks.first_term_count};
    // Blocks times their worth must give the total, in at most ten rows of at most ten. The white
    // ones may count the first term itself or its tens: 3 bars stand for 30.
    return Fraction{blocks.count} * worth == numbers.total && blocks.row_length <= 10 &&
           blocks.count <= 10 * blocks.row_length &&
           (white == numbers.a || white * worth == numbers.a);
}

bool holds(const ColumnLayout& layout, const Numbers& numbers) {
    return value_of(layout.upper.text()) == numbers.left &&
           value_of(layout.lower.text()) == numbers.b &&
           value_of(layout.outcome.text()) == numbers.outcome;
}

// The heads must add up to the two terms and each cell must be the product of its heads. If 23 x
// 14 were split into 20+3 and 10+4, the cells would be 200, 80, 30 and 12, and their sum 322.
bool holds(const PartialProducts& table, const Numbers& numbers) {
    Fraction first_term, second_term;
    for (const Piece& head : table.column_heads) second_term = second_term + value_of(head.text);
    for (const Line& row : table.rows) {
        first_term = first_term + value_of(row[0].text);
        for (int column = 1; const Piece& head : table.column_heads) {
            const Fraction product = value_of(row[0].text) * value_of(head.text);
            // Cell 0 is the row's own head, so the products start at 1; `at` throws on a row that
            // is too short.
            if (value_of(row.at(column++).text) != product) return false;
        }
    }
    return first_term == numbers.a && second_term == numbers.b &&
           is_true(table.sum, numbers.total) && value_of(table.sum.back().text) == numbers.total;
}

// Takes the methods that have no overload of their own above, since a plain function wins over a
// template. They need at least one line, and the last piece of the last line must be the outcome.
bool holds(const auto& method, const Numbers& numbers) {
    for (const Line& line : method.lines) {
        if (!is_true(line, numbers.outcome)) return false;
    }
    return value_of(method.lines.back().back().text) == numbers.outcome;
}

bool is_explained_truly(const Question& question) {
    const QuestionRecord& record = question.record;
    const Fraction a = scaled_fraction(record.term1, record.scale1);
    const Fraction b = scaled_fraction(record.term2, record.scale2);

    Numbers numbers;
    // Subtraction and division are built backwards from a and b, so that a is their outcome: a+b-b
    // and a*b:b.
    switch (record.operation) {
        case Operation::addition: numbers = {a, b, a + b, a, a + b}; break;
        case Operation::subtraction: numbers = {a, b, a + b, a + b, a}; break;
        case Operation::multiplication: numbers = {a, b, a * b, a, a * b}; break;
        default: numbers = {a, b, a * b, a * b, a}; break;
    }
    const WorkedSolution solution = work_out_solution(question);
    // Whatever the method, the comparison must open with the outcome.
    return value_of(solution.comparison.at(0).text) == numbers.outcome &&
           std::visit([&](const auto& method) { return holds(method, numbers); }, solution.method);
}

class SolutionSweep : public testing::TestWithParam<Operation> {};

TEST_P(SolutionSweep, EveryLineIsTrueAndLeadsToTheQuestionsNumbers) {
    constexpr std::array SCALES{ScaleIndex::hundredths, ScaleIndex::tenths, ScaleIndex::units,
                                ScaleIndex::tens};
    for (const ScaleIndex scale1 : SCALES) {
        for (const ScaleIndex scale2 : SCALES) {
            // Terms start at 1, which keeps zero out of the divisors. Each pair of terms is tried
            // under all 16 pairs of scales.
            for (int term1 = 1; term1 < GRID_SIZE; ++term1) {
                for (int term2 = 1; term2 < GRID_SIZE; ++term2) {
                    // The assertion ends the test at the first pair that fails, and the message
                    // names its two terms.
                    ASSERT_TRUE(is_explained_truly(
                        {{GetParam(), QuestionKind::comparison, term1, term2, scale1, scale2}}))
                        << scaled_term_value(term1, scale1).text().bytes() << " and "
                        << scaled_term_value(term2, scale2).text().bytes();
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(FourOperations, SolutionSweep,
                         testing::Values(Operation::addition, Operation::subtraction,
                                         Operation::multiplication, Operation::division));

}  // namespace
}  // namespace brindolet::vask
