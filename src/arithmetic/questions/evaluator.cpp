#include "arithmetic/questions/evaluator.h"

#include <string>
#include <string_view>
#include <utility>

namespace brindolet::vask {
namespace {

// More than the calculator's line shows of a quotient whose digits never end.
constexpr int CUT_DIGITS = 18;

// A number, and whether it and every number that it comes from are written without a comma.
struct Term {
    Decimal number;  // cut, when its digits never end
    bool written_whole = true;
    std::optional<Rational> endless;  // the exact value, when its digits never end

    Rational exact() const { return endless ? *endless : number.rational(); }
};

using Value = std::optional<Term>;

Term term_of(const Rational& exact, bool written_whole) {
    if (const std::optional<Decimal> number = Decimal::exactly(exact))
        return {*number, written_whole};
    return {Decimal::cut(exact, CUT_DIGITS), written_whole, exact};
}

// Fractions are slower than decimals, and only needed beside endless digits.
Term add(const Term& left, const Term& right, bool subtracted) {
    const bool written_whole = left.written_whole && right.written_whole;
    if (left.endless || right.endless) {
        return term_of(subtracted ? left.exact() - right.exact() : left.exact() + right.exact(),
                       written_whole);
    }
    return {subtracted ? left.number - right.number : left.number + right.number, written_whole};
}

Term multiply(const Term& left, const Term& right) {
    const bool written_whole = left.written_whole && right.written_whole;
    if (left.endless || right.endless) return term_of(left.exact() * right.exact(), written_whole);
    return {left.number * right.number, written_whole};
}

// A recursive descent; each rule gives nothing once the evaluation has stopped.
class Evaluator {
public:
    Evaluator(const Text& text, EvaluationMode mode) : text_(text), mode_(mode) {}

    Evaluation run() && {
        const Value value = read_sum(true);
        if (value && evaluation_.refusal == Refusal::none) {
            evaluation_.value = value->number;
            evaluation_.cut = value->endless.has_value();
        }
        return std::move(evaluation_);
    }

private:
    bool next_is(std::string_view characters) const {
        return position_ < text_.length() &&
               characters.find(text_[position_]) != std::string_view::npos;
    }

    char take() { return text_[position_++]; }

    // Stops the evaluation.
    std::nullopt_t refuse(Refusal refusal) {
        evaluation_.refusal = refusal;
        return std::nullopt;
    }

    // Lets the evaluation go on, so that a division by zero further on is the one that is named.
    void object_to(Refusal refusal) {
        if (evaluation_.refusal == Refusal::none) evaluation_.refusal = refusal;
    }

    Value read_sum(bool outermost) {
        const Value first = next_is("+-") ? Term() : read_product(false);
        if (!first) return first;
        const bool must_stay_positive = outermost && mode_.positive_answers;
        Term sum = *first;
        EvaluationStep step{.operands = {sum.number}, .is_final_sum = outermost};
        while (next_is("+-")) {
            const char sign = take();
            const bool subtracted = sign == '-';
            const Value term = read_product(subtracted);
            if (!term) return term;
            // Endless digits are only written out: a sum may not have the first ones that they
            // show.
            if ((sum.endless || term->endless) && sum.number != 0 && term->number != 0) {
                object_to(Refusal::endless_quotient);
            }
            step.operands.push_back(term->number);
            step.signs += sign;
            sum = add(sum, *term, subtracted);
            if (must_stay_positive && subtracted && sum.number < 0)
                return refuse(Refusal::negative);
        }
        if (must_stay_positive && sum.number < 0) return refuse(Refusal::negative);
        step.result = sum.number;
        if (!step.signs.empty()) evaluation_.steps.push_back(std::move(step));
        return sum;
    }

    Value read_product(bool subtracted) {
        Value product = read_factor();
        if (product && subtracted && mode_.positive_answers && product->number < 0) {
            return refuse(Refusal::negative);
        }
        while (product && next_is("*/")) {
            const char sign = take();
            const Term left = *product;
            const Value right = read_factor();
            if (!right) return right;
            // Nor a product: 3 times 3,33 is not 9,99 in its first digits.
            if (left.endless || right->endless) object_to(Refusal::endless_quotient);
            product = sign == '*' ? multiply(left, *right) : divide(left, *right);
            if (!product) return product;
            evaluation_.steps.push_back(
                {{left.number, right->number}, Text::repeated(sign, 1), product->number});
        }
        return product;
    }

    Value divide(const Term& dividend, const Term& divisor) {
        if (divisor.number == 0) {
            return refuse(dividend.number == 0 ? Refusal::indeterminate
                                               : Refusal::division_by_zero);
        }
        const bool written_whole = dividend.written_whole && divisor.written_whole;
        const bool rounded_down = mode_.school_division ? written_whole : !mode_.exact_division;
        const Rational quotient = dividend.exact() / divisor.exact();
        if (rounded_down) return Term{Decimal(floor_of(quotient)), written_whole};

        Term term = term_of(quotient, written_whole);
        if (term.endless && !mode_.school_division) object_to(Refusal::endless_quotient);
        return term;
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
