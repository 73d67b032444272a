#include "arithmetic/questions/evaluator.h"

#include <string_view>
#include <utility>

namespace brindolet::vask {
namespace {

using Value = std::optional<Decimal>;

// A recursive descent; each rule gives nothing once the evaluation has been refused.
class Evaluator {
public:
    Evaluator(const Text& text, EvaluationMode mode) : text_(text), mode_(mode) {}

    Evaluation run() && {
        evaluation_.value = read_sum(true);
        return std::move(evaluation_);
    }

private:
    bool next_is(std::string_view characters) const {
        return position_ < text_.length() &&
               characters.find(text_[position_]) != std::string_view::npos;
    }

    char take() { return text_[position_++]; }

    Value refuse(Refusal refusal) {
        evaluation_.refusal = refusal;
        return std::nullopt;
    }

    Value read_sum(bool outermost) {
        const Value first = next_is("+-") ? Decimal() : read_product(false);
        if (!first) return first;
        const bool must_stay_positive = outermost && mode_.positive_answers;
        EvaluationStep sum{.operands = {*first}, .result = *first, .is_final_sum = outermost};
        while (next_is("+-")) {
            const char sign = take();
            const bool subtracted = sign == '-';
            const Value term = read_product(subtracted);
            if (!term) return term;
            // A cut quotient is only written out: a sum may not have the digits that it shows.
            if (evaluation_.cut && sum.result != 0 && *term != 0) {
                return refuse(Refusal::endless_quotient);
            }
            sum.operands.push_back(*term);
            sum.signs += sign;
            sum.result = subtracted ? sum.result - *term : sum.result + *term;
            if (must_stay_positive && subtracted && sum.result < 0)
                return refuse(Refusal::negative);
        }
        if (must_stay_positive && sum.result < 0) return refuse(Refusal::negative);
        if (!sum.signs.empty()) evaluation_.steps.push_back(sum);
        return sum.result;
    }

    Value read_product(bool subtracted) {
        Value product = read_factor();
        if (product && subtracted && mode_.positive_answers && *product < 0) {
            return refuse(Refusal::negative);
        }
        while (product && next_is("*/")) {
            if (evaluation_.cut) return refuse(Refusal::endless_quotient);
            const char sign = take();
            const Decimal left = *product;
            const Value right = read_factor();
            if (!right) return right;
            // Nor a product: 3 times 3,33 is not 9,99 in its first digits.
            if (evaluation_.cut) return refuse(Refusal::endless_quotient);
            product = sign == '*' ? left * *right : divide(left, *right);
            if (!product) return product;
            evaluation_.steps.push_back({{left, *right}, Text::repeated(sign, 1), *product});
        }
        return product;
    }

    Value divide(Decimal dividend, Decimal divisor) {
        if (divisor == 0) {
            return refuse(dividend == 0 ? Refusal::indeterminate : Refusal::division_by_zero);
        }
        const bool rounded_down = mode_.school_division ? dividend.is_whole() && divisor.is_whole()
                                                        : !mode_.exact_division;
        if (rounded_down) return floor_quotient(dividend, divisor);
        if (const Value quotient = exact_quotient(dividend, divisor)) return quotient;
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
        const Value number = Decimal::parse(written);
        return number ? number : refuse(Refusal::malformed);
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
