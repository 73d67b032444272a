#include "numberwords/lesson/judge.h"

#include <algorithm>

#include "numberwords/words/reading.h"
#include "numberwords/words/spelling.h"
#include "toolkit/formats.h"

namespace brindolet::tolba {
namespace {

std::optional<Text> link_fault(WordLink proper, WordLink typed, LinkRules rules) {
    const bool missing = proper != WordLink::none;
    if ((missing ? proper : typed) == WordLink::et) {
        if (!rules.count_et) return std::nullopt;
        return missing ? "Attention : ...et..!" : "Mais... pas de 'et' !";
    }
    if (!rules.count_hyphens) return std::nullopt;
    return missing ? "Les traits d'union ?" : "Pas de trait d'union !";
}

// The links are held against the pupil's own words, which may differ from the board's and still
// have the value: "douze cent vingt-deux".
std::optional<Text> check_links(const WordList& words, LinkRules rules) {
    for (int i = 0; i < std::ssize(words); ++i) {
        const WordLink proper = proper_link(words, i);
        if (words[i].link != proper) return link_fault(proper, words[i].link, rules);
    }
    return std::nullopt;
}

}  // namespace

Verdict judge_answer(const Answer& answer, std::int64_t expected, LinkRules rules) {
    if (answer.timed_out || answer.value != expected) return {};
    const std::optional<Text> fault = check_links(answer.words, rules);
    return {.right = !fault, .link_fault = fault};
}

Text compare_digits(const Text& typed, std::int64_t expected) {
    const int length = format_number(expected).length();
    if (typed.length() > length) return "Votre nombre est trop long !";
    if (typed.length() < length) return "Votre nombre est trop court !";
    return digits_to_value(typed) > expected ? "Votre nombre est trop grand !"
                                             : "Votre nombre est trop petit !";
}

Text compare_words(const WordList& typed, std::int64_t expected) {
    const WordList words = digits_to_words(expected);
    // The plurals are the keyboard's work, so they are not held against the pupil.
    const auto wrong =
        std::ranges::mismatch(typed, words, {}, &WordEntry::value, &WordEntry::value).in1;
    if (wrong == typed.end()) return "Votre réponse est incomplète !";

    // After a class word, as in "deux mille", the last place is the one that should stay empty.
    const int last = static_cast<int>(words.size()) - (words.back().value >= HUNDRED ? 0 : 1);
    const int index = static_cast<int>(wrong - typed.begin());
    const Text quoted = "'" + word_text(typed, index) + "'";
    if (index > last) return "N'avez-vous pas rajouté des mots ?";
    if (last == 0) return "Le premier mot est faux !";
    if (index == 0) return "Votre réponse est fausse dès le premier mot : " + quoted;
    if (index == last && wrong + 1 == typed.end()) {
        return "Dommage ! Seul le dernier mot " + quoted + " est faux !";
    }
    return "C'est faux à partir de " + quoted + "...";
}

}  // namespace brindolet::tolba
