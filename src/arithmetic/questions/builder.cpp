/*
 * Writes a planned question out as text, left side first, and notes the hidden piece as the answer
 * on the way. `build_question` copies the first slot, lets `write_operation` or `write_expression`
 * write the left side, and has the evaluator work out its value from that very text.
 * `write_right_side` then adds the sign and the number that follow from the value. The draws are
 * taken from the caller's `Random` one after another, so changing their order changes the
 * questions that a given sequence yields.
 */
#include "arithmetic/questions/builder.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "arithmetic/questions/evaluator.h"
#include "arithmetic/questions/expression_shapes.h"

namespace brindolet::vask {
namespace {

// The evaluator reads these signs, hence * and / instead of the x and : of `written_sign`.
constexpr std::string_view OPERATION_SIGNS = "+-*/";  // by `Operation`

void append(Question& question, const Text& piece, bool is_blank = false) {
    // The position is the length before the piece is added: hiding the 5 of 12+5 gives position 3.
    // The piece stays in the text, which the evaluator needs whole.
    if (is_blank) question.answer = {piece, question.record.text.length()};
    question.record.text += piece;
}

// A whole number from 0 up to, but not including, `limit`; 0 when there is none.
Decimal draw_below(Decimal limit, Random& random) {
    const Decimal drawn = floor_quotient(limit * random.next(), Random::RANGE).value_or(0);
    // A negative limit would give a negative number, which this raises to 0.
    return std::max(drawn, Decimal());
}

// What stands before the sign: subtractions and divisions are made backwards, from their result.
// Only a division of whole numbers may leave a remainder, which its whole quotient then drops.
Decimal first_operand(Operation operation, Decimal a, Decimal b, Random& random) {
    if (operation == Operation::subtraction) return a + b;
    if (operation != Operation::division) return a;
    // For a = 6 and b = 7 the dividend is 42 plus 0 to 5, so the whole quotient remains 6. With b
    // = 1 the limit is 0 and nothing is added.
    return a.is_whole() && b.is_whole() ? a * b + draw_below(b - 1, random) : a * b;
}

void write_operation(Question& question, Random& random) {
    const QuestionRecord& record = question.record;
    const Decimal a = scaled_term_value(record.term1, record.scale1);
    const Decimal b = scaled_term_value(record.term2, record.scale2);
    const bool hides_term = record.kind == QuestionKind::missing_term;
    const bool hides_second = random.below(2) == 1;
    const char sign = OPERATION_SIGNS[static_cast<int>(record.operation)];

    append(question, first_operand(record.operation, a, b, random).text(),
           hides_term && !hides_second);
    append(question, Text::repeated(sign, 1), record.kind == QuestionKind::operation_sign);
    append(question, b.text(), hides_term && hides_second);
}

std::vector<int> draw_numbers(std::span<const QuestionRecord> slots, const Text& operators,
                              bool positive_answers, Random& random) {
    std::vector<int> numbers;
    // One number more than there are operators: two operators use the first three slots, which the
    // caller must supply.
    for (const QuestionRecord& slot : slots.first(operators.length() + 1)) {
        numbers.push_back(slot.term1);
    }
    shuffle_bytes(numbers, random);
    // Blind to brackets: the evaluator refuses what this misses.
    for (int i = 0; positive_answers && i < operators.length(); ++i) {
        // A single pass from left to right: 3-8 becomes 8-3, but 2-5-9 turns into 5-2-9 and then
        // 5-9-2, which is still negative and left to the evaluator.
        if (operators[i] == '-' && numbers[i + 1] > numbers[i])
            std::swap(numbers[i], numbers[i + 1]);
    }
    return numbers;
}

void write_expression(Question& question, std::span<const QuestionRecord> slots,
                      const BuildRules& rules, Random& random) {
    const QuestionRecord& record = question.record;
    const int count = record.operator_count;
    const Text operators = choose_expression_operators(count, rules.operators, random);
    const std::vector<int> numbers = draw_numbers(slots, operators, rules.positive_answers, random);
    const bool hides_term = record.kind == QuestionKind::missing_term;
    const int hidden = random.below(count + 1);

    int index = 0;
    // `index` moves on at operators only, so number 0 stands before operator 0 and number 1 after
    // it. Characters that are neither kind of slot are copied as they are.
    for (const char slot : choose_expression_shape(count, record.bracket_depth, random)) {
        if (slot == NUMBER_SLOT) {
            append(question, Decimal(numbers[index]).text(), hides_term && index == hidden);
        } else {
            question.record.text += slot == OPERATOR_SLOT ? operators[index++] : slot;
        }
    }
}

// What `value` is to be compared with.
Decimal draw_other_side(const QuestionRecord& record, Decimal value, Random& random) {
    const bool above = random.below(2) == 0;
    if (value.is_whole()) {
        // For 12 the offset is 0 to 11, so the other side lies between 1 and 23, and an offset of
        // 0 makes the two sides equal. A value of 0 can only be compared with 0.
        const Decimal offset = draw_below(abs(value), random);
        return above ? value + offset : value - offset;
    }
    // Adds at least one unit of the first term's scale, so this branch never gives equality.
    if (above) return value + scaled_term_value(random.below(record.term1) + 1, record.scale1);

    const Decimal below = value - scaled_term_value(random.below(record.term2) + 1, record.scale2);
    if (below > 0) return below;
    const Decimal hundredth = scaled_term_value(1, ScaleIndex::hundredths);
    // Taking away went to 0 or below: 0,01 is used instead, or 0 when the value itself is no more
    // than 0,01.
    return hundredth < value ? hundredth : 0;
}

void write_right_side(Question& question, Decimal value, Random& random) {
    const QuestionKind kind = question.record.kind;
    const bool compares = kind == QuestionKind::comparison;
    // Kinds other than comparison keep the value itself, so their sign is "=".
    const Decimal other = compares ? draw_other_side(question.record, value, random) : value;
    const char* const inequality = value < other ? "<" : ">";
    append(question, value == other ? "=" : inequality, compares);
    append(question, other.text(), kind == QuestionKind::result);
}

}  // namespace

std::optional<Question> build_question(std::span<const QuestionRecord> slots,
                                       const BuildRules& rules, Random& random) {
    // `slots` must not be empty. The slot is copied, so the caller's plan stays as it was if the
    // draw is refused.
    Question question{.record = slots.front()};
    // A reference into `question`, so `record.text` below shows what the writers have added.
    const QuestionRecord& record = question.record;
    if (record.operation == Operation::expression) {
        write_expression(question, slots, rules, random);
    } else {
        write_operation(question, random);
    }

    // The first term of a division is its quotient. If that is 0,6 and the divisor 7, then 4,2/7
    // must give 0,6 and not be rounded down to 0.
    const bool decimal_quotient = !scaled_term_value(record.term1, record.scale1).is_whole();
    const Evaluation left_side = evaluate_expression(
        record.text,
        {.positive_answers = rules.positive_answers, .exact_division = decimal_quotient});
    if (!left_side.value) return std::nullopt;

    write_right_side(question, *left_side.value, random);
    // Checked only now because the limit covers both sides and the sign.
    if (record.text.length() > MAX_QUESTION_LENGTH) return std::nullopt;
    return question;
}

}  // namespace brindolet::vask
