// What a worked solution says, and the choice of the method that suits a question. Draws nothing.
#pragma once

#include <variant>
#include <vector>

#include "arithmetic/levels.h"
#include "arithmetic/questions/decimal.h"
#include "arithmetic/questions/question.h"
#include "arithmetic/solution/line.h"

namespace brindolet::vask {

enum class BlockKind { unit, tens_bar };

// The blocks of a sum run on in rows of ten. A product is a rectangle, whose top row is the first
// term.
struct CountingBlocks {
    BlockKind kind = BlockKind::unit;
    bool is_sum = false;
    int count = 0;
    int row_length = 0;
    int first_term_count = 0;  // so many of the first blocks have the first term's colours
};

// Each part of the first term times each part of the second.
struct PartialProducts {
    Line column_heads;  // the parts of the second term
    Lines rows;         // a part of the first term, then its products
    Line sum;
};

// An addition or a subtraction set out in columns.
struct ColumnLayout {
    Operation operation = Operation::addition;
    Decimal upper;
    Decimal lower;
    Decimal outcome;
};

// A product or a quotient with its grid values gathered on one side and its scales on the other.
struct Regrouping {
    Lines lines;
};

struct ShortcutMethod {
    Lines lines;
};

struct ExpressionSteps {
    Lines lines;
};

using SolutionMethod = std::variant<CountingBlocks, PartialProducts, ColumnLayout, Regrouping,
                                    ShortcutMethod, ExpressionSteps>;

struct WorkedSolution {
    Line question;
    SolutionMethod method;
    Line comparison;  // "19<25" under "12+7<25"; empty for the other kinds of question
};

WorkedSolution work_out_solution(const Question& question);

}  // namespace brindolet::vask
