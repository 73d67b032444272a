// The calculator's lines, held against fractions of any size that owe nothing to `Decimal` or to
// the evaluator.
#include <gtest/gtest.h>

#include <boost/multiprecision/cpp_int.hpp>
#include <cctype>
#include <optional>
#include <random>
#include <string>
#include <string_view>

#include "arithmetic/fractions.h"
#include "arithmetic/free_expression.h"

namespace brindolet::vask {
namespace {

using WholeNumber = boost::multiprecision::cpp_int;
using Exact = BasicFraction<WholeNumber>;

constexpr const char* BY_ZERO = "Division par zéro impossible !";
constexpr const char* INDETERMINATE = "Résultat indéterminé !";
constexpr const char* ENDLESS = "Ce quotient ne finit pas : calculez-le à part !";
constexpr const char* TOO_LONG = "Nombre trop long !";

// The value written after the line, or else the message.
std::string shown(const std::string& line) {
    const Calculation calculation = calculate(line);
    return calculation.message != nullptr ? calculation.message : calculation.value.to_utf8();
}

TEST(Calculator, ShowsTheTrueValueHoweverManyDigitsItsTermsHave) {
    const struct {
        const char* line;
        const char* value;
    } cases[] = {
        {"0,58369/4096+136=", "136,00014250..."},
        {"7626+5,0/256/256=", "7626,0000762..."},
        {"92280+0,09/8192=", "92280,000010..."},
        {"30,177/8192-6*265=", "-1589,996316..."},
        {"0,01/131072+1=", "1,0000000762..."},
        {"+0,1/3=", "0,0333333333..."},
        {"1/30,3-0=", "0,0330033003..."},
        {"0,1/65536+99=", "99,000001525..."},
        {"9223372+99,9/2048=", "9223372,0487..."},
        {"9,9/65536*999999=", "151,06186065..."},
        {"(0,5/65536+1)*99=", "99,000755310..."},
        {"9999999*9999999*9999999=", TOO_LONG},
        // A quotient whose digits end is cut as any long value is.
        {"(9,99999/8192)/1=", "0,0012207019..."},
        {"1+238,321/8192=", "1,0290919189..."},
        {"7,77777/8192*9999=", "9,4933987097..."},
        {"0,5/1024/1024/1024*1024=", "0,0000004768..."},
        // An endless quotient shows as many of its zeros as the line holds.
        {"1/0,9999999999999999999=", "1,0000000000..."},
        {"-1/0,99999999999999999999=", "-1,000000000..."},
    };
    for (const auto& [line, value] : cases) EXPECT_EQ(shown(line), value) << line;
}

TEST(Calculator, NamesADivisionByZeroWhereverItStands) {
    const struct {
        const char* line;
        const char* message;
    } cases[] = {
        {"(2/822,45)/0=", BY_ZERO},
        {"1/0,3*3*(2/0)=", BY_ZERO},
        {"5/(1/0,3*3-10)=", BY_ZERO},
        {"(1/0,3-1/0,3)/(0,5-0,5)=", INDETERMINATE},
        // Where nothing is divided by zero, an endless quotient is still only written out.
        {"5/(1/0,3*3-9)=", ENDLESS},
    };
    for (const auto& [line, message] : cases) EXPECT_EQ(shown(line), message) << line;
}

// --- The same rules, worked out on fractions ---

bool digits_end(const Exact& value) {
    WholeNumber bottom = value.bottom / gcd(value.top, value.bottom);
    for (const int factor : {2, 5}) {
        while (bottom % factor == 0) bottom /= factor;
    }
    return bottom == 1;
}

WholeNumber floor_of(const Exact& value) {
    WholeNumber quotient = value.top / value.bottom;
    if (quotient * value.bottom > value.top) --quotient;
    return quotient;
}

struct Worked {
    Exact value;
    bool written_whole = true;  // and so is every number that it comes from
    bool endless = false;
};

// Reads an internal line: a quotient of numbers written without a comma is rounded down, and an
// endless one may only be the value of the line, alone or beside zeros. The first division by zero
// ends the reading.
struct Truth {
    std::string_view rest;
    const char* message = nullptr;

    bool take(char wanted) {
        const bool found = rest.starts_with(wanted);
        if (found) rest.remove_prefix(1);
        return found;
    }

    std::optional<Worked> operand() {
        if (take('(')) {
            const std::optional<Worked> inside = sum();
            take(')');
            return inside;
        }
        Worked number;
        for (; !rest.empty() && (std::isdigit(rest[0]) || rest[0] == ','); rest.remove_prefix(1)) {
            if (!number.written_whole) number.value.bottom *= 10;
            if (rest[0] != ',') number.value.top = number.value.top * 10 + (rest[0] - '0');
            number.written_whole &= rest[0] != ',';
        }
        return number;
    }

    std::optional<Worked> quotient(const Worked& dividend, const Worked& divisor) {
        if (divisor.value.top == 0) {
            message = dividend.value.top == 0 ? INDETERMINATE : BY_ZERO;
            return std::nullopt;
        }
        const bool written_whole = dividend.written_whole && divisor.written_whole;
        const Exact exact = dividend.value * divisor.value.inverse();
        if (written_whole) return Worked{{floor_of(exact)}, true};
        return Worked{exact, false, !digits_end(exact)};
    }

    std::optional<Worked> product() {
        std::optional<Worked> value = operand();
        for (bool times; value && ((times = take('*')) || take('/'));) {
            const std::optional<Worked> next = operand();
            if (!next) return next;
            if (value->endless || next->endless) message = message ? message : ENDLESS;
            value = times ? Worked{value->value * next->value,
                                   value->written_whole && next->written_whole}
                          : quotient(*value, *next);
        }
        return value;
    }

    std::optional<Worked> sum() {
        std::optional<Worked> value = rest.starts_with('+') || rest.starts_with('-')
                                          ? std::optional<Worked>(Worked{})
                                          : product();
        for (bool plus; value && ((plus = take('+')) || take('-'));) {
            const std::optional<Worked> next = product();
            if (!next) return next;
            const bool meet = value->value.top != 0 && next->value.top != 0;
            if ((value->endless || next->endless) && meet) message = message ? message : ENDLESS;
            value = Worked{plus ? value->value + next->value : value->value - next->value,
                           value->written_whole && next->written_whole,
                           value->endless || next->endless};
        }
        return value;
    }
};

// As the line shows it: in full up to 15 signs, else its first 12 and "...", if they hold a
// decimal.
std::string written(const Exact& value) {
    constexpr int LONGEST = 15;
    constexpr int KEPT = 12;
    constexpr int DECIMALS_WORKED_OUT = 60;
    const Exact size = value.top < 0 ? Exact{-value.top, value.bottom} : value;
    const WholeNumber whole = floor_of(size);
    WholeNumber remainder = size.top - whole * size.bottom;
    std::string decimals;
    for (int i = 0; i < DECIMALS_WORKED_OUT; ++i) {
        remainder *= 10;
        decimals += static_cast<char>('0' + static_cast<int>(remainder / size.bottom));
        remainder %= size.bottom;
    }
    const std::string whole_part = (value.top < 0 ? "-" : "") + whole.str();
    if (remainder == 0) {
        decimals.erase(decimals.find_last_not_of('0') + 1);
        const std::string full = decimals.empty() ? whole_part : whole_part + "," + decimals;
        if (full.size() <= LONGEST) return full;
    }
    if (whole_part.size() + 1 >= KEPT) return TOO_LONG;
    return (whole_part + "," + decimals).substr(0, KEPT) + "...";
}

std::string truly_shown(const std::string& line) {
    Truth truth{line};
    const std::optional<Worked> value = truth.sum();
    if (truth.message != nullptr) return truth.message;
    EXPECT_TRUE(value && truth.rest == "=") << line;
    return value ? written(value->value) : "";
}

// Lines of up to five terms: decimals that stop after many places once divided by a power of two,
// long whole numbers, zeros, signs that open the line or a bracket, and brackets in brackets.
class LineMaker {
public:
    std::string line() { return expression(2) + "="; }

private:
    int below(int count) { return std::uniform_int_distribution(0, count - 1)(random_); }

    std::string digits(int count) {
        std::string written = std::to_string(1 + below(9));
        while (static_cast<int>(written.size()) < count) written += std::to_string(below(10));
        return written;
    }

    std::string power_of_two() { return std::to_string(1 << (1 + below(17))); }

    std::string number() {
        constexpr int MOST_SIGNS = 7;
        switch (below(10)) {
            case 0: return "0";
            case 1:
            case 2: return power_of_two();
            case 3: return digits(1 + below(MOST_SIGNS));
            case 4:
            case 5:
            case 6: {
                const int whole = 1 + below(MOST_SIGNS - 2);
                const std::string before = below(3) == 0 ? "0" : digits(whole);
                return before + "," + digits(MOST_SIGNS - 1 - static_cast<int>(before.size()));
            }
            default: return std::to_string(below(100)) + (below(4) == 0 ? ",5" : "");
        }
    }

    std::string operand(int depth) {
        if (depth > 0 && below(3) == 0) return "(" + expression(depth - 1) + ")";
        return number();
    }

    std::string expression(int depth) {
        std::string written = below(6) == 0 ? std::string(1, "+-"[below(2)]) : "";
        written += operand(depth);
        for (int signs = below(5); signs > 0; --signs) {
            const char sign = "+-*/"[below(4)];
            // Most quotients end only when their divisors are powers of two.
            written += sign;
            written += sign == '/' && below(2) == 0 ? power_of_two() : operand(depth);
        }
        return written;
    }

    std::mt19937 random_{26};
};

TEST(Calculator, ShowsTheTrueValueOfThousandsOfLines) {
    constexpr int LINES = 20000;
    LineMaker maker;
    int values = 0;
    int cut_values = 0;
    int refusals = 0;
    int wrong = 0;
    for (int i = 0; i < LINES && wrong < 10; ++i) {
        const std::string line = maker.line();
        const std::string truth = truly_shown(line);
        const std::string calculated = shown(line);
        EXPECT_EQ(calculated, truth) << line;
        wrong += calculated != truth;
        values += truth.find_first_of("0123456789") == 0 || truth.starts_with('-');
        cut_values += truth.ends_with("...");
        refusals += truth.ends_with('!');
    }
    // Every kind of outcome is met often.
    EXPECT_GT(values - cut_values, LINES / 10);
    EXPECT_GT(cut_values, LINES / 10);
    EXPECT_GT(refusals, LINES / 20);
}

}  // namespace
}  // namespace brindolet::vask
