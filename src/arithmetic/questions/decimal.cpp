#include "arithmetic/questions/decimal.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <string>

namespace brindolet::vask {
namespace {

constexpr int MAX_DIGITS = 18;

std::int64_t power_of_ten(int exponent) {
    std::int64_t power = 1;
    for (int i = 0; i < exponent; ++i) power *= 10;
    return power;
}

std::int64_t divide_rounding_down(std::int64_t dividend, std::int64_t divisor) {
    const bool rounded_up = dividend % divisor != 0 && (dividend < 0) != (divisor < 0);
    return dividend / divisor - (rounded_up ? 1 : 0);
}

}  // namespace

Decimal::Decimal(std::int64_t digits, int decimals) : digits_(digits), decimals_(decimals) {
    for (; decimals_ < 0; ++decimals_) digits_ *= 10;
    for (; decimals_ > 0 && digits_ % 10 == 0; --decimals_) digits_ /= 10;
}

std::optional<Decimal> Decimal::parse(const Text& text) {
    const bool negative = text.starts_with("-");
    std::int64_t digits = 0;
    int digit_count = 0;
    std::optional<int> whole_digits;
    for (const char character : text.from(negative ? 1 : 0)) {
        if (character >= '0' && character <= '9' && digit_count < MAX_DIGITS) {
            digits = digits * 10 + (character - '0');
            ++digit_count;
        } else if ((character == ',' || character == '.') && !whole_digits) {
            whole_digits = digit_count;
        } else {
            return std::nullopt;
        }
    }
    if (digit_count == 0) return std::nullopt;
    return Decimal(negative ? -digits : digits, digit_count - whole_digits.value_or(digit_count));
}

Decimal Decimal::shifted(int places) const {
    return {digits_, decimals_ - places};
}

std::int64_t Decimal::floor() const {
    return divide_rounding_down(digits_, power_of_ten(decimals_));
}

Text Decimal::text() const {
    std::string written = std::to_string(std::abs(digits_));
    if (decimals_ > 0) {
        written.insert(0, std::max(0, decimals_ + 1 - static_cast<int>(written.size())), '0');
        written.insert(written.end() - decimals_, ',');
    }
    return digits_ < 0 ? "-" + written : written;
}

std::int64_t Decimal::digits_with(int decimals) const {
    return digits_ * power_of_ten(decimals - decimals_);
}

Decimal operator+(Decimal left, Decimal right) {
    const int decimals = std::max(left.decimals_, right.decimals_);
    return {left.digits_with(decimals) + right.digits_with(decimals), decimals};
}

Decimal operator*(Decimal left, Decimal right) {
    return {left.digits_ * right.digits_, left.decimals_ + right.decimals_};
}

std::strong_ordering operator<=>(Decimal left, Decimal right) {
    return (left - right).digits_ <=> 0;
}

std::optional<Decimal> floor_quotient(Decimal dividend, Decimal divisor) {
    if (divisor == 0) return std::nullopt;
    const int decimals = std::max(dividend.decimals_, divisor.decimals_);
    return divide_rounding_down(dividend.digits_with(decimals), divisor.digits_with(decimals));
}

std::optional<Decimal> exact_quotient(Decimal dividend, Decimal divisor) {
    if (divisor == 0) return std::nullopt;
    std::int64_t digits = dividend.digits_;
    int decimals = dividend.decimals_ - divisor.decimals_;
    for (; digits % divisor.digits_ != 0; ++decimals) {
        if (std::abs(digits) >= power_of_ten(MAX_DIGITS - 1)) return std::nullopt;
        digits *= 10;
    }
    return Decimal(digits / divisor.digits_, decimals);
}

std::optional<Decimal> cut_quotient(Decimal dividend, Decimal divisor) {
    if (divisor == 0) return std::nullopt;
    const std::int64_t divisor_digits = std::abs(divisor.digits_);
    std::int64_t remainder = std::abs(dividend.digits_);
    std::int64_t digits = remainder / divisor_digits;
    remainder %= divisor_digits;
    int decimals = dividend.decimals_ - divisor.decimals_;
    // Long division, one decimal at a time, while the digits and the remainder have room.
    while (remainder != 0 && digits < power_of_ten(MAX_DIGITS - 1) &&
           remainder <= std::numeric_limits<std::int64_t>::max() / 10) {
        remainder *= 10;
        digits = digits * 10 + remainder / divisor_digits;
        remainder %= divisor_digits;
        ++decimals;
    }
    const bool negative = (dividend.digits_ < 0) != (divisor.digits_ < 0);
    return Decimal(negative ? -digits : digits, decimals);
}

}  // namespace brindolet::vask
