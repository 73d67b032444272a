// The value of what a pupil has typed.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "numberwords/words/word_list.h"

namespace brindolet::tolba {

// The value of a typed word list, and the remarks that it earns on the way.
struct WordsReading {
    // Empty without a word, when a word is out of order, and above `LARGEST_NUMBER`.
    std::optional<std::int64_t> value;
    std::vector<Text> remarks;
};

// Each word is only checked against its neighbours, so "onze cents" is read too. Links are ignored.
WordsReading words_to_value(const WordList& words);

// Empty without a digit.
std::optional<std::int64_t> digits_to_value(const Text& digits);

}  // namespace brindolet::tolba
