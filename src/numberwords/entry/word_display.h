// Numbers in words, written in chalk in the current font. A word never parts from its link or its
// dot.
#pragma once

#include <cstdint>

#include "numberwords/words/word_list.h"
#include "platform/geometry.h"

namespace brindolet::tolba {

// The words are white; "mille", "million" and "milliard" can be set apart in yellow.
enum class WordColours { plain, classes_apart };

// Writes a number with its final dot, from line `line` of `area` on.
void draw_number_words(std::int64_t number, PixelRect area, int line, WordColours colours);

// The slate holds three lines of what the pupil types.
bool fits_on_slate(const WordList& words);
// Replaces what the slate shows.
void draw_slate(const WordList& words);

}  // namespace brindolet::tolba
