// Judging an answer, and finding what to say of a wrong one.
#pragma once

#include <cstdint>
#include <optional>

#include "numberwords/words/word_list.h"

namespace brindolet::tolba {

// What a pupil has typed: digits or words, by the type of the exercise.
struct Answer {
    Text digits;
    WordList words;
    std::optional<std::int64_t> value;  // empty when that is no number
    bool timed_out = false;
};

// Which links count as faults when they are missing or out of place.
struct LinkRules {
    bool count_et = false;
    bool count_hyphens = false;
};

struct Verdict {
    bool right = false;
    std::optional<Text> link_fault;  // what to say when only a link is wrong
};

// Only the first link that differs from good spelling is looked at.
Verdict judge_answer(const Answer& answer, std::int64_t expected, LinkRules rules);

// The comments on an answer that does not have the expected value.
Text compare_digits(const Text& typed, std::int64_t expected);
Text compare_words(const WordList& typed, std::int64_t expected);

}  // namespace brindolet::tolba
