// French numbers as a school book gives them, sharing no code with the trainer.
#pragma once

#include <array>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

namespace brindolet::test {

// Spells whole numbers in French and reads such spellings back, so that a test can tell which
// words a number needs. french splits off milliards, millions, thousands and hundreds by calling
// itself, down to french_below_hundred. Going back, key_labels cuts a spelling into bare words and
// hyphens, and read_french adds up their values. Numbers must not be negative, as they index the
// tables directly.
inline std::string french_below_hundred(int number) {
    static const std::array<std::string, 20> units{
        "zéro",     "un",     "deux",  "trois",    "quatre",   "cinq",    "six",
        "sept",     "huit",   "neuf",  "dix",      "onze",     "douze",   "treize",
        "quatorze", "quinze", "seize", "dix-sept", "dix-huit", "dix-neuf"};
    static const std::array<std::string, 7> tens{"",         "",          "vingt",   "trente",
                                                 "quarante", "cinquante", "soixante"};
    if (number < 20) return units[number];
    if (number == 71) return "soixante et onze";
    if (number == 80) return "quatre-vingts";
    // Above 80 and from 70 to 79 the units run on through the teens: 95 takes units[15],
    // "quatre-vingt-quinze", and 75 "soixante-quinze".
    if (number > 80) return "quatre-vingt-" + units[number - 80];
    if (number >= 70) return "soixante-" + units[number - 60];
    if (number % 10 == 0) return tens[number / 10];
    return tens[number / 10] + (number % 10 == 1 ? " et " : "-") + units[number % 10];
}

inline std::string french(std::int64_t number) {
    // Nothing is said for a rest of zero, so "zéro" is written for 0 alone.
    const auto then = [](std::int64_t rest) { return rest == 0 ? "" : " " + french(rest); };
    const auto noun = [&](std::int64_t unit, const std::string& name) {
        return french(number / unit) + name + (number >= 2 * unit ? "s" : "") + then(number % unit);
    };
    if (number >= 1'000'000'000) return noun(1'000'000'000, " milliard");
    if (number >= 1'000'000) return noun(1'000'000, " million");
    if (number >= 2000) {
        std::string count = french(number / 1000);
        // Before "mille" the plural goes, 200 000 being "deux cent mille", while "deux cents
        // millions" keeps it.
        if (count.ends_with("cents") || count.ends_with("vingts")) count.pop_back();
        return count + " mille" + then(number % 1000);
    }
    if (number >= 1000) return "mille" + then(number % 1000);
    if (number >= 200) {
        return french(number / 100) + (number % 100 == 0 ? " cents" : " cent") + then(number % 100);
    }
    if (number >= 100) return "cent" + then(number % 100);
    return french_below_hundred(static_cast<int>(number));
}

// The labels of the keys that write `words`: "quatre-vingts" gives "quatre", "-" and "vingt".
inline std::vector<std::string> key_labels(const std::string& words) {
    std::string spaced;
    for (const char letter : words) {
        if (letter != '.') spaced += letter == '-' ? " - " : std::string(1, letter);
    }
    std::vector<std::string> labels;
    std::istringstream stream(spaced);
    for (std::string word; stream >> word;) {
        if (word.ends_with('s') && word != "trois") word.pop_back();
        labels.push_back(word);
    }
    return labels;
}

// The value of a number that is well written.
inline std::int64_t read_french(const std::string& words) {
    // count gathers the group being read and total the groups closed by a "mille", "million" or
    // "milliard": "trente mille trente" gives 30 000, then 30.
    std::int64_t total = 0;
    std::int64_t count = 0;
    std::string previous;
    for (const std::string& word : key_labels(words)) {
        if (word == "-") continue;
        for (int value = 1; value <= 60; ++value) {
            if (word == french_below_hundred(value)) count += value;
        }
        // "quatre" and "vingt" have already added 4 + 20, so 56 more make 80. The hyphen between
        // them is skipped before previous is set.
        if (word == "vingt" && previous == "quatre") count += 80 - 24;
        if (word == "cent") count = count == 0 ? 100 : count * 100;
        if (word.starts_with("mill")) {
            const int unit = word == "mille" ? 1000 : word == "million" ? 1'000'000 : 1'000'000'000;
            total += (count == 0 ? 1 : count) * unit;
            count = 0;
        }
        previous = word;
    }
    return total + count;
}

}  // namespace brindolet::test
