/*
 * Draws the two halves of an expression's form: a template with its brackets, and the signs to go
 * in it. The template comes from a table, by number of operators and depth of brackets, and its
 * "*" marks a place for any sign, not a product. Neither draw knows of the other, so it is for the
 * caller to ask for as many signs as the template has places.
 */
#include "arithmetic/questions/expression_shapes.h"

#include <vector>

namespace brindolet::vask {
namespace {

// By number of operators, then by depth. A shape that stands three times is drawn three times as
// often.
// clang-format off
const std::array<std::array<std::vector<std::string_view>, 3>, 3> EXPRESSION_SHAPES{{
    {{{"n*n*n"},
      {"(n*n)*n", "n*(n*n)"},
      {"(n*n)*n", "n*(n*n)"}}},  // three numbers cannot nest
    {{{"n*n*n*n"},
      {"(n*n)*n*n", "n*(n*n)*n", "n*n*(n*n)", "(n*n*n)*n", "n*(n*n*n)",
       "(n*n)*(n*n)", "(n*n)*(n*n)", "(n*n)*(n*n)"},
      {"((n*n)*n)*n", "(n*(n*n))*n", "n*((n*n)*n)", "n*(n*(n*n))"}}},
    {{{"n*n*n*n*n"},
      {"(n*n*n*n)*n", "n*(n*n*n*n)", "(n*n*n)*n*n", "n*(n*n*n)*n", "n*n*(n*n*n)",
       "(n*n)*n*n*n", "n*(n*n)*n*n", "n*n*(n*n)*n", "n*n*n*(n*n)",
       "(n*n*n)*(n*n)", "(n*n)*(n*n*n)",
       "(n*n)*(n*n)*n", "(n*n)*n*(n*n)", "n*(n*n)*(n*n)",
       "(n*n)*(n*n)*n", "(n*n)*n*(n*n)", "n*(n*n)*(n*n)",
       "(n*n)*(n*n)*n", "(n*n)*n*(n*n)", "n*(n*n)*(n*n)"},
      {"((n*n*n)*n)*n", "n*((n*n*n)*n)", "n*(n*(n*n*n))", "(n*(n*n*n))*n",
       "((n*n)*n)*n*n", "(n*(n*n))*n*n", "n*n*((n*n)*n)", "n*n*(n*(n*n))",
       "(n*n*(n*n))*n", "((n*n)*n*n)*n", "n*((n*n)*n*n)", "n*(n*n*(n*n))",
       "(n*(n*n)*n)*n", "n*(n*(n*n)*n)", "((n*n)*(n*n))*n", "n*((n*n)*(n*n))",
       "n*((n*n)*n)*n", "n*(n*(n*n))*n"}}},
}};
// clang-format on

constexpr std::string_view OPERATORS = "+-*";

}  // namespace

std::string_view choose_expression_shape(int operator_count, int bracket_depth, Random& random) {
    // Three operators at depth 1 read row 1, column 1. Outside 2 to 4 operators or depths 0 to 2,
    // `at` throws, and a count below 2 does so too, as it turns into a huge index.
    const auto& shapes = EXPRESSION_SHAPES.at(operator_count - FEWEST_OPERATORS).at(bracket_depth);
    return shapes[random.below(static_cast<int>(shapes.size()))];
}

Text choose_expression_operators(int count, const std::array<bool, 3>& allowed, Random& random) {
    Text signs;
    for (std::size_t i = 0; i < allowed.size(); ++i) {
        if (allowed[i]) signs += OPERATORS[i];
    }
    if (signs.empty()) signs = "+";

    // With all three to choose from, neither "+" nor "*" comes twice in a row.
    const bool varied = signs == OPERATORS;
    Text sequence;
    Text candidates = signs;
    while (sequence.length() < count) {
        const char sign = candidates[random.below(candidates.length())];
        sequence += sign;
        candidates = signs;
        // After "+" the next draw is from "-*", after "-" from all three. With fewer signs allowed
        // nothing is struck out, as a lone "+" would leave no candidate.
        if (varied && sign != '-') std::erase(candidates.bytes(), sign);
    }
    return sequence;
}

}  // namespace brindolet::vask
