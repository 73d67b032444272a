#include "numberwords/words/reading.h"

#include <algorithm>
#include <utility>

#include "numberwords/words/spelling.h"

namespace brindolet::tolba {
namespace {

bool is_in_order(const WordList& words, int index) {
    if (index + 1 == std::ssize(words)) return true;
    const int word = words[index].value;
    const int next = words[index + 1].value;
    const bool class_follows = next >= HUNDRED;
    switch (word) {
        case 4: return class_follows || next == 20;
        case 10: return next >= THOUSAND || (next >= 7 && next <= 9);
        case 20: return class_follows || next <= (value_at(words, index - 1) == 4 ? 16 : 9);
        case 30:
        case 40:
        case 50: return class_follows || next <= 9;
        case 60: return class_follows || next <= 16;
        case HUNDRED: return next != HUNDRED;
        case THOUSAND: return next <= HUNDRED;
        case MILLION:
        case MILLIARD: return next <= THOUSAND;
        default: return class_follows;
    }
}

// What the words so far have said in the class that is being written.
struct Place {
    int last_class = 0;  // the last "mille", "million" or "milliard"; 0 before the first
    bool hundreds = false;
    int count = 0;  // the words below a hundred since that class word or "cent", added up
};

// The classes come in falling order, and a class holds at most one "cent" and then one tens word
// from "vingt" up. These rules need more than the neighbours of a word.
bool fits_place(const WordList& words, int index, const Place& place) {
    const int word = words[index].value;
    if (word >= THOUSAND) return place.last_class == 0 || word < place.last_class;
    if (word == HUNDRED) {
        if (place.hundreds || place.count >= 20) return false;
        // "onze cents" to "dix-neuf cents" hold a thousand, so they only begin a number.
        return place.count < 11 || place.last_class == 0;
    }
    const bool opens_ten = word >= 20 || (word == 4 && value_at(words, index + 1) == 20);
    return !opens_ten || place.count < 20;
}

Place place_after(Place place, int word) {
    if (word >= THOUSAND) return {.last_class = word};
    if (word == HUNDRED) {
        if (place.count >= 11) place.last_class = THOUSAND;
        return {.last_class = place.last_class, .hundreds = true};
    }
    place.count += word;
    return place;
}

// "un cent" anywhere, and "un mille" where the "un" is alone in its class: "un million un mille",
// but not "cent un mille".
std::optional<Text> remark_on(const WordList& words, int index) {
    if (value_at(words, index - 1) != 1) return std::nullopt;
    if (words[index].value == HUNDRED) return "On dit 'cent' et non 'un cent' !";
    const bool un_alone = index == 1 || value_at(words, index - 2) >= THOUSAND;
    if (words[index].value == THOUSAND && un_alone) return "On dit 'mille' et non 'un mille' !";
    return std::nullopt;
}

// Of words that are all in order.
std::optional<std::int64_t> add_up(const WordList& words) {
    std::int64_t closed = 0;  // the classes that have had their class word
    std::int64_t open = 0;
    for (int i = 0; i < std::ssize(words); ++i) {
        const int word = words[i].value;
        if (word < HUNDRED) {
            const bool opens_eighty = word == 4 && value_at(words, i + 1) == 20;
            open += opens_eighty ? 80 - 20 : word;
            continue;
        }
        if (open > LARGEST_NUMBER / word) return std::nullopt;
        open = std::max<std::int64_t>(open, 1) * word;
        if (word >= THOUSAND) closed += std::exchange(open, 0);
    }
    if (closed + open > LARGEST_NUMBER) return std::nullopt;
    return closed + open;
}

}  // namespace

WordsReading words_to_value(const WordList& words) {
    if (words.empty()) return {};
    if (words.front().value == MILLIARD) return {.remarks = {"Combien de milliards ?"}};
    if (words.front().value == MILLION) return {.remarks = {"Combien de millions ?"}};

    WordsReading reading;
    bool rejected = false;
    Place place;
    for (int i = 0; i < std::ssize(words); ++i) {
        if (!is_in_order(words, i) || !fits_place(words, i, place)) {
            rejected = true;
        } else if (const auto remark = remark_on(words, i)) {
            reading.remarks.push_back(*remark);
        }
        place = place_after(place, words[i].value);
    }
    if (!rejected) reading.value = add_up(words);
    return reading;
}

std::optional<std::int64_t> digits_to_value(const Text& digits) {
    if (digits.empty()) return std::nullopt;
    std::int64_t value = 0;
    for (const char digit : digits) value = value * 10 + (digit - '0');
    return value;
}

}  // namespace brindolet::tolba
