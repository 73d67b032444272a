// Exact fractions, and a reader of sums and products into them, that owe nothing to `Decimal` or to
// the evaluator: the tests check those two against these.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <compare>
#include <string_view>

#include "arithmetic/levels.h"

namespace brindolet::vask {

// Over whatever whole numbers are wide enough for the test.
template <typename Integer>
struct BasicFraction {
    Integer top = 0;
    Integer bottom = 1;  // never negative; 0 after a division by zero

    bool is_defined() const { return bottom != 0; }
    bool is_whole() const { return is_defined() && top % bottom == 0; }
    BasicFraction inverse() const {
        return top < 0 ? BasicFraction{-bottom, -top} : BasicFraction{bottom, top};
    }

    friend BasicFraction operator+(const BasicFraction& a, const BasicFraction& b) {
        return {a.top * b.bottom + b.top * a.bottom, a.bottom * b.bottom};
    }
    friend BasicFraction operator-(const BasicFraction& a, const BasicFraction& b) {
        return a + BasicFraction{-b.top, b.bottom};
    }
    friend BasicFraction operator*(const BasicFraction& a, const BasicFraction& b) {
        return {a.top * b.top, a.bottom * b.bottom};
    }
    friend bool operator==(const BasicFraction& a, const BasicFraction& b) {
        return a.top * b.bottom == b.top * a.bottom;
    }
    friend std::strong_ordering operator<=>(const BasicFraction& a, const BasicFraction& b) {
        const Integer left = a.top * b.bottom;
        const Integer right = b.top * a.bottom;
        if (left < right) return std::strong_ordering::less;
        return right < left ? std::strong_ordering::greater : std::strong_ordering::equal;
    }
};

using Fraction = BasicFraction<__int128>;

// Reads as school does: brackets first, then products and quotients from left to right.
struct Reader {
    std::string_view rest;
    std::string_view times_and_over = "*/";  // "x:" in the lines of a worked solution

    bool take(char wanted) {
        const bool found = rest.starts_with(wanted);
        if (found) rest.remove_prefix(1);
        return found;
    }

    Fraction operand() {
        if (take('(')) {
            const Fraction inside = sum();
            EXPECT_TRUE(take(')'));
            return inside;
        }
        Fraction number;
        bool after_comma = false;
        for (; !rest.empty() && (std::isdigit(rest[0]) || rest[0] == ','); rest.remove_prefix(1)) {
            if (after_comma) number.bottom *= 10;
            if (rest[0] != ',') number.top = number.top * 10 + (rest[0] - '0');
            after_comma |= rest[0] == ',';
        }
        return number;
    }

    Fraction product() {
        Fraction value = operand();
        for (bool times; (times = take(times_and_over[0])) || take(times_and_over[1]);) {
            const Fraction next = operand();
            value = value * (times ? next : next.inverse());
        }
        return value;
    }

    Fraction sum() {
        Fraction value = take('-') ? Fraction{} - product() : product();
        for (bool plus; (plus = take('+')) || take('-');) {
            value = plus ? value + product() : value - product();
        }
        return value;
    }
};

// A value of the level grid on its scale: 7 is 7/100 in hundredths.
inline Fraction scaled_fraction(int grid_value, ScaleIndex scale) {
    constexpr std::array<Fraction, 4> FACTORS{{{1, 100}, {1, 10}, {1, 1}, {10, 1}}};
    return Fraction{grid_value} * FACTORS[static_cast<int>(scale)];
}

inline Fraction value_of(std::string_view text, std::string_view times_and_over = "*/") {
    return Reader{text, times_and_over}.sum();
}

}  // namespace brindolet::vask
