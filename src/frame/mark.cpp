#include "frame/mark.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "desk/results.h"

namespace brindolet {
namespace {

constexpr int TENTHS = 10;
// The tie-break is a tenth, less a hundred-thousandth for each second, as results have always been
// stored. Counting at least one second keeps it short of the tenth, the least step that the
// results list shows.
constexpr double TIE_BREAK = 0.1;
constexpr double SECONDS_PER_TIE_BREAK = 100'000.0;
constexpr int SHORTEST_DURATION = 1;

constexpr int BANDS = 7;
constexpr int POINTS_PER_BAND = 4;

// Five sets, each from the worst mark to the best.
// clang-format off
constexpr std::array<std::array<const char*, BANDS>, 5> MARK_COMMENTS{{
    {"Résultat décevant.", "Résultat médiocre.", "Résultat passable.", "Assez bien.",
     "C'est bien.", "C'est très bien.", "Excellent."},
    {"C'est très mal !", "C'est plutôt mauvais.", "Ce pourrait être meilleur...",
     "Résultats moyens.", "Bons résultats.", "Presque parfait.", "C'est parfait."},
    {"Que s'est-il passé ?", "C'est très insuffisant.", "Vous pouvez faire mieux.",
     "Des progrès restent à faire.", "Encore quelques erreurs.", "C'est presque parfait...",
     "Parfait."},
    {"Tout est à revoir.", "Il va falloir travailler...", "Résultats peu satisfaisants",
     "Des erreurs à éviter.", "Bon travail.", "Très bon travail", "Félicitations."},
    {"Comment ça se fait ?...", "Vous pouvez faire mieux.", "C'est encore insuffisant.",
     "Il faut s'entraîner encore.", "Bien.", "Très bien", "Bravo !"},
}};
// clang-format on

}  // namespace

float compute_mark(int errors, int tries_allowed, int seconds) {
    const int good_tries = std::clamp(tries_allowed - errors, 0, tries_allowed);
    // In whole numbers, so that a share of a tenth exactly is not taken for one a little short.
    const std::int64_t tenths =
        tries_allowed > 0 ? std::int64_t{BEST_MARK} * TENTHS * good_tries / tries_allowed : 0;
    const double tie_break = TIE_BREAK - std::clamp(seconds, SHORTEST_DURATION, LONGEST_DURATION) /
                                             SECONDS_PER_TIE_BREAK;
    return static_cast<float>(static_cast<double>(tenths) / TENTHS + tie_break);
}

int whole_mark(float mark) {
    return std::clamp(static_cast<int>(mark), 0, BEST_MARK);
}

Text pick_mark_comment(int mark, Random& random) {
    const int band = mark == 0 ? 0 : mark / POINTS_PER_BAND + 1;
    return MARK_COMMENTS[random.below(MARK_COMMENTS.size())][band];
}

}  // namespace brindolet
