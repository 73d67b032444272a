/*
 * Pins down the mark out of twenty: its exact stored value, how two marks compare, and the comment
 * drawn for it. The fraction of the stored mark carries the time, so equal shares still sort by
 * speed, while whole_mark shows only the whole part.
 */
#include "frame/mark.h"

#include <set>

#include "support/session.h"

namespace brindolet {
namespace {

// The share 20 * (tries - errors) / tries, not below 0, is cut to a tenth; then 0.1 is added and
// 0.00001 taken off per second, counted from 1 to 5999. So 3 errors in 30 tries over 125 seconds
// give 18.0 + 0.1 - 0.00125 = 18.09875.
TEST(Mark, CountsTheTriesWastedAndBreaksTiesByTime) {
    struct Case {
        int errors, tries, seconds;
        float stored;
        int shown;
    };
    for (const Case& c : {Case{3, 30, 125, 18.09875F, 18},
                          {0, 60, 0, 20.09999F, 20},
                          {0, 60, 1, 20.09999F, 20},
                          {0, 60, 9000, 20.04001F, 20},
                          {70, 60, 10, 0.0999F, 0},
                          {0, 0, 0, 0.09999F, 0},
                          // Shares just short of a whole mark, or of a tenth, stay short of it.
                          {1, 297, 0, 19.99999F, 19},
                          {20, 21, 0, 0.99999F, 0},
                          {1, 19, 0, 18.99999F, 18},
                          {999, 99 * 999, 0, 19.79999F, 19},
                          {1, 200, 5999, 19.94001F, 19}}) {
        const float mark = compute_mark(c.errors, c.tries, c.seconds);
        EXPECT_NEAR(mark, c.stored, 1e-5) << c.errors << " of " << c.tries;
        EXPECT_EQ(whole_mark(mark), c.shown) << c.errors << " of " << c.tries;
    }
}

TEST(Mark, TimeOrdersOnlyMarksThatLookTheSame) {
    // A slow pupil with one mistake in 200 tries, and quick ones who made more.
    const float slow = compute_mark(1, 200, LONGEST_DURATION);
    // Both rivals keep a share cut to 19.8, against 19.9 for the slow pupil, so no speed can lift
    // them past.
    EXPECT_GT(slow, compute_mark(2, 200, 0));
    EXPECT_GT(slow, compute_mark(1, 150, 0));
    EXPECT_LT(slow, compute_mark(1, 250, LONGEST_DURATION - 1)) << "19,9 both; a second faster";
}

TEST(Mark, TheCommentComesFromTheMarksBand) {
    Random random;
    const std::vector<std::pair<int, const char*>> cases{
        {0, "Tout est à revoir."}, {1, "Résultat médiocre."}, {3, "Résultat médiocre."},
        {4, "Résultat passable."}, {19, "Presque parfait."},  {20, "Bravo !"}};
    for (const auto& [mark, comment] : cases) {
        std::set<std::string> seen;
        // If the five comments of a band are equally likely, a hundred draws miss one about once
        // in a billion runs.
        for (int i = 0; i < 100; ++i) seen.insert(pick_mark_comment(mark, random).to_utf8());
        EXPECT_EQ(seen.size(), 5);
        EXPECT_TRUE(seen.contains(comment)) << mark;
    }
}

}  // namespace
}  // namespace brindolet
