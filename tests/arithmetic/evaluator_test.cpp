/*
 * Evaluates expressions given as text and compares either the decimal text of the value or the
 * reason for a refusal. Each table row may carry its own mode, and a row that names none gets the
 * default one, in which quotients are rounded down. The first test holds what must give a value,
 * the second what must give none.
 */
#include "arithmetic/questions/evaluator.h"

#include "support/session.h"

namespace brindolet::vask {
namespace {

// With positive answers, 9+(2-7) is accepted since the sum is 4, while 3-7+9 is refused because
// its running total falls to -4 before the 9 is added.
constexpr EvaluationMode POSITIVE{.positive_answers = true};
constexpr EvaluationMode EXACT{.exact_division = true};
// School division follows how the numbers are written: 7/2 gives 3, yet 7,5/2 gives 3,75 and
// (1,5+1,5)/2 gives 1,5, although that bracket comes to 3.
constexpr EvaluationMode SCHOOL{.school_division = true};

TEST(Evaluator, IsExactInDecimal) {
    // Without a mode, rounding goes down and not toward zero: (0-7)/2 is -4. A cut school quotient
    // loses its further digits instead, so -1/0,3 ends in a 3.
    const struct {
        const char* text;
        const char* value;
        EvaluationMode mode;
    } cases[] = {
        {"2+3*4=", "14"},
        {"8-6/2=", "5"},
        {"((2+3)*4-1)*2=", "38"},
        {"10/4*2=", "4"},
        {"12+7<25", "19"},
        {"1.5+1,25=", "2,75"},
        {"0,1+0,2-0,3=", "0"},
        {"0,3/0,1=", "3"},
        {"2,1/3=", "0"},
        {"(0-7)/2=", "-4"},
        {"-0,5+0,25=", "-0,25"},
        {"0,00001*0,00001=", "0,0000000001"},
        {"9999999*9999999*9=", "899999820000009"},
        // However many digits a number has.
        {"99999999999999999999*99999999999999999999=", "9999999999999999999800000000000000000001"},
        {"0,0000000001*0,0000000001+1=", "1,00000000000000000001"},
        {"9223372036854775807+1=", "9223372036854775808"},
        {"1/1024/1024/1024/1024=", "0,0000000000009094947017729282379150390625", EXACT},
        {"0,25/0,5=", "0,5", EXACT},
        {"990/0,01=", "99000", EXACT},
        // A quotient is rounded down where both of its terms come from numbers written without a
        // comma, whatever their values.
        {"7/2=", "3", SCHOOL},
        {"10/4*2=", "4", SCHOOL},
        {"(3+4)/(1+1)=", "3", SCHOOL},
        {"7/2/2=", "1", SCHOOL},
        {"7,5/2=", "3,75", SCHOOL},
        {"-7,5/2=", "-3,75", SCHOOL},
        {"5,0/3=", "1,66666666666666666", SCHOOL},
        {"5.0/3=", "1,66666666666666666", SCHOOL},
        {"(1,5+1,5)/2=", "1,5", SCHOOL},
        {"2,5*2/4=", "1,25", SCHOOL},
        {"7/(1,0+1)=", "3,5", SCHOOL},
        {"1/4*0,5=", "0", SCHOOL},
        {"0,5*4/3=", "0,666666666666666666", SCHOOL},
        {"1/0,3=", "3,33333333333333333", SCHOOL},
        {"-1/0,3=", "-3,33333333333333333", SCHOOL},
        {"0-(1/0,7)=", "-1,42857142857142857", SCHOOL},
        {"1/0,3+0=", "3,33333333333333333", SCHOOL},
        {"(2/0,3)=", "6,66666666666666666", SCHOOL},
        {"(9,99999/8192)/1=", "0,001220701904296875", SCHOOL},
        {"2-(7-5)=", "0", POSITIVE},
        {"9+(2-7)=", "4", POSITIVE},
        {"(2-7)*3+20=", "5", POSITIVE},
    };
    for (const auto& [text, value, mode] : cases) {
        const Evaluation evaluation = evaluate_expression(text, mode);
        // The next line dereferences the value, so a refusal has to stop the test here. The rows
        // after it are then not run.
        ASSERT_TRUE(evaluation.value) << text;
        EXPECT_EQ(evaluation.value->text(), value) << text;
    }
}

TEST(Evaluator, SaysWhyItRefuses) {
    const struct {
        const char* text;
        Refusal refusal;
        EvaluationMode mode;
    } cases[] = {
        {"1+(5/0)*2=", Refusal::division_by_zero},
        {"0/(2-2)=", Refusal::indeterminate},
        {"1/3=", Refusal::endless_quotient, EXACT},
        {"3+*4=", Refusal::malformed},
        {"-5=", Refusal::negative, POSITIVE},
        {"3-7+9=", Refusal::negative, POSITIVE},
        {"5-(2-7)=", Refusal::negative, POSITIVE},
        {"(2-7)*3=", Refusal::negative, POSITIVE},
        // A cut quotient may only be written out.
        {"1/0,3*3=", Refusal::endless_quotient, SCHOOL},
        {"1/0,3/2=", Refusal::endless_quotient, SCHOOL},
        {"5-1/0,3=", Refusal::endless_quotient, SCHOOL},
        {"1/0,3-5=", Refusal::endless_quotient, SCHOOL},
        {"3*(1/0,3)=", Refusal::endless_quotient, SCHOOL},
        // Before any endless quotient, a division by zero is named wherever it stands.
        {"(2/822,45)/0=", Refusal::division_by_zero, SCHOOL},
        {"5/(1/0,3*3-10)=", Refusal::division_by_zero, SCHOOL},
        {"(1/3)/0=", Refusal::division_by_zero, EXACT},
    };
    for (const auto& [text, refusal, mode] : cases) {
        const Evaluation evaluation = evaluate_expression(text, mode);
        EXPECT_FALSE(evaluation.value) << text;
        // The reason counts as much as the refusal: 5/0 is division_by_zero, whereas 0/(2-2) is
        // indeterminate.
        EXPECT_EQ(evaluation.refusal, refusal) << text;
    }
}

}  // namespace
}  // namespace brindolet::vask
