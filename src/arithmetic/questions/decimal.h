// Exact decimal numbers, so that no answer ever depends on binary rounding, and no sum, product or
// quotient on the size of a machine word.
#pragma once

#include <boost/multiprecision/cpp_int.hpp>
#include <compare>
#include <cstdint>
#include <optional>
#include <utility>

#include "platform/text.h"

namespace brindolet::vask {

// Whole numbers and fractions of any size, without expression templates, so that `auto` is a value.
using WideInteger = boost::multiprecision::number<boost::multiprecision::cpp_int_backend<>,
                                                  boost::multiprecision::et_off>;
using Rational = boost::multiprecision::number<boost::multiprecision::cpp_rational_backend,
                                               boost::multiprecision::et_off>;

class Decimal {
public:
    Decimal() = default;
    Decimal(std::int64_t whole) : digits_(whole) {}
    explicit Decimal(WideInteger whole) : digits_(std::move(whole)) {}

    // Digits with at most one comma or point, after an optional "-". Empty for anything else.
    static std::optional<Decimal> parse(const Text& text);
    // Empty when the fraction's digits never end: when its bottom, in lowest terms, has a prime
    // factor other than 2 and 5.
    static std::optional<Decimal> exactly(const Rational& fraction);
    // The fraction's whole part and its first decimals, the others dropped, so that at least
    // `digits` digits are kept from the first one that is not 0: 2/3 cut to 3 digits is 0,666.
    static Decimal cut(const Rational& fraction, int digits);

    Rational rational() const;
    // Times ten to the power `places`, which may be negative: `Decimal(7).shifted(-2)` is 0,07.
    Decimal shifted(int places) const;
    Decimal half() const { return (*this * 5).shifted(-1); }
    // The greatest whole number that is not above it.
    Decimal floor() const;
    // Empty unless it is whole and within 64 bits.
    std::optional<std::int64_t> whole_number() const;

    // The number of digits after the comma.
    int decimals() const { return decimals_; }
    bool is_whole() const { return decimals_ == 0; }
    // With a decimal comma and without trailing zeros: "-0,25".
    Text text() const;

    friend Decimal operator+(const Decimal& left, const Decimal& right);
    friend Decimal operator-(const Decimal& left, const Decimal& right) {
        return left + right * -1;
    }
    friend Decimal operator*(const Decimal& left, const Decimal& right);
    friend bool operator==(const Decimal& left, const Decimal& right) = default;
    friend std::strong_ordering operator<=>(const Decimal& left, const Decimal& right);
    friend Decimal abs(const Decimal& number) { return number < 0 ? number * -1 : number; }

    // Both are empty for a divisor of 0, and the second also when its digits would never end.
    friend std::optional<Decimal> floor_quotient(const Decimal& dividend, const Decimal& divisor);
    friend std::optional<Decimal> exact_quotient(const Decimal& dividend, const Decimal& divisor);

private:
    Decimal(WideInteger digits, int decimals);

    // The value is `digits_` over ten to the power `decimals_`, the least power that will do.
    WideInteger digits_ = 0;
    int decimals_ = 0;
};

// The greatest whole number that is not above the fraction.
WideInteger floor_of(const Rational& fraction);

}  // namespace brindolet::vask
