// Inventing the number of a question.
#pragma once

#include <cstdint>

#include "numberwords/settings.h"
#include "toolkit/random.h"

namespace brindolet::tolba {

// Both ends included.
struct DigitRange {
    int minimum = 0;
    int maximum = 9;
};

struct DrawSettings {
    LevelFlags levels{};  // at least one must be ticked
    DigitRange zeros;     // how many; short numbers have a count of their own
    DigitRange tens;      // the middle digit of every class
};

// Never 0, which the word keyboard cannot write. A number of 2, 5 or 8 digits comes out shorter
// when the tens digit that leads it is drawn as 0.
std::int64_t draw_question_number(const DrawSettings& settings, Random& random);

// Another number than `previous`, unless the settings leave no choice.
std::int64_t draw_next_number(const DrawSettings& settings, std::int64_t previous, Random& random);

}  // namespace brindolet::tolba
