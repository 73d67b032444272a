/*
 * Computes with decimals held as a wide integer and a count of decimals. The private constructor
 * brings each pair to its shortest form, on which equality, `is_whole` and `text` rely. Sums and
 * products work on the digits directly; quotients pass through `Rational` and come back rounded
 * down, exact, or cut after enough digits. The file also defines the handlers that Boost calls in
 * place of throwing.
 */
#include "arithmetic/questions/decimal.h"

#include <algorithm>
#include <boost/throw_exception.hpp>
#include <cstdlib>
#include <exception>
#include <limits>
#include <string>
#include <utility>

// The programs are built without exceptions. The wide numbers raise one only on a division by 0,
// which every caller here rules out first.
namespace boost {
// Boost leaves both forms to the program when exceptions are off, and expects that neither
// returns.
void throw_exception(const std::exception& /*error*/) {
    std::abort();
}
void throw_exception(const std::exception& /*error*/, const source_location& /*where*/) {
    std::abort();
}
}  // namespace boost

namespace brindolet::vask {
namespace {

WideInteger power_of_ten(int exponent) {
    // The exponent must not be negative, as the cast would make it huge.
    return boost::multiprecision::pow(WideInteger(10), static_cast<unsigned>(exponent));
}

// How often `factor` goes into `number`, which it leaves divided by all of them.
int take_out(WideInteger& number, int factor) {
    int count = 0;
    // `number` must not be 0, or this would never end; a denominator never is. Taking 2 out of 40
    // counts 3 and leaves 5.
    for (; number % factor == 0; ++count) number /= factor;
    return count;
}

}  // namespace

Decimal::Decimal(WideInteger digits, int decimals)
    : digits_(std::move(digits)), decimals_(decimals) {
    // 7 with -2 decimals becomes 700 with none.
    for (; decimals_ < 0; ++decimals_) digits_ *= 10;
    // 250 with 2 decimals becomes 25 with 1. Without this, 2,5 and 2,50 would differ, since
    // equality compares the members. Stopping at 0 decimals keeps the zeros of 700 and ends the
    // loop for the number 0.
    for (; decimals_ > 0 && digits_ % 10 == 0; --decimals_) digits_ /= 10;
}

std::optional<Decimal> Decimal::parse(const Text& text) {
    const bool negative = text.starts_with("-");
    WideInteger digits = 0;
    int digit_count = 0;
    std::optional<int> whole_digits;
    for (const char character : text.from(negative ? 1 : 0)) {
        if (character >= '0' && character <= '9') {
            digits = digits * 10 + (character - '0');
            ++digit_count;
        } else if ((character == ',' || character == '.') && !whole_digits) {
            // A second comma or point finds this already set and falls through to the refusal.
            whole_digits = digit_count;
        } else {
            return std::nullopt;
        }
    }
    // Refuses "-" or "," alone, while ",5" and "5," are accepted.
    if (digit_count == 0) return std::nullopt;
    // "12,50" has 4 digits, 2 of them before the comma, so 1250 gets 2 decimals and is shortened
    // to 12,5.
    return Decimal(negative ? -digits : digits, digit_count - whole_digits.value_or(digit_count));
}

std::optional<Decimal> Decimal::exactly(const Rational& fraction) {
    WideInteger bottom = denominator(fraction);
    const int twos = take_out(bottom, 2);
    const int fives = take_out(bottom, 5);
    if (bottom != 1) return std::nullopt;
    // The larger count makes the power of ten a multiple of the denominator, so the division below
    // leaves nothing over. For 3/40, with three twos and one five, 3 * 1000 / 40 is 75, and 3
    // decimals make it 0,075.
    const int decimals = std::max(twos, fives);
    return Decimal(numerator(fraction) * power_of_ten(decimals) / denominator(fraction), decimals);
}

Decimal Decimal::cut(const Rational& fraction, int digits) {
    const WideInteger bottom = denominator(fraction);
    // The least number with `digits` digits, which must be at least 1. Zeros in front leave `kept`
    // at 0 and so do not count: 1/300 cut to 3 digits is 0,00333.
    const WideInteger enough = power_of_ten(digits - 1);
    // The sign is set aside until the end, so negative fractions are cut towards 0 too.
    WideInteger remainder = abs(numerator(fraction));
    WideInteger kept = remainder / bottom;
    remainder %= bottom;
    int decimals = 0;
    // Long division, one decimal at a time.
    for (; remainder != 0 && kept < enough; ++decimals) {
        remainder *= 10;
        kept = kept * 10 + remainder / bottom;
        remainder %= bottom;
    }
    return {fraction < 0 ? -kept : kept, decimals};
}

Rational Decimal::rational() const {
    return Rational(digits_) / Rational(power_of_ten(decimals_));
}

Decimal Decimal::shifted(int places) const {
    // The count may fall below 0, which the constructor puts right: 0,25 shifted by 3 is 25 with
    // -1 decimals, hence 250.
    return {digits_, decimals_ - places};
}

Decimal Decimal::floor() const {
    return Decimal(floor_of(rational()));
}

std::optional<std::int64_t> Decimal::whole_number() const {
    using Limits = std::numeric_limits<std::int64_t>;
    // The digits are the value itself only when there are no decimals, and the range has to be
    // tested before the conversion.
    if (!is_whole() || digits_ < Limits::min() || digits_ > Limits::max()) return std::nullopt;
    return digits_.convert_to<std::int64_t>();
}

Text Decimal::text() const {
    std::string written = abs(digits_).str();
    if (decimals_ > 0) {
        // Makes room for the comma and a digit before it: 5 with 2 decimals is padded to "005" and
        // then becomes "0,05".
        written.insert(0, std::max(0, decimals_ + 1 - static_cast<int>(written.size())), '0');
        written.insert(written.end() - decimals_, ',');
    }
    return digits_ < 0 ? "-" + written : written;
}

Decimal operator+(const Decimal& left, const Decimal& right) {
    // Both sides are brought to the larger count: 0,5 + 0,25 is 50 + 25 with 2 decimals.
    const int decimals = std::max(left.decimals_, right.decimals_);
    return {left.digits_ * power_of_ten(decimals - left.decimals_) +
                right.digits_ * power_of_ten(decimals - right.decimals_),
            decimals};
}

Decimal operator*(const Decimal& left, const Decimal& right) {
    return {left.digits_ * right.digits_, left.decimals_ + right.decimals_};
}

std::strong_ordering operator<=>(const Decimal& left, const Decimal& right) {
    // The power of ten is positive, so the sign of the digits is that of the difference.
    return (left - right).digits_.sign() <=> 0;
}

std::optional<Decimal> floor_quotient(const Decimal& dividend, const Decimal& divisor) {
    // Has to come before the fractions are divided, where a 0 would end in `std::abort`.
    if (divisor == 0) return std::nullopt;
    return Decimal(floor_of(dividend.rational() / divisor.rational()));
}

std::optional<Decimal> exact_quotient(const Decimal& dividend, const Decimal& divisor) {
    if (divisor == 0) return std::nullopt;
    return Decimal::exactly(dividend.rational() / divisor.rational());
}

WideInteger floor_of(const Rational& fraction) {
    const WideInteger top = numerator(fraction);
    const WideInteger bottom = denominator(fraction);
    const WideInteger rounded_to_zero = top / bottom;
    // The integer division drops the fraction towards 0, which is too high for negative numbers:
    // -7/2 gives -3, and as -6 is above -7 the result becomes -4.
    return rounded_to_zero * bottom > top ? rounded_to_zero - 1 : rounded_to_zero;
}

}  // namespace brindolet::vask
