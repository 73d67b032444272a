// The numbers that the solution of one of the four operations works on.
#pragma once

#include "arithmetic/levels.h"
#include "arithmetic/questions/decimal.h"
#include "arithmetic/questions/question.h"

namespace brindolet::vask {

struct Term {
    int grid_value = 0;
    ScaleIndex scale = ScaleIndex::units;

    Decimal value() const { return scaled_term_value(grid_value, scale); }
    Decimal factor() const { return scaled_term_value(1, scale); }
};

// `first` is the difference of a subtraction and the quotient of a division, whose remainder stays
// out of the solution.
struct Terms {
    Operation operation = Operation::addition;
    Term first;
    Term second;

    bool is_additive() const {
        return operation == Operation::addition || operation == Operation::subtraction;
    }
    bool is_inverse() const {
        return operation == Operation::subtraction || operation == Operation::division;
    }
    // What the two terms make together: the sum or the minuend, the product or the dividend.
    Decimal total() const {
        return is_additive() ? first.value() + second.value() : first.value() * second.value();
    }
    // The number before the operation's sign, and the value of the operation.
    Decimal left_operand() const { return is_inverse() ? total() : first.value(); }
    Decimal outcome() const { return is_inverse() ? first.value() : total(); }
};

inline Terms terms_of(const QuestionRecord& record) {
    return {record.operation, {record.term1, record.scale1}, {record.term2, record.scale2}};
}

}  // namespace brindolet::vask
