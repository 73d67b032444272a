#include "frame/mark.h"

#include <set>

#include "support/session.h"

namespace brindolet {
namespace {

TEST(Mark, CountsTheTriesWastedAndBreaksTiesByTime) {
    struct Case {
        int errors, tries, seconds;
        float stored;
        int shown;
    };
    for (const Case& c : {Case{3, 30, 125, 18.09875F, 18},
                          {0, 60, 0, 20.1F, 20},
                          {0, 60, 9000, 20.04001F, 20},
                          {70, 60, 10, 0.0999F, 0},
                          {20, 21, 0, 1.05238F, 1},
                          {0, 0, 0, 0.1F, 0},
                          {999, 99 * 999, 0, 19.89798F, 19}}) {
        const float mark = compute_mark(c.errors, c.tries, c.seconds);
        EXPECT_NEAR(mark, c.stored, 1e-5);
        EXPECT_EQ(whole_mark(mark), c.shown);
    }
}

TEST(Mark, TheCommentComesFromTheMarksBand) {
    Random random;
    const std::vector<std::pair<int, const char*>> cases{
        {0, "Tout est à revoir."}, {1, "Résultat médiocre."}, {3, "Résultat médiocre."},
        {4, "Résultat passable."}, {19, "Presque parfait."},  {20, "Bravo !"}};
    for (const auto& [mark, comment] : cases) {
        std::set<std::string> seen;
        for (int i = 0; i < 100; ++i) seen.insert(pick_mark_comment(mark, random).to_utf8());
        EXPECT_EQ(seen.size(), 5);
        EXPECT_TRUE(seen.contains(comment)) << mark;
    }
}

}  // namespace
}  // namespace brindolet
