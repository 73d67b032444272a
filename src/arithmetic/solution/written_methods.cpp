/*
 * Builds the two general ways of setting out a product or a quotient. partial_products splits each
 * term by place value and fills a table whose cells add up to the total. regroup writes the
 * operands as grid values times factors, then gathers the grid values on one side and the factors
 * on the other. Both take Terms, in which a division is stored as quotient and divisor, so the
 * dividend is the product of the two.
 */
#include "arithmetic/solution/written_methods.h"

#include <optional>
#include <vector>

#include "arithmetic/levels.h"
#include "arithmetic/questions/decimal.h"
#include "arithmetic/solution/line.h"
#include "arithmetic/solution/solution.h"
#include "arithmetic/solution/terms.h"
#include "platform/colour.h"
#include "platform/text.h"

namespace brindolet::vask {
namespace {

// One part for each digit that is not 0, from the highest place down: 2,3 gives 2 and 0,3.
std::vector<Decimal> split_place_values(Term term) {
    const int units = term.grid_value % 10;
    const int tens = term.grid_value - units;
    // A single digit or a whole number of tens stays in one part: 40 is not split into 40 and 0.
    // With a factor of 0,1, the grid value 23 splits into 20 and 3, hence 2 and 0,3.
    if (units == 0 || tens == 0) return {term.value()};
    return {term.factor() * tens, term.factor() * units};
}

// An operand as a grid value times a factor. A 1 is left out, but never both.
struct Factored {
    std::optional<Decimal> grid_value;
    std::optional<Decimal> factor;
};

Factored factored(int grid_value, Decimal factor, bool is_scaled) {
    Factored operand;
    // 3 tens give 3 and 10, a plain 3 only the 3, and 1 ten only the 10. A plain 1 keeps the
    // factor 1, so that something is left to write.
    if (grid_value != 1) operand.grid_value = grid_value;
    if (grid_value == 1 || is_scaled) operand.factor = factor;
    return operand;
}

Factored factored(Term term) {
    return factored(term.grid_value, term.factor(), term.scale != ScaleIndex::units);
}

Factored factored_dividend(Term quotient, Term divisor) {
    return factored(quotient.grid_value * divisor.grid_value, quotient.factor() * divisor.factor(),
                    quotient.scale != ScaleIndex::units || divisor.scale != ScaleIndex::units);
}

// Those of the two numbers that are there, with the sign between them when both are.
Line joined(std::optional<Decimal> left, const Text& between, std::optional<Decimal> right,
            Colour colour) {
    Line line;
    if (left) line.push_back({left->text(), colour});
    if (left && right) line.push_back({between, colour});
    if (right) line.push_back({right->text(), colour});
    return line;
}

Line unfinished_equation(Line left, const Text& between, const Line& right) {
    // A side is empty when both of its parts were left out, and the sign then goes too.
    if (!left.empty() && !right.empty()) left.push_back(sign(between));
    append(left, right);
    append(left, {sign("="), result_to_come()});
    return left;
}

}  // namespace

std::optional<PartialProducts> partial_products(const Terms& terms) {
    const std::vector<Decimal> first_parts = split_place_values(terms.first);
    const std::vector<Decimal> second_parts = split_place_values(terms.second);
    if (first_parts.size() == 1 && second_parts.size() == 1) return std::nullopt;

    PartialProducts table;
    for (const Decimal& part : second_parts) table.column_heads.push_back(red(part));
    for (const Decimal& first_part : first_parts) {
        Line& row = table.rows.emplace_back(Line{blue(first_part)});
        for (const Decimal& second_part : second_parts) {
            row.push_back(interim(first_part * second_part));
            // For 23 x 14 the sum reads 200+80+30+12=322: the products of each row in turn.
            if (!table.sum.empty()) table.sum.push_back(sign("+"));
            table.sum.push_back(row.back());
        }
    }
    append(table.sum, {sign("="), result(terms.total())});
    return table;
}

Regrouping regroup(const Terms& terms) {
    // The names bind in the order in which Terms declares its members.
    const auto& [operation, first, second] = terms;
    const bool divides = operation == Operation::division;
    const Text operation_sign = written_sign(operation);
    const Factored left = divides ? factored_dividend(first, second) : factored(first);
    const Factored right = factored(second);

    Line right_operand = joined(right.grid_value, "x", right.factor, SECOND_TERM_COLOUR);
    if (divides && right.grid_value && right.factor) {
        // Without brackets the line would multiply by the divisor's factor.
        right_operand.insert(right_operand.begin(), sign("("));
        right_operand.push_back(sign(")"));
    }
    // The last line has done the division: 1200 / 40 goes from 12x100/(4x10) through 12/4x100/10
    // to 3x10=30.
    const int grid_value = divides ? first.grid_value : first.grid_value * second.grid_value;
    const Decimal factor = divides ? first.factor() : first.factor() * second.factor();

    return {{
        unfinished_equation(joined(left.grid_value, "x", left.factor, FIRST_TERM_COLOUR),
                            operation_sign, right_operand),
        unfinished_equation(
            joined(left.grid_value, operation_sign, right.grid_value, FIRST_TERM_COLOUR), "x",
            joined(left.factor, operation_sign, right.factor, SECOND_TERM_COLOUR)),
        equation(blue(grid_value), "x", red(factor), result(factor * grid_value)),
    }};
}

}  // namespace brindolet::vask
