// Writing a number out, in words and in digits.
#pragma once

#include <cstdint>

#include "numberwords/words/word_list.h"

namespace brindolet::tolba {

// The most that the classes up to "milliard" can say.
constexpr std::int64_t LARGEST_NUMBER = 999'999'999'999;

// The words, with their links, of a number from 0 to `LARGEST_NUMBER`.
WordList digits_to_words(std::int64_t number);

// The full stop that ends a number on the board, right after its last word: "cent un.", "cent."
constexpr const char* FINAL_DOT = ".";

// Those words as one text, with their links and that dot.
Text number_words_text(std::int64_t number);

// "1 234 567"
Text format_digit_classes(const Text& digits);
Text format_digit_classes(std::int64_t number);

}  // namespace brindolet::tolba
