#include "arithmetic/questions/evaluator.h"

#include <string>
#include <string_view>
#include <utility>

namespace brindolet::vask {
namespace {

// A number, and whether it and every number that it comes from are written without a comma.
struct Term {
    Decimal number;
    bool written_whole = true;
};

using Value = std::optional<Term>;

// A recursive descent; each rule gives nothing once the evaluation has been refused.
class Evaluator {
public:
    Evaluator(const Text& text, EvaluationMode mode) : text_(text), mode_(mode) {}

    Evaluation run() && {
        if (const Value value = read_sum(true)) evaluation_.value = value->number;
        return std::move(evaluation_);
    }

private:
    bool next_is(std::string_view characters) const {
        return position_ < text_.length() &&
               characters.find(text_[position_]) != std::string_view::npos;
    }

    char take() { return text_[position_++]; }

    std::nullopt_t refuse(Refusal refusal) {
        evaluation_.refusal = refusal;
        return std::nullopt;
    }

    Value read_sum(bool outermost) {
        const Value first = next_is("+-") ? Term() : read_product(false);
        if (!first) return first;
        const bool must_stay_positive = outermost && mode_.positive_answers;
        EvaluationStep sum{
            .operands = {first->number}, .result = first->number, .is_final_sum = outermost};
        bool written_whole = first->written_whole;
        while (next_is("+-")) {
            const char sign = take();
            const bool subtracted = sign == '-';
            const Value term = read_product(subtracted);
            if (!term) return term;
            // A cut quotient is only written out: a sum may not have the digits that it shows.
            if (evaluation_.cut && sum.result != 0 && term->number != 0) {
                return refuse(Refusal::endless_quotient);
            }
            sum.operands.push_back(term->number);
            sum.signs += sign;
            sum.result = subtracted ? sum.result - term->number : sum.result + term->number;
            written_whole = written_whole && term->written_whole;
            if (must_stay_positive && subtracted && sum.result < 0)
                return refuse(Refusal::negative);
        }
        if (must_stay_positive && sum.result < 0) return refuse(Refusal::negative);
        if (!sum.signs.empty()) evaluation_.steps.push_back(sum);
        return Term{sum.result, written_whole};
    }

    Value read_product(bool subtracted) {
        Value product = read_factor();
        if (product && subtracted && mode_.positive_answers && product->number < 0) {
            return refuse(Refusal::negative);
        }
        while (product && next_is("*/")) {
            if (evaluation_.cut) return refuse(Refusal::endless_quotient);
            const char sign = take();
            const Term left = *product;
            const Value right = read_factor();
            if (!right) return right;
            // Nor a product: 3 times 3,33 is not 9,99 in its first digits.
            if (evaluation_.cut) return refuse(Refusal::endless_quotient);
            const bool written_whole = left.written_whole && right->written_whole;
            const std::optional<Decimal> result =
                sign == '*' ? left.number * right->number : divide(left, *right);
            if (!result) return std::nullopt;
            evaluation_.steps.push_back(
                {{left.number, right->number}, Text::repeated(sign, 1), *result});
            product = Term{*result, written_whole};
        }
        return product;
    }

    std::optional<Decimal> divide(Term dividend, Term divisor) {
        if (divisor.number == 0) {
            return refuse(dividend.number == 0 ? Refusal::indeterminate
                                               : Refusal::division_by_zero);
        }
        const bool rounded_down = mode_.school_division
                                      ? dividend.written_whole && divisor.written_whole
                                      : !mode_.exact_division;
        return rounded_down ? floor_quotient(dividend.number, divisor.number)
                            : unrounded_quotient(dividend.number, divisor.number);
    }

    std::optional<Decimal> unrounded_quotient(Decimal dividend, Decimal divisor) {
        if (const auto quotient = exact_quotient(dividend, divisor)) return quotient;
        if (!mode_.school_division) return refuse(Refusal::endless_quotient);
        evaluation_.cut = true;
        return cut_quotient(dividend, divisor);
    }

    Value read_factor() {
        if (next_is("(")) {
            take();
            const Value bracket = read_sum(false);
            if (next_is(")")) take();
            return bracket;
        }
        Text written;
        while (next_is("0123456789,.")) written += take();
        const std::optional<Decimal> number = Decimal::parse(written);
        if (!number) return refuse(Refusal::malformed);
        return Term{*number, written.bytes().find_first_of(",.") == std::string::npos};
    }

    const Text& text_;
    EvaluationMode mode_;
    int position_ = 0;
    Evaluation evaluation_;
};

}  // namespace

Evaluation evaluate_expression(const Text& text, EvaluationMode mode) {
    return Evaluator(text, mode).run();
}

}  // namespace brindolet::vask
