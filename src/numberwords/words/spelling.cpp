/*
 * Splits a number into classes of three digits, turns each into word values, and sets the links
 * once the list is complete. The text is then built from that list, so it follows the plural and
 * link rules kept with the word list.
 */
#include "numberwords/words/spelling.h"

#include <algorithm>

#include "toolkit/formats.h"

namespace brindolet::tolba {
namespace {

// From 0, which adds nothing, to 99.
void append_below_hundred(WordList& words, int number) {
    if (number >= 80) {
        words.insert(words.end(), {{4}, {20}});
        number -= 80;
    } else if (number >= 20) {
        // Stopping at 60 leaves 10 to 19 over for the seventies: 75 gives 60, 15.
        const int tens = std::min(number / 10 * 10, 60);
        words.push_back({tens});
        number -= tens;
    }
    // 17 to 19 have no word of their own: 97 gives 4, 20, 10, 7.
    if (number > 16) {
        words.push_back({10});
        number -= 10;
    }
    if (number > 0) words.push_back({number});
}

void append_below_thousand(WordList& words, int number) {
    const int hundreds = number / HUNDRED;
    // A single hundred is "cent" alone, so its 1 is dropped.
    if (hundreds > 1) words.push_back({hundreds});
    if (hundreds > 0) words.push_back({HUNDRED});
    append_below_hundred(words, number % HUNDRED);
}

}  // namespace

WordList digits_to_words(std::int64_t number) {
    // The steps below add nothing for a zero, which would leave the list empty.
    if (number == 0) return {WordEntry{0}};
    WordList words;
    for (const int class_word : {MILLIARD, MILLION, THOUSAND}) {
        const int count = static_cast<int>(number / class_word % THOUSAND);
        if (count == 0) continue;
        // "un million", but never "un mille".
        if (count > 1 || class_word != THOUSAND) append_below_thousand(words, count);
        words.push_back({class_word});
    }
    append_below_thousand(words, static_cast<int>(number % THOUSAND));
    // A link depends on both neighbours, so it has to wait for the last word.
    for (int i = 0; i < std::ssize(words); ++i) words[i].link = proper_link(words, i);
    return words;
}

Text number_words_text(std::int64_t number) {
    const WordList words = digits_to_words(number);
    Text text;
    for (int i = 0; i < std::ssize(words); ++i) {
        // " et" brings its own space before it but needs one after it; a hyphen needs neither.
        if (i > 0 && words[i - 1].link != WordLink::hyphen) text += ' ';
        text += word_text(words, i) + link_text(words[i].link);
    }
    return text + FINAL_DOT;
}

Text format_digit_classes(const Text& digits) {
    Text grouped;
    for (int i = 0; i < digits.length(); ++i) {
        // Counted from the right: seven digits get a space before the second and the fifth.
        if (i > 0 && (digits.length() - i) % 3 == 0) grouped += ' ';
        grouped += digits[i];
    }
    return grouped;
}

Text format_digit_classes(std::int64_t number) {
    return format_digit_classes(format_number(number));
}

}  // namespace brindolet::tolba
