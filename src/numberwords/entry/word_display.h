// Numbers in words, written in chalk in the current font. A word never parts from its link or its
// dot.
#pragma once

#include <cstdint>
#include <vector>

#include "numberwords/words/word_list.h"
#include "platform/geometry.h"
#include "toolkit/stroked_text.h"

namespace brindolet::tolba {

// The words are white; "mille", "million" and "milliard" can be set apart in yellow.
enum class WordColours { plain, classes_apart };

// Writes a number with its final dot, from line `line` of `area` on.
void draw_number_words(std::int64_t number, PixelRect area, int line, WordColours colours);

// A word as it is written, with what follows it up to the next word.
struct PlacedWord {
    Text text;
    int value = 0;
    WordPlace place;
};

// The slate holds three lines of what the pupil types.
struct Slate {
    std::vector<PlacedWord> words;
};
// Lays out `words` on the slate, up to the first that finds no room.
Slate lay_out_slate(const WordList& words);
bool fits_on_slate(const WordList& words);
// Replaces what the slate shows.
void draw_slate(const Slate& slate);

}  // namespace brindolet::tolba
