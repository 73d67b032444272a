// The operators and the brackets of an expression.
#pragma once

#include <array>
#include <string_view>

#include "platform/text.h"
#include "toolkit/random.h"

namespace brindolet::vask {

constexpr int FEWEST_OPERATORS = 2;

constexpr char NUMBER_SLOT = 'n';
constexpr char OPERATOR_SLOT = '*';

// Such as "(n*n)*n", for 2 to 4 operators and a depth of 0 to 2.
std::string_view choose_expression_shape(int operator_count, int bracket_depth, Random& random);

// `count` of the signs "+-*" that are `allowed`; all "+" when none is.
Text choose_expression_operators(int count, const std::array<bool, 3>& allowed, Random& random);

}  // namespace brindolet::vask
