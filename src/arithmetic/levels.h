// Which numbers, scales and kinds of question the teacher allows.
#pragma once

#include <array>

namespace brindolet::vask {

// The numbers are the indexes of the items of "Menu", where 4 is a separator.
enum class Operation { addition, subtraction, multiplication, division, expression = 5 };
enum class QuestionKind { missing_term, result, comparison, operation_sign };
enum class ScaleIndex { hundredths, tenths, units, tens };

// The sign of one of the four operations, as pupils write it.
constexpr const char* written_sign(Operation operation) {
    return std::array{"+", "-", "x", ":"}[static_cast<int>(operation)];
}

constexpr int GRID_SIZE = 100;
using NumberFlags = std::array<bool, GRID_SIZE>;

struct TermLevel {
    NumberFlags numbers{};
    std::array<bool, 4> scales{};  // by `ScaleIndex`

    friend bool operator==(const TermLevel&, const TermLevel&) = default;
};

// The first term of a subtraction is the difference, and that of a division the quotient.
struct OperationLevel {
    std::array<TermLevel, 2> terms;
    std::array<bool, 4> kinds{};  // by `QuestionKind`

    friend bool operator==(const OperationLevel&, const OperationLevel&) = default;
};

using LevelTables = std::array<OperationLevel, 4>;  // by `Operation`

struct ExpressionOptions {
    NumberFlags numbers{};
    std::array<bool, 3> operators{};  // + - x
    std::array<bool, 3> lengths{};    // 3, 4 and 5 numbers
    std::array<bool, 3> depths{};     // no brackets, one level, two levels
    std::array<bool, 3> kinds{};      // by `QuestionKind`

    friend bool operator==(const ExpressionOptions&, const ExpressionOptions&) = default;
};

// Result questions on 2 to 9; for expressions, a missing term in a sum of three such numbers.
void set_default_level_tables(LevelTables& tables, ExpressionOptions& options);

}  // namespace brindolet::vask
