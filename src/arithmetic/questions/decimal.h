// Exact decimal numbers, so that no answer ever depends on binary rounding.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>

#include "platform/text.h"

namespace brindolet::vask {

// Holds 18 digits: more than any question, or any line that the keypad accepts, can produce.
class Decimal {
public:
    Decimal() = default;
    Decimal(std::int64_t whole) : digits_(whole) {}

    // Digits with at most one comma or point, after an optional "-". Empty for anything else.
    static std::optional<Decimal> parse(const Text& text);

    // Times ten to the power `places`, which may be negative: `Decimal(7).shifted(-2)` is 0,07.
    Decimal shifted(int places) const;
    Decimal half() const { return (*this * 5).shifted(-1); }
    std::int64_t floor() const;

    // The number of digits after the comma.
    int decimals() const { return decimals_; }
    bool is_whole() const { return decimals_ == 0; }
    // With a decimal comma and without trailing zeros: "-0,25".
    Text text() const;

    friend Decimal operator+(Decimal left, Decimal right);
    friend Decimal operator-(Decimal left, Decimal right) { return left + right * -1; }
    friend Decimal operator*(Decimal left, Decimal right);
    friend bool operator==(Decimal left, Decimal right) = default;
    friend std::strong_ordering operator<=>(Decimal left, Decimal right);

    // Both are empty for a divisor of 0, and the second also when its digits would never end.
    friend std::optional<Decimal> floor_quotient(Decimal dividend, Decimal divisor);
    friend std::optional<Decimal> exact_quotient(Decimal dividend, Decimal divisor);
    // As many of the quotient's first digits as the number holds, the others dropped.
    friend std::optional<Decimal> cut_quotient(Decimal dividend, Decimal divisor);

private:
    Decimal(std::int64_t digits, int decimals);
    std::int64_t digits_with(int decimals) const;

    // The value is `digits_` over ten to the power `decimals_`, the least power that will do.
    std::int64_t digits_ = 0;
    int decimals_ = 0;
};

}  // namespace brindolet::vask
