// The value of an expression, and the steps that lead to it.
#pragma once

#include <optional>
#include <vector>

#include "arithmetic/questions/decimal.h"

namespace brindolet::vask {

struct EvaluationMode {
    // Refuses a subtraction that goes below zero outside brackets, a negative bracket after a
    // minus, and a negative result.
    bool positive_answers = false;
    // Otherwise a quotient is rounded down: 7/2 is 3.
    bool exact_division = false;
    // The calculator's: a quotient is rounded down, as at school, where both of its terms come
    // from numbers written without a comma alone (10/4*2 is 4), and any other is exact (5,0/3 is
    // not 1). One whose digits never end is cut, and must be the value of the whole text.
    bool school_division = false;
};

enum class Refusal {
    none,
    division_by_zero,
    indeterminate,     // zero divided by zero
    endless_quotient,  // only in exact division, or a cut one that is worked on in school division
    negative,          // only with positive answers
    malformed,         // a number is missing or unreadable
};

// One product or quotient, or the sum of all the terms of a bracket or of the whole expression.
struct EvaluationStep {
    std::vector<Decimal> operands;
    Text signs;  // of "+-*/"; sign i stands between operands i and i + 1
    Decimal result;
    bool is_final_sum = false;  // the sum of the whole expression
};

struct Evaluation {
    std::optional<Decimal> value;  // empty when refused
    Refusal refusal = Refusal::none;
    std::vector<EvaluationStep> steps;  // in the order in which they are worked out
    bool cut = false;  // the value's digits go on beyond those given, which are at least 18
};

// Reads up to the first "=", "<" or ">", or else to the end. Products bind tighter than sums, and a
// sign may open the text or a bracket. The numbers are worked on as exact fractions of any size,
// and a division by zero is named wherever it stands, before any endless quotient.
Evaluation evaluate_expression(const Text& text, EvaluationMode mode = {});

}  // namespace brindolet::vask
