/*
 * Builds a random number digit by digit, from the units up, once a ticked level has set its length
 * and a plan has set where zeros should go. The walk updates the plan as it goes, so positions
 * must come in rising order. A draw that repeats the previous number is made again, up to a limit.
 */
#include "numberwords/lesson/number_draw.h"

#include <algorithm>
#include <numeric>
#include <vector>

namespace brindolet::tolba {
namespace {

constexpr DigitRange NONZERO_DIGITS{1, 9};
constexpr int FIRST_LEVEL_WITH_LISTED_ZEROS = 3;
constexpr int FIRST_LEVEL_WITH_DESK_MINIMUM = 4;
constexpr int FIRST_LEVEL_WITH_DESK_MAXIMUM = 5;
constexpr int MAX_DRAWS = 50;

// Where the zeros of a number go. Positions count from 0, the units.
struct ZeroPlan {
    int budget = 0;
    std::vector<int> candidates;
    int next = 0;           // the candidate that the walk is waiting for
    bool deferred = false;  // a zero is owed to the next position that is free to take it
};

int draw_in(DigitRange range, Random& random) {
    return range.minimum + random.below(range.maximum - range.minimum + 1);
}

int draw_level(const LevelFlags& levels, Random& random) {
    // The level is the highest position, so level 2 means three digits. With no level ticked this
    // would never end.
    int level = random.below(DIGIT_LEVELS);
    while (!levels[level]) level = random.below(DIGIT_LEVELS);
    return level;
}

ZeroPlan plan_zeros(int level, DigitRange zeros, Random& random) {
    // Up to level 3 both ends become level - 1: four digits plan two zeros, whatever the desk
    // says.
    if (level < FIRST_LEVEL_WITH_DESK_MINIMUM) zeros.minimum = level - 1;
    if (level < FIRST_LEVEL_WITH_DESK_MAXIMUM) zeros.maximum = level - 1;
    const int count = draw_in(zeros, random);

    // The two highest positions are never candidates.
    std::vector<int> candidates(level >= FIRST_LEVEL_WITH_LISTED_ZEROS ? level - 1 : 0);
    std::iota(candidates.begin(), candidates.end(), 0);
    shuffle_bytes(candidates, random);
    const int chosen = std::clamp(count, 0, static_cast<int>(candidates.size()));
    // The walk compares its position with one candidate at a time, so the chosen ones must rise:
    // {3, 0, 2, 1} with two chosen becomes {0, 3, 2, 1}.
    std::sort(candidates.begin(), candidates.begin() + chosen);
    // Three digits have no candidates; the zero owed from the start falls on their units.
    return {.budget = count, .candidates = candidates, .deferred = count != 0};
}

bool is_tens_position(int position) {
    return position % 3 == 1;
}

// Whether the digit drawn for `position`, which is not the leading one, is to be a zero.
bool takes_zero(ZeroPlan& plan, int position, int digit, DigitRange tens) {
    const bool listed =
        plan.next < std::ssize(plan.candidates) && plan.candidates[plan.next] == position;
    if (digit != 0 && plan.budget <= 0) return false;
    if (digit != 0 && !listed) {
        // A tens position leaves the debt standing for the next one.
        return !is_tens_position(position) && std::exchange(plan.deferred, false);
    }
    ++plan.next;
    // With tens from 1 up, four digits list positions 0 and 1; the second zero moves to the
    // hundreds, as in 5070.
    if (is_tens_position(position) && tens.minimum > 0) {
        plan.deferred = true;
        return false;
    }
    --plan.budget;
    return true;
}

}  // namespace

std::int64_t draw_question_number(const DrawSettings& settings, Random& random) {
    const int level = draw_level(settings.levels, random);
    ZeroPlan plan = plan_zeros(level, settings.zeros, random);
    std::int64_t number = 0;
    std::int64_t weight = 1;
    for (int position = 0; position <= level; ++position, weight *= 10) {
        int digit = draw_in(is_tens_position(position) ? settings.tens : NONZERO_DIGITS, random);
        if (position < level) {
            if (takes_zero(plan, position, digit, settings.tens)) digit = 0;
        } else if (number == 0 && digit == 0) {
            // Only a number that is all zeros gets a new leading digit; 4 units under a 0 stay 4.
            digit = draw_in(NONZERO_DIGITS, random);
        }
        number += digit * weight;
    }
    return number;
}

std::int64_t draw_next_number(const DrawSettings& settings, std::int64_t previous, Random& random) {
    std::int64_t number = previous;
    for (int draws = 0; draws < MAX_DRAWS && number == previous; ++draws) {
        number = draw_question_number(settings, random);
    }
    return number;
}

}  // namespace brindolet::tolba
