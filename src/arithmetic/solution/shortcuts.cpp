/*
 * Finds a quick way to work out a question in the head and writes it as coloured lines. Sums and
 * differences split the second term into a round number and a rest. Products and quotients look
 * through a table of tricks for a fitting number, and the trick's function writes the lines from
 * the value worked on and the scale of the number that fitted. The result is empty where no
 * shortcut applies.
 */
#include "arithmetic/solution/shortcuts.h"

#include <array>
#include <optional>

#include "arithmetic/levels.h"
#include "arithmetic/questions/decimal.h"
#include "arithmetic/solution/line.h"
#include "arithmetic/solution/solution.h"
#include "arithmetic/solution/terms.h"

namespace brindolet::vask {
namespace {

// --- Sums and differences: the second term as a round number, plus or minus a rest ---

// Tens are counted in the term's own scale: those of 1,3 are worth 1.
struct RoundAndRest {
    Decimal round;
    Decimal rest;
    // For 28 as 30 - 2, the round number goes too far by the rest.
    bool rounded_up = false;  // the rest is then taken back
};

std::optional<RoundAndRest> split_second_term(const Terms& terms) {
    const Term term = terms.second;
    const int rest = term.grid_value % 10;
    const int tens = term.grid_value - rest;
    // A round term such as 20 has no rest, and a single digit such as 7 has no tens, so there is
    // nothing to split.
    if (rest == 0 || tens == 0) return std::nullopt;

    // Hundredths beside a whole number are clearer in columns.
    const Decimal left = terms.left_operand();
    const bool meets_whole = left.is_whole() || terms.first.value().is_whole();
    if (term.scale == ScaleIndex::hundredths && meets_whole) return std::nullopt;

    const Decimal next_ten = term.factor() * (tens + 10);
    // Decimals added to a whole number are split downwards: 45+2,8 goes by 45+2 and then 0,8,
    // which never leaves the whole numbers before the last step.
    const bool adds_decimals_to_whole =
        terms.operation == Operation::addition && left.is_whole() && !term.value().is_whole();
    // Rounding up pays when the rest is 6 or more, or when it reaches a multiple of 100: 94
    // becomes 100 - 6 although its rest is only 4.
    const bool next_ten_is_handy = rest > 5 || next_ten.shifted(-2).is_whole();
    // The round number must stay below the left operand, which also keeps the halfway value of a
    // subtraction above zero.
    if (next_ten_is_handy && next_ten < left && !adds_decimals_to_whole) {
        return RoundAndRest{next_ten, next_ten - term.value(), true};
    }
    return RoundAndRest{term.factor() * tens, term.factor() * rest, false};
}

std::optional<ShortcutMethod> additive_shortcut(const Terms& terms) {
    const std::optional<RoundAndRest> split = split_second_term(terms);
    if (!split) return std::nullopt;
    const auto [round, rest, rounded_up] = *split;

    const bool adds = terms.operation == Operation::addition;
    // The rest is added in a sum split downwards or a difference split upwards. 52-28 is
    // 52-(30-2), so (52-30)+2, then 22+2=24; but 52+28 is (52+30)-2, then 82-2=80.
    const bool adds_rest = adds != rounded_up;
    const Piece operation = sign(written_sign(terms.operation));
    const char* const rest_sign = adds_rest ? "+" : "-";
    const Decimal left = terms.left_operand();
    const Decimal halfway = adds ? left + round : left - round;

    // The first line shows the split, the second moves the brackets to the step done first, and
    // the third starts from that step's value.
    return ShortcutMethod{{
        {blue(left), operation, sign("("), red(round), sign(rounded_up ? "-" : "+"), red(rest),
         sign(")="), result_to_come()},
        {sign("("), blue(left), operation, red(round), sign(")"), sign(rest_sign), red(rest),
         sign("="), result_to_come()},
        equation(interim(halfway), rest_sign, red(rest),
                 result(adds_rest ? halfway + rest : halfway - rest)),
    }};
}

// --- Products and quotients: `x` is worked on; `unit` is the factor of the other's scale ---

// "(36x100):4"
Line two_moves(Decimal x, const char* first_sign, Decimal first, const char* second_sign,
               Decimal second, const Line& ending) {
    Line line{sign("("), blue(x),           sign(first_sign), blue(first),
              sign(")"), sign(second_sign), blue(second)};
    append(line, ending);
    return line;
}

Decimal over(Decimal x, Decimal power_of_ten) {
    // Dividing by a power of ten only moves the comma, so the quotient has an end; the 0 merely
    // fills in for an empty result.
    return exact_quotient(x, power_of_ten).value_or(0);
}

// Doubles twice: 7 gives 14, then 28. The unit goes unused because this trick fits the value 4
// alone, but every function in the table needs the same parameters.
Lines times_four(Decimal x, Decimal /*unit*/) {
    return {equation(blue(x), "+", blue(x), interim(x * 2)),
            equation(interim(x * 2), "+", interim(x * 2), result(x * 4))};
}

Lines over_four(Decimal x, Decimal /*unit*/) {
    return {equation(blue(x), ":", blue(2), interim(x.half())),
            equation(interim(x.half()), ":", blue(2), result(x.half().half()))};
}

Lines times_eight(Decimal x, Decimal /*unit*/) {
    return {equation(blue(x), "x", blue(2), interim(x * 2)),
            equation(interim(x * 2), "x", blue(2), interim(x * 4)),
            equation(interim(x * 4), "x", blue(2), result(x * 8))};
}

// Halves three times: 56 gives 28, 14 and 7. An odd number passes through decimals, as 20 does in
// 10, 5 and 2,5.
Lines over_eight(Decimal x, Decimal /*unit*/) {
    const Decimal quarter = x.half().half();
    return {equation(blue(x), ":", blue(2), interim(x.half())),
            equation(interim(x.half()), ":", blue(2), interim(quarter)),
            equation(interim(quarter), ":", blue(2), result(quarter.half()))};
}

// For 23, the lines are 23x10+23 and then 230+23=253.
Lines times_eleven(Decimal x, Decimal /*unit*/) {
    return {two_moves(x, "x", 10, "+", x, {result_to_come()}),
            equation(blue(x * 10), "+", blue(x), result(x * 11))};
}

// Ten times, plus half of that. For 6x1,5 the unit is 0,1, so the tenfold is 6x1=6, its half is 3,
// and the sum is 9.
Lines times_fifteen(Decimal x, Decimal unit) {
    const Decimal tenfold = x * unit * 10;
    return {
        equation(blue(x), "x", blue(unit * 10), interim(tenfold)),
        equation(interim(tenfold), ":", blue(2), interim(tenfold.half())),
        equation(interim(tenfold), "+", interim(tenfold.half()), result(tenfold + tenfold.half()))};
}

// Five is half of ten on the same scale: 18x50 has the unit 10, so it becomes 18x100=1800, then
// 1800:2=900.
Lines times_five(Decimal x, Decimal unit) {
    const Decimal ten = unit * 10;
    return {two_moves(x, "x", ten, ":", 2, {result_to_come()}),
            equation(blue(x * ten), ":", blue(2), result((x * ten).half()))};
}

// Divides by ten and doubles: 35:5 is 3,5x2=7.
Lines over_five(Decimal x, Decimal unit) {
    const Decimal ten = unit * 10;
    return {two_moves(x, ":", ten, "x", 2, {result_to_come()}),
            equation(blue(over(x, ten)), "x", blue(2), result(over(x, ten) * 2))};
}

Lines times_twenty_five(Decimal x, Decimal unit) {
    const Decimal hundred = unit * 100;
    // A quarter is taken as two halves: 12x25 is 1200:4, worked out as 600 and then 300.
    return {two_moves(x, "x", hundred, ":", 4, {sign("="), result_to_come()}),
            equation(blue(x * hundred), ":", blue(4), result((x * hundred).half().half()))};
}

// The reverse of `times_twenty_five`: 300:25 is 3x4=12.
Lines over_twenty_five(Decimal x, Decimal unit) {
    const Decimal hundred = unit * 100;
    return {two_moves(x, ":", hundred, "x", 4, {sign("="), result_to_come()}),
            equation(blue(over(x, hundred)), "x", blue(4), result(over(x, hundred) * 4))};
}

struct Trick {
    Operation operation;
    int number;
    bool on_any_scale;  // the trick for 15 also serves 1,5 and 150
    Lines (*lines)(Decimal x, Decimal unit);

    bool suits(Term term) const {
        // On any scale only the grid value counts, and the factor reaches the lines as `unit`.
        // Otherwise the value itself must match, so 0,4 and 40 do not get the trick for 4, whose
        // lines take no account of scale.
        return on_any_scale ? term.grid_value == number : term.value() == number;
    }
};

// The first that suits is shown.
// clang-format off
constexpr auto TRICKS = std::to_array<Trick>({
    {Operation::multiplication,  4, false, times_four},
    {Operation::multiplication,  8, false, times_eight},
    {Operation::multiplication, 11, false, times_eleven},
    {Operation::multiplication, 15, true,  times_fifteen},
    {Operation::multiplication,  5, true,  times_five},
    {Operation::multiplication, 25, true,  times_twenty_five},
    {Operation::division,        4, false, over_four},
    {Operation::division,        8, false, over_eight},
    {Operation::division,        5, true,  over_five},
    {Operation::division,       25, true,  over_twenty_five},
});
// clang-format on

}  // namespace

std::optional<ShortcutMethod> find_shortcut(const Terms& terms) {
    if (terms.is_additive()) return additive_shortcut(terms);

    const auto& [operation, first, second] = terms;
    // The order of the table decides, not that of the terms: 8x4 uses the trick for 4, which is
    // tried on both terms before the one for 8.
    for (const Trick& trick : TRICKS) {
        if (trick.operation != operation) continue;
        // Either factor of a product may fit, and the other is then worked on: 25x12 works on 12.
        // In a quotient only the divisor can fit, as the tricks do not hold for the number
        // divided.
        if (operation == Operation::multiplication && trick.suits(first)) {
            return ShortcutMethod{trick.lines(second.value(), first.factor())};
        }
        if (trick.suits(second)) {
            return ShortcutMethod{trick.lines(terms.left_operand(), second.factor())};
        }
    }
    return std::nullopt;
}

}  // namespace brindolet::vask
