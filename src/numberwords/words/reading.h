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

// Only a French writing has a value: the classes fall from "milliard" to the units, and "cent"
// comes once in a class, after no tens word. "onze cents" to "dix-neuf cents" are read at the head
// of a number, and "un cent" and "un mille" wherever they stand, with a remark. Links are ignored.
WordsReading words_to_value(const WordList& words);

// Empty without a digit.
std::optional<std::int64_t> digits_to_value(const Text& digits);

}  // namespace brindolet::tolba
