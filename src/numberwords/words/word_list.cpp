/*
 * Turns typed items into values and values back into text through one table of singular words. The
 * plural s is never stored: it is worked out from the neighbours at each call, so adding a word
 * can change the spelling of the one before it. The values 2, 100 read "deux cents", and a 5 after
 * them makes it "deux cent cinq".
 */
#include "numberwords/words/word_list.h"

#include <algorithm>
#include <array>

namespace brindolet::tolba {
namespace {

struct NumberWord {
    int value;
    const char* text;
};

// clang-format off
constexpr std::array<NumberWord, 26> NUMBER_WORDS{{
    {0, "zéro"}, {1, "un"}, {2, "deux"}, {3, "trois"}, {4, "quatre"}, {5, "cinq"}, {6, "six"},
    {7, "sept"}, {8, "huit"}, {9, "neuf"}, {10, "dix"}, {11, "onze"}, {12, "douze"},
    {13, "treize"}, {14, "quatorze"}, {15, "quinze"}, {16, "seize"},
    {20, "vingt"}, {30, "trente"}, {40, "quarante"}, {50, "cinquante"}, {60, "soixante"},
    {HUNDRED, "cent"}, {THOUSAND, "mille"}, {MILLION, "million"}, {MILLIARD, "milliard"},
}};
// clang-format on

// Whether the word at `index` is the first of its class of three digits.
bool opens_class(const WordList& words, int index) {
    return index == 0 || value_at(words, index - 1) >= THOUSAND;
}

// Where "cent" and "quatre-vingt" may take their s: at the end, and before the nouns "million" and
// "milliard", but not before "mille".
bool ends_count(const WordList& words, int index) {
    // A link after the last word announces another word, so the s is withheld already.
    const bool last = index + 1 == std::ssize(words) && words[index].link == WordLink::none;
    return last || value_at(words, index + 1) >= MILLION;
}

// The match is exact and in the singular, so "cents" is not found.
std::optional<NumberWord> find_word(const Text& text) {
    const auto* word = std::ranges::find_if(
        NUMBER_WORDS, [&](const NumberWord& known) { return text == known.text; });
    if (word == NUMBER_WORDS.end()) return std::nullopt;
    return *word;
}

bool may_be_plural(int value) {
    return value == 20 || value == HUNDRED || value >= MILLION;
}

bool is_plural(const WordList& words, int index) {
    const int before = value_at(words, index - 1);
    switch (words[index].value) {
        case 20: return before == 4 && ends_count(words, index);
        // "cent" needs a count other than 1 in its own class: "deux cents", but "mille cent".
        case HUNDRED: return !opens_class(words, index) && before != 1 && ends_count(words, index);
        case MILLION:
        // Only an "un" that is the whole count keeps the singular: "un million", but "vingt et un
        // millions".
        case MILLIARD: return index > 0 && !(before == 1 && opens_class(words, index - 1));
        default: return false;
    }
}

}  // namespace

// The 0 given beyond the ends is also the value of "zéro", so a caller cannot tell the two apart.
int value_at(const WordList& words, int index) {
    return index >= 0 && index < std::ssize(words) ? words[index].value : 0;
}

Text word_text(const WordList& words, int index) {
    // The search result is used unchecked, so the value must be one in the table; 70, for
    // instance, is not.
    Text text = std::ranges::find(NUMBER_WORDS, words[index].value, &NumberWord::value)->text;
    if (is_plural(words, index)) text += 's';
    return text;
}

Text link_text(WordLink link) {
    if (link == WordLink::none) return {};
    return link == WordLink::hyphen ? "-" : " et";
}

WordLink proper_link(const WordList& words, int index) {
    const int word = words[index].value;
    const int next = value_at(words, index + 1);
    // Links stand only between two words below a hundred: "cent un" has none.
    if (word >= HUNDRED || next == 0 || next >= HUNDRED) return WordLink::none;
    const bool eighty = word == 20 && value_at(words, index - 1) == 4;
    // 21 and 71 take "et", while 81 and 91 take a hyphen, since their "vingt" follows a 4.
    return (next == 1 || next == 11) && !eighty ? WordLink::et : WordLink::hyphen;
}

std::optional<WordList> add_keyboard_word(WordList words, const Text& item) {
    if (item == "-" || item == "et") {
        // A second link in a row is refused, as is one before the first word.
        if (words.empty() || words.back().link != WordLink::none) return std::nullopt;
        words.back().link = item == "-" ? WordLink::hyphen : WordLink::et;
        return words;
    }
    const std::optional<NumberWord> word = find_word(item);
    // The limit counts words, so a link can still be added to a full list.
    if (!word || std::ssize(words) == MAX_TYPED_WORDS) return std::nullopt;
    words.push_back({word->value});
    return words;
}

Text spelling_with_plural(const Text& item) {
    const std::optional<NumberWord> word = find_word(item);
    return word && may_be_plural(word->value) ? item + "s" : item;
}

}  // namespace brindolet::tolba
