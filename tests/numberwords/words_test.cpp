/*
 * Takes numbers through spelling, typing, reading and judging, and checks that the way back gives
 * the number or the words it started from. Small helpers turn a spelling into a WordList, by whole
 * keys with typed or letter by letter with typed_on_keyboard, and written turns the list back into
 * text. Round trips cover the right spellings; tables and near misses cover the odd and broken
 * ones, which must have no value unless the reader admits them. The Judge tests then pin down
 * which fault the pupil is told about.
 */
#include <map>
#include <ranges>

#include "numberwords/entry/word_keyboard.h"
#include "numberwords/french.h"
#include "numberwords/lesson/judge.h"
#include "numberwords/pupil.h"
#include "numberwords/screen_layout.h"
#include "numberwords/words/reading.h"
#include "numberwords/words/spelling.h"
#include "support/session.h"
#include "toolkit/random.h"

namespace brindolet::tolba {
namespace {

using test::french;

constexpr LinkRules STRICT{.count_et = true, .count_hyphens = true};

// The list that the keys of `words` leave; a refused key changes nothing.
WordList typed(const std::string& words) {
    WordList list;
    for (const std::string& label : test::key_labels(words)) {
        list = add_keyboard_word(list, label).value_or(list);
    }
    return list;
}

// A link is kept in the word before it, so it is written right after that word. A hyphen then
// joins the next word directly; otherwise a blank comes between: "vingt-deux", but "deux mille".
std::string written(const WordList& words) {
    Text text;
    for (int i = 0; i < std::ssize(words); ++i) {
        if (i > 0 && words[i - 1].link != WordLink::hyphen) text += ' ';
        text += word_text(words, i) + link_text(words[i].link);
    }
    return text.to_utf8();
}

Verdict judged(const std::string& words, std::int64_t expected, LinkRules rules) {
    const WordList list = typed(words);
    return judge_answer({.words = list, .value = words_to_value(list).value}, expected, rules);
}

// The test's french and digits_to_words must agree, and the typed list must read as the number
// without a remark. STRICT makes the judge count links too, so a hyphen or an "et" lost on the way
// fails here.
void expect_round_trip(std::int64_t number) {
    const std::string spelling = french(number);
    const WordList list = typed(spelling);
    const WordsReading reading = words_to_value(list);
    EXPECT_EQ(written(digits_to_words(number)), spelling);
    EXPECT_EQ(written(list), spelling);
    EXPECT_EQ(reading.value, number) << spelling;
    EXPECT_TRUE(reading.remarks.empty()) << spelling;
    EXPECT_TRUE(judge_answer({.words = list, .value = reading.value}, number, STRICT).right)
        << spelling;
}

TEST(Words, EveryNumberBelowTenThousandIsSpeltTypedReadAndJudgedAlike) {
    for (int number = 1; number < 10'000 && !HasFailure(); ++number) expect_round_trip(number);
}

TEST(Words, LargeNumbersAreSpeltTypedReadAndJudgedAlike) {
    // Class values where the spelling turns: "et" in 21 and 71 but not in 81 and 91, a plural s in
    // 80 and 200, lost by the hundred in 280. 0 and 80 are repeated to come up more often, and the
    // count must stay at the 16 that is drawn below.
    const std::array awkward{0, 0, 0, 1, 21, 71, 80, 80, 81, 91, 100, 101, 180, 200, 280, 900};
    Random random;
    for (int i = 0; i < 20'000 && !HasFailure(); ++i) {
        // A digit for the milliards, 0 at least one time in three so that shorter numbers come up,
        // then three classes. A leading 2 followed by 0, 21 and 80 gives 2'000'021'080.
        std::int64_t number = random.below(3) == 0 ? 0 : random.below(10);
        for (int classes = 0; classes < 3; ++classes) {
            const bool any = random.below(4) == 0;
            number = number * 1000 + (any ? random.below(1000) : awkward[random.below(16)]);
        }
        if (number != 0) expect_round_trip(number);
    }
}

// What the word keyboard writes when `keys` are typed on it.
WordList typed_on_keyboard(const std::string& keys) {
    WordList words;
    Typing typing;
    for (const char key : keys) {
        // Typing carries the state from letter to letter, and pressed lists the keys that this
        // letter brought down, none or several: "cinq" waits because of "cinquante", and a hyphen
        // after it presses both "cinq" and "-".
        typing = type_on_word_keyboard(typing, key);
        for (const int pressed : typing.pressed) {
            words = add_keyboard_word(words, KEYBOARD_WORDS[pressed].label).value_or(words);
        }
    }
    return words;
}

enum class Form { in_full, in_prefixes, mixed };

// The keys that write `spelling`: each word in full, cut to the letters that tell it apart, or cut
// anywhere in between; then a blank, as a pupil may end with.
std::string keys_for(const std::string& spelling, Form form, int seed) {
    std::string keys;
    std::string word;
    int index = 0;
    for (const char letter : spelling + ' ') {
        if (letter != ' ' && letter != '-') {
            word += letter;
            continue;
        }
        // In mixed form the length runs from the shortest prefix to the whole word. "quatre" needs
        // five of its six letters, so the remainder is taken by 2: seed 4 at the first word adds 0
        // and gives "quatr". The step of 3 varies the cut from word to word.
        const auto shortest = test::shortest_prefix(word).size();
        const auto length = form == Form::in_full ? word.size()
                            : form == Form::in_prefixes
                                ? shortest
                                : shortest + (seed + 3 * index++) % (word.size() - shortest + 1);
        keys += word.substr(0, length) + letter;
        word.clear();
    }
    return keys;
}

TEST(Words, ANumberTypedInFullInPrefixesOrMixedIsWrittenAsItIsSpelt) {
    std::vector<std::int64_t> numbers{200,        280,           580,          1'080,
                                      80'000,     200'000,       1'001'000,    21'000'071,
                                      80'000'000, 2'000'000'000, 9'999'999'999};
    for (int number = 1; number <= 120; ++number) numbers.push_back(number);
    Random random;
    for (int i = 0; i < 150; ++i) {
        const int digits = 3 + random.below(8);
        std::int64_t number = 1 + random.below(9);
        for (int digit = 1; digit < digits; ++digit) number = number * 10 + random.below(10);
        numbers.push_back(number);
    }
    for (const std::int64_t number : numbers) {
        const std::string spelling = written(digits_to_words(number));
        for (const Form form : {Form::in_full, Form::in_prefixes, Form::mixed}) {
            const std::string keys = keys_for(spelling, form, static_cast<int>(number % 7));
            const WordList list = typed_on_keyboard(keys);
            const WordsReading reading = words_to_value(list);
            EXPECT_EQ(written(list), spelling) << '"' << keys << '"';
            EXPECT_EQ(reading.value, number) << '"' << keys << '"';
            EXPECT_TRUE(reading.remarks.empty()) << '"' << keys << '"';
        }
    }
}

// The fewest letters that write `label` once a blank ends them: the first key that begins with
// them is its own.
std::string fewest_letters(const std::string& label) {
    // label must be a key's own label: then the whole word at the latest finds a key, and first
    // can be read. The order of KEYBOARD_WORDS decides the result: "milli" finds "million" before
    // "milliard", so it is enough here, while shortest_prefix needs "millio".
    std::string letters;
    for (const char letter : label) {
        letters += letter;
        const auto first = std::ranges::find_if(KEYBOARD_WORDS, [&](const WordKey& key) {
            return std::string_view(key.label).starts_with(letters);
        });
        if (first->label == label) break;
    }
    return letters;
}

// Each word by its fewest letters: with a blank after it, those that a blank ends into it;
// without, those that tell it from every other word. A blank ends the whole.
std::string shortest_keys(const std::string& spelling, bool blanks) {
    std::string keys;
    std::string word;
    for (const char letter : spelling + ' ') {
        if (letter != ' ' && letter != '-') {
            word += letter;
            continue;
        }
        // The keyboard writes the plural s itself.
        const bool plural = word != "trois" && word != "six" && word.ends_with('s');
        // A plural is no key's label: fewest_letters would run through "cents" to its s and find
        // no key. "trois" keeps its s because there it belongs to the word.
        if (plural) word.pop_back();
        keys += blanks ? fewest_letters(word) : test::shortest_prefix(word);
        if (blanks || letter == '-') keys += letter;
        word.clear();
    }
    return blanks ? keys : keys + ' ';
}

// Every word in full, with nothing between words but the hyphens.
std::string keys_in_full(std::string spelling) {
    // "vingt et un" becomes "vingtetun ", which the keyboard has to split by itself; the blank
    // ends a last word that still waits, such as "cinq".
    std::erase(spelling, ' ');
    return spelling + ' ';
}

TEST(Words, EveryNumberToTwoThousandTypedByTheFewestLettersReadsAsItself) {
    for (int number = 1; number <= 2'000; ++number) {
        const std::string spelling = written(digits_to_words(number));
        const WordList in_full = typed_on_keyboard(keys_in_full(spelling));
        EXPECT_EQ(written(in_full), spelling) << '"' << keys_in_full(spelling) << '"';
        for (const bool blanks : {true, false}) {
            // "cen" goes on with "cent", so "cent neuf" needs its blank.
            if (!blanks && spelling.find("cent neuf") != std::string::npos) continue;
            const std::string keys = shortest_keys(spelling, blanks);
            const WordList list = typed_on_keyboard(keys);
            EXPECT_EQ(written(list), spelling) << '"' << keys << '"';
            EXPECT_EQ(words_to_value(list).value, number) << '"' << keys << '"';
        }
    }
}

// As the word keyboard ends the letters that wait when the answer is validated.
std::int64_t value_typed_in_full(const std::string& spelling) {
    // A reading without a value becomes -1, which no tested number equals, so the comparison fails
    // instead of reading an empty optional.
    return words_to_value(typed_on_keyboard(spelling + ' ')).value.value_or(-1);
}

TEST(Words, EveryNumberTypedInFullInEitherSpellingReadsAsItself) {
    std::vector<std::int64_t> numbers;
    for (int number = 1; number <= 2'000; ++number) numbers.push_back(number);
    Random random;
    for (int i = 0; i < 500; ++i) {
        const int digits = 4 + random.below(7);
        std::int64_t number = 1 + random.below(9);
        for (int digit = 1; digit < digits; ++digit) number = number * 10 + random.below(10);
        numbers.push_back(number);
    }
    for (const std::int64_t number : numbers) {
        const std::string spelling = french(number);
        std::string hyphened = spelling;
        // Hyphens everywhere change the links but must not change the value, so "vingt-et-un"
        // still reads as 21. Only the plain spelling is compared as text.
        std::ranges::replace(hyphened, ' ', '-');
        EXPECT_EQ(written(typed_on_keyboard(spelling + ' ')), spelling);
        EXPECT_EQ(value_typed_in_full(spelling), number) << spelling;
        EXPECT_EQ(value_typed_in_full(hyphened), number) << hyphened;
        if (HasFailure()) break;
    }
}

TEST(Words, TheBoardWritesPluralsAndTheFinalDot) {
    // "cent" and "vingt" lose their plural s before "mille" but keep it before "millions": compare
    // 80'000 with 80'000'000, and both halves of 200'300'000. A single "mille" stands without
    // "un", even after "un million".
    const std::vector<std::pair<std::int64_t, std::string>> cases{
        {0, "zéro."},
        {180, "cent quatre-vingts."},
        {9'000, "neuf mille."},
        {9'800, "neuf mille huit cents."},
        {200, "deux cents."},
        {80'000, "quatre-vingt mille."},
        {101'000, "cent un mille."},
        {200'000, "deux cent mille."},
        {1'001'000, "un million mille."},
        {21'000'071, "vingt et un millions soixante et onze."},
        {80'000'000, "quatre-vingts millions."},
        {200'300'000, "deux cents millions trois cent mille."},
        {1'001'000'091, "un milliard un million quatre-vingt-onze."},
    };
    for (const auto& [number, text] : cases) EXPECT_EQ(number_words_text(number), text);
}

TEST(Words, TheKeyboardRefusesStrayLinksAndAFiftiethWord) {
    // The links before "vingt" have no word to hang on, and of the three after it one hyphen is
    // left. In the next line the hyphen at the end stays, though no word follows it yet.
    EXPECT_EQ(written(typed("- et vingt - et - deux")), "vingt-deux");
    EXPECT_EQ(written(typed("quatre vingt -")), "quatre vingt-");
    // A list holds 49 words at most: with 48 one more goes in, with 49 it is refused.
    EXPECT_TRUE(add_keyboard_word(WordList(48, {1}), "un"));
    EXPECT_FALSE(add_keyboard_word(WordList(49, {1}), "un"));
}

TEST(Words, LettersPressAKeyAsSoonAsOnlyOneBeginsWithThem) {
    // On the left the letters typed, on the right the labels of the keys pressed, each followed by
    // a blank. An empty right side means that no key has been pressed: "quat" still fits two
    // words, and the r settles it.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"quat", ""},
        {"quatr", "quatre "},
        {"V-DE", "vingt - deux "},
        {"cinq", ""},
        {"cinq ", "cinq "},
        {"cinq  ", "cinq "},
        {"cinqu", "cinquante "},
        // Letters that begin no word are dropped, and the letter after them waits for another.
        {"qxu", ""},
        {"qxu un", "un "},
        {"qxquatre", "quatre "},
        {"trios", ""},
        {"triostrois", "trois "},
        // Letters that begin several words write the lit one at an ending.
        {"milli ", "million "},
        {"qua ", "quatre "},
        {"mi ", "mille "},
        {"c-", "cinq - "},
        {"mille", "mille "},
        // The only word that begins with a letter is written at once, after another word too.
        {"veu", "vingt et un "},
        {"ceu", "cent un "},
        {"milleu", "mille un "},
        {"dixh", "dix huit "},
        {"umillioo", "un million onze "},
        // A plural s may begin the next word, and a letter after a doubled one may show that it
        // stood for a word.
        {"centsoixante", "cent soixante "},
        {"centsept", "cent sept "},
        {"vingtsept", "vingt sept "},
        {"deuxcentsix", "deux cent six "},
        {"trenteeu", "trente et un "},
        // The letters that go on with a word, its plural s included, belong to it.
        {"deux", "deux "},
        {"DEUX", "deux "},
        {"cen", "cent "},
        {"cents", "cent "},
        {"ce n", "cent neuf "},
        {"de  s", "deux "},
        {"vingt et un", "vingt et un "},
        {"vingt-cinq ", "vingt - cinq "},
        {"quatre-vingts-dix", "quatre - vingt - dix "},
        {"troiss", "trois "},
        {"deuxtrois", "deux trois "},
        {"deus", "deux "},
        // A blank or a hyphen ends the letters that wait; a plural s or x, or a doubled letter,
        // right after a word is dropped, and a whole word that waited is kept.
        {"cinq-", "cinq - "},
        {"cinqs ", "cinq "},
        {"cinqs-", "cinq - "},
        {"cinqs cents", "cinq cent "},
        {"vingt-cinqs", "vingt - cinq "},
        {"deux milles ", "deux mille "},
        {"quatree ", "quatre "},
        {"quatreet", "quatre et "},
        {"millionneuf", "million neuf "},
        {"vingt-u", "vingt - un "},
        // A plural s after "et" is a slip like any other.
        {"vingt ets un", "vingt et un "},
        {"vingt etsun", "vingt et un "},
    };
    for (const auto& [letters, labels] : cases) {
        Typing typing;
        std::string pressed;
        for (const char letter : letters) {
            typing = type_on_word_keyboard(typing, letter);
            for (const int key : typing.pressed)
                pressed += KEYBOARD_WORDS[key].label + std::string(" ");
        }
        EXPECT_EQ(pressed, labels) << letters;
    }
    // A blank is no way to press erase or validate: with either of them lit and no letters
    // waiting, nothing is pressed.
    EXPECT_TRUE(type_on_word_keyboard({.lit = KEYBOARD_ERASE}, ' ').pressed.empty());
    EXPECT_TRUE(type_on_word_keyboard({.lit = KEYBOARD_VALIDATE}, ' ').pressed.empty());
}

// Value and remarks are told apart. "un cent" is read as 100 with a remark; "dix un cent" earns
// the same remark but is refused, which shows as a missing value.
TEST(Words, OddListsAreReadOrRefused) {
    struct Case {
        std::string words;
        std::optional<std::int64_t> value;
        std::vector<Text> remarks;
    };
    const Text un_cent = "On dit 'cent' et non 'un cent' !";
    // A case with nothing after its words expects neither value nor remark, the empty list
    // included. 900 milliards does not fit in 32 bits, and the long run of "six cent" has to end
    // in a refusal, not in a sum.
    const std::vector<Case> cases{
        {"onze cent", 1100},
        {"un cent", 100, {un_cent}},
        {"dix un cent", {}, {un_cent}},
        {"un mille", 1000, {"On dit 'mille' et non 'un mille' !"}},
        {"million deux", {}, {"Combien de millions ?"}},
        {"milliard", {}, {"Combien de milliards ?"}},
        {""},
        {"dix un"},
        {"dix cent"},
        {"trois vingt"},
        {"vingt dix"},
        {"trente onze"},
        {"soixante vingt"},
        {"cent cent"},
        {"mille mille"},
        {"mille million"},
        {"deux milliard million"},
        {"neuf cent milliard", 900'000'000'000},
        {"neuf cent milliard neuf cent milliard"},
        {"six cent six cent six cent six cent six cent six cent milliard"},
    };
    for (const Case& test : cases) {
        const WordsReading reading = words_to_value(typed(test.words));
        EXPECT_EQ(reading.value, test.value) << test.words;
        EXPECT_EQ(reading.remarks, test.remarks) << test.words;
    }
}

TEST(Words, OnlyAFrenchWritingHasAValue) {
    // Milliards, millions and thousands may each come once, in falling order, and inside a class
    // the words must make one French number. Counting eleven to nineteen hundreds is admitted only
    // for a number below 2000, so "deux mille onze cents" and "onze cent mille" have no value.
    const std::vector<std::string> broken{
        "deux mille trois mille",
        "mille deux mille",
        "deux millions trois millions",
        "deux milliards trois milliards",
        "cent mille deux cent mille",
        "deux mille un million",
        "un million un milliard",
        "soixante cent",
        "vingt cent",
        "vingt cents",
        "deux mille vingt cent",
        "quatre-vingts cents",
        "vingt et un cent",
        "deux cent trois cents",
        "vingt quatre-vingts",
        "soixante quatre-vingt-dix",
        "deux mille onze cents",
        "onze cent mille",
        "quatre dix",
        "trois quatre-vingts",
        "vingt-trois deux",
        "cent trois deux",
    };
    for (const std::string& words : broken) {
        EXPECT_EQ(words_to_value(typed(words)).value, std::nullopt) << words;
    }

    const Text un_cent = "On dit 'cent' et non 'un cent' !";
    const Text un_mille = "On dit 'mille' et non 'un mille' !";
    // An "un" that opens a class before "cent" or "mille" is read but earns a remark, and the
    // remarks follow the order of the words. In "cent un mille" it belongs to 101, so there is
    // none.
    const std::vector<std::tuple<std::string, std::int64_t, std::vector<Text>>> admitted{
        {"onze cents", 1100, {}},
        {"dix-neuf cent quatre-vingt-dix-neuf", 1999, {}},
        {"mille un cent", 1100, {un_cent}},
        {"un cent mille", 100'000, {un_cent}},
        {"un million un mille", 1'001'000, {un_mille}},
        {"deux milliards un mille un cent", 2'000'001'100, {un_mille, un_cent}},
        {"vingt et un mille", 21'000, {}},
        {"cent un mille", 101'000, {}},
    };
    for (const auto& [words, value, remarks] : admitted) {
        const WordsReading reading = words_to_value(typed(words));
        EXPECT_EQ(reading.value, value) << words;
        EXPECT_EQ(reading.remarks, remarks) << words;
    }
}

// The key words by their labels, and their values.
const std::map<std::string, int>& key_values() {
    // Built once, at the first call. Each key is added to an empty list, where links are refused
    // for want of a word before them, so they get no entry and values_of passes over them.
    static const std::map<std::string, int> values = [] {
        std::map<std::string, int> found;
        for (const WordKey& key : KEYBOARD_WORDS) {
            if (const auto word = add_keyboard_word({}, key.label)) {
                found[key.label] = word->front().value;
            }
        }
        return found;
    }();
    return values;
}

// The values of the words of a spelling, links left out.
std::vector<int> values_of(std::int64_t number) {
    std::vector<int> values;
    for (const std::string& label : test::key_labels(french(number))) {
        if (const auto key = key_values().find(label); key != key_values().end()) {
            values.push_back(key->second);
        }
    }
    return values;
}

// Whether `words` is the spelling of `number` in a form that the reader admits: the school book's,
// "onze cents" to "dix-neuf cents", or with an "un" before "cent" or "mille" that earns a remark.
bool is_admitted_spelling(std::vector<int> words, std::int64_t number, int remarks) {
    const std::vector<int> spelt = values_of(number);
    if (words == spelt && remarks == 0) return true;
    if (number >= 1100 && number < 2000 && remarks == 0) {
        // For 1222 this builds 12, 100, 20, 2 in place of 1000, 2, 100, 20, 2. A round number such
        // as 1100 has nothing after HUNDRED.
        std::vector<int> hundreds = values_of(number / 100);
        hundreds.push_back(HUNDRED);
        if (number % 100 != 0) {
            std::ranges::copy(values_of(number % 100), std::back_inserter(hundreds));
        }
        if (words == hundreds) return true;
    }
    int erased = 0;
    for (int i = 0; i + 1 < std::ssize(words); ++i) {
        // A class opens at the first word or after "mille", "million" or "milliard", whose values
        // are THOUSAND or more. So the "un" of "cent un mille" stays, as 100 stands before it.
        const bool opens_class = i == 0 || words[i - 1] >= THOUSAND;
        const int next = words[i + 1];
        if (words[i] == 1 && opens_class && (next == HUNDRED || next == THOUSAND)) {
            // words is the function's own copy and may be cut. "un mille un cent" goes from 1,
            // 1000, 1, 100 to 1000, 1, 100 and then to 1000, 100; the two erased words must be
            // matched by two remarks.
            words.erase(words.begin() + i);
            ++erased;
        }
    }
    return erased > 0 && erased == remarks && words == spelt;
}

void expect_no_broken_writing_read(const std::vector<int>& words) {
    WordList list;
    list.reserve(words.size());
    for (const int value : words) list.push_back({value});
    const WordsReading reading = words_to_value(list);
    // A refusal is a good result for a near miss; only a value has to be justified.
    if (!reading.value) return;
    EXPECT_TRUE(is_admitted_spelling(words, *reading.value, std::ssize(reading.remarks)))
        << written(list) << " read as " << *reading.value << " with " << reading.remarks.size()
        << " remarks";
}

// Each spelling with one word dropped, one pair swapped, or one key's word put in anywhere.
void expect_no_near_miss_read(std::int64_t number) {
    const std::vector<int> spelt = values_of(number);
    for (int i = 0; i < std::ssize(spelt); ++i) {
        std::vector<int> words = spelt;
        words.erase(words.begin() + i);
        expect_no_broken_writing_read(words);
        if (i + 1 < std::ssize(spelt)) {
            words = spelt;
            std::swap(words[i], words[i + 1]);
            expect_no_broken_writing_read(words);
        }
    }
    // One place more than there are words, so that the key's word is also put after the last.
    for (int i = 0; i <= std::ssize(spelt); ++i) {
        for (const int key : key_values() | std::views::values) {
            std::vector<int> words = spelt;
            words.insert(words.begin() + i, key);
            expect_no_broken_writing_read(words);
        }
    }
}

// A near miss may be French itself: "deux mille" without "deux" is "mille", read as 1000. That is
// why a value is not forbidden but compared with the spellings of the number that was read.
TEST(Words, ANearMissOfASpellingHasAValueOnlyWhenItIsFrench) {
    for (int number = 1; number < 2'000 && !HasFailure(); ++number) {
        expect_no_near_miss_read(number);
    }
    Random random;
    for (int i = 0; i < 2'000 && !HasFailure(); ++i) {
        std::int64_t number = random.below(10);
        for (int classes = 0; classes < 3; ++classes) number = number * 1000 + random.below(1000);
        if (number != 0) expect_no_near_miss_read(number);
    }
}

TEST(Judge, AWrongLinkIsAFaultOnlyUnderItsOwnSetting) {
    struct Case {
        std::string words;
        std::int64_t number;
        bool about_et;
        Text message;
    };
    // The hyphen of "vingt-un" counts as a missing "et", and the "et" of "quatre-vingt et un" as a
    // missing hyphen: where the right spelling has a link, that link decides which setting the
    // fault falls under.
    const std::vector<Case> cases{
        {"cent-deux", 102, false, "Pas de trait d'union !"},
        {"cent et un", 101, true, "Mais... pas de 'et' !"},
        {"vingt un", 21, true, "Attention : ...et..!"},
        {"vingt-un", 21, true, "Attention : ...et..!"},
        {"vingt deux", 22, false, "Les traits d'union ?"},
        {"quatre-vingt et un", 81, false, "Les traits d'union ?"},
    };
    for (const Case& test : cases) {
        // The rules are given in the order count_et, count_hyphens. First only the setting of this
        // fault is on, and the answer is wrong; then only the other one, and the same words are
        // right.
        const Verdict counted = judged(test.words, test.number, {test.about_et, !test.about_et});
        EXPECT_FALSE(counted.right) << test.words;
        EXPECT_EQ(counted.link_fault, test.message) << test.words;
        EXPECT_TRUE(judged(test.words, test.number, {!test.about_et, test.about_et}).right);
    }
    // A wrong word comes before a wrong link: the missing hyphen of "vingt trois" is not reported
    // when 22 was asked.
    EXPECT_FALSE(judged("vingt trois", 22, STRICT).link_fault);
    EXPECT_TRUE(judged("douze cent vingt-deux", 1222, STRICT).right);
}

TEST(Judge, CommentsSayWhereTheWordsGoWrong) {
    // The comment depends on where the words part from the right spelling and on what follows.
    // "sept mille" holds all of "sept" and goes on, so words were added; "deux mille" stops short
    // of "deux mille trois". Yet one extra word can count as a wrong last word, as in "deux cent
    // trois" for 200.
    const std::vector<std::tuple<std::string, std::int64_t, Text>> cases{
        {"huit", 7, "Le premier mot est faux !"},
        {"sept mille", 7, "N'avez-vous pas rajouté des mots ?"},
        {"deux mille", 2003, "Votre réponse est incomplète !"},
        {"quatre-vingts", 83, "Votre réponse est incomplète !"},
        {"trente-deux", 22, "Votre réponse est fausse dès le premier mot : 'trente'"},
        {"vingt-trois", 22, "Dommage ! Seul le dernier mot 'trois' est faux !"},
        {"deux cent trois", 200, "Dommage ! Seul le dernier mot 'trois' est faux !"},
        {"vingt-trois mille", 22, "C'est faux à partir de 'trois'..."},
        {"deux cents", 2000, "C'est faux à partir de 'cents'..."},
        {"vingt cents", 2000, "Votre réponse est fausse dès le premier mot : 'vingt'"},
        {"deux mille vingt cents", 2000, "C'est faux à partir de 'vingt'..."},
        {"deux mille trois mille", 2003, "N'avez-vous pas rajouté des mots ?"},
    };
    for (const auto& [words, number, comment] : cases) {
        EXPECT_EQ(compare_words(typed(words), number), comment) << words;
    }
}

TEST(Judge, CommentsOnDigitsPutLengthBeforeSize) {
    // 12345 is also larger than 1234, and 999 also smaller, but the length is what is reported.
    // Size is named only between numbers of the same length.
    EXPECT_EQ(compare_digits("12345", 1234), "Votre nombre est trop long !");
    EXPECT_EQ(compare_digits("999", 1234), "Votre nombre est trop court !");
    EXPECT_EQ(compare_digits("1243", 1234), "Votre nombre est trop grand !");
    EXPECT_EQ(compare_digits("1034", 1234), "Votre nombre est trop petit !");
}

}  // namespace
}  // namespace brindolet::tolba
