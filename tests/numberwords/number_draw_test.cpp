/*
 * Draws question numbers by the hundred under hand-made settings and checks what can come out:
 * their shape, their length and their difference from the last one. The tests tick one or more
 * digit levels and look at the distinct numbers that the draws leave. As the draws are random, a
 * check has to hold for whatever number turns up.
 */
#include "numberwords/lesson/number_draw.h"

#include <fnmatch.h>
#include <gtest/gtest.h>

#include <set>

namespace brindolet::tolba {
namespace {

// Ticks one level. The level for n digits sits at index n - 1, so digits must run from 1 to
// DIGIT_LEVELS.
DrawSettings only(int digits, DigitRange zeros = {}, DigitRange tens = {}) {
    DrawSettings settings{.zeros = zeros, .tens = tens};
    settings.levels[digits - 1] = true;
    return settings;
}

std::set<std::int64_t> drawn(const DrawSettings& settings, int draws = 500) {
    Random random;
    std::set<std::int64_t> numbers;
    for (int i = 0; i < draws; ++i) numbers.insert(draw_question_number(settings, random));
    return numbers;
}

TEST(NumberDraw, NumbersHaveTheShapeOfTheirSettings) {
    // The tens range holds in each class of three digits. With five digits both tens are 3 and at
    // least three zeros must fill the other places, which leaves 30030 alone. Tens of 0 in a
    // number of two digits leave a single digit.
    const std::vector<std::pair<DrawSettings, const char*>> cases{
        {only(1), "[1-9]"},
        {only(2, {}, {3, 3}), "3[1-9]"},
        {only(2, {}, {0, 0}), "[1-9]"},
        {only(3), "[1-9]?0"},
        {only(4), "[1-9]?00"},
        {only(5, {3, 9}, {3, 3}), "30030"},
        {only(7, {9, 9}), "[1-9]?00000"},
        {only(10, {0, 0}, {7, 8}), "[1-9][1-9][78][1-9][1-9][78][1-9][1-9][78][1-9]"},
    };
    for (const auto& [settings, shape] : cases) {
        for (const std::int64_t number : drawn(settings)) {
            ASSERT_EQ(fnmatch(shape, std::to_string(number).c_str(), 0), 0)
                << number << ' ' << shape;
        }
    }
}

TEST(NumberDraw, EveryTickedLevelComesUp) {
    DrawSettings settings = only(1);
    settings.levels[5] = settings.levels[9] = true;
    std::set<std::size_t> lengths;
    for (const std::int64_t number : drawn(settings)) lengths.insert(std::to_string(number).size());
    EXPECT_EQ(lengths, (std::set<std::size_t>{1, 6, 10}));
}

TEST(NumberDraw, NoSettingsGiveZeroOrTooManyDigits) {
    for (int digits = 1; digits <= DIGIT_LEVELS; ++digits) {
        for (int zeros = 0; zeros <= 9; ++zeros) {
            for (const DigitRange tens : {DigitRange{0, 0}, {0, 9}, {5, 9}}) {
                const auto numbers = drawn(only(digits, {zeros, 9}, tens), 100);
                // The set is sorted, so its two ends speak for the rest.
                EXPECT_GT(*numbers.begin(), 0);
                EXPECT_LE(std::ssize(std::to_string(*numbers.rbegin())), digits);
            }
        }
    }
}

TEST(NumberDraw, ANumberIsOnlyRepeatedWhenThereIsNoOther) {
    Random random;
    for (int i = 0; i < 200; ++i) EXPECT_NE(draw_next_number(only(1), 7, random), 7);
    EXPECT_EQ(draw_next_number(only(5, {3, 9}, {3, 3}), 30030, random), 30030);
}

}  // namespace
}  // namespace brindolet::tolba
