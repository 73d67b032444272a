// A number as a list of French words, and the rules of its plurals, hyphens and "et".
//
// A word is known by its value and its plural s follows from its neighbours, so the board and the
// word keyboard cannot spell a number differently.
#pragma once

#include <optional>
#include <vector>

#include "platform/text.h"

namespace brindolet::tolba {

// The class words.
constexpr int HUNDRED = 100;
constexpr int THOUSAND = 1'000;
constexpr int MILLION = 1'000'000;
constexpr int MILLIARD = 1'000'000'000;

// What joins a word to the next.
enum class WordLink { none, hyphen, et };

struct WordEntry {
    int value = 0;  // 0 to 16, a ten up to 60, or a class word
    WordLink link = WordLink::none;
};

using WordList = std::vector<WordEntry>;

constexpr int MAX_TYPED_WORDS = 49;

// The value of the word at `index`; 0 beyond either end of the list.
int value_at(const WordList& words, int index);
// The word at `index`, with its s where it takes one.
Text word_text(const WordList& words, int index);
// "-", " et" or nothing.
Text link_text(WordLink link);
// The link that good spelling puts after the word at `index`.
WordLink proper_link(const WordList& words, int index);

// A keyboard item as it can be spelt at its longest: "cent", "vingt", "million" and "milliard" with
// their s, any other item as it is.
Text spelling_with_plural(const Text& item);

// The list with one more item: a word in the singular, "-" or "et". Empty when the item is refused:
// a link needs a word that has none yet.
std::optional<WordList> add_keyboard_word(WordList words, const Text& item);

}  // namespace brindolet::tolba
