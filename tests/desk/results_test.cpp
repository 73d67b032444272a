/*
 * Checks insertion, numbering and merging on plain lists, with no desk started. Insertion changes
 * the list it is given and returns a place. Merging returns a new list, and both renumber the
 * places by falling mark.
 */
#include "desk/results.h"

#include "desk/desk_fixture.h"

namespace brindolet::test {
namespace {

TEST(Results, ANewOneIsRankedAndAFullListDropsItsLast) {
    ResultsList list;
    const auto insert = [&](const char* name, float mark) {
        list.working = make_result(name, mark);
        return insert_new_result(list, 3);
    };
    EXPECT_EQ(insert("First", 5), 1);
    // A tie goes to the newer result.
    EXPECT_EQ(insert("Second", 5), 2);
    EXPECT_EQ(insert("Seven", 7), 1);
    EXPECT_EQ(names_of(list.stored), (Names{"Seven", "Second", "First"}));

    // Place 4 with a limit of 3 means not kept. Six then takes place 2 and First drops out.
    EXPECT_EQ(insert("Worse", 4), 4);
    EXPECT_EQ(insert("Six", 6), 2);
    ASSERT_EQ(list.stored.size(), 3U);
    EXPECT_EQ(list.stored[1].name, "Six");
    EXPECT_EQ(list.stored[2].mark, 5);
    EXPECT_EQ(list.stored[2].place, 3);
}

TEST(Results, AListThatAMergeMadeTooLongDoesNotShrink) {
    ResultsList list{.stored = ranked_results(30), .working = make_result("Best", 20)};
    // One in and one out: the size stays 30, above the limit of 25.
    EXPECT_EQ(insert_new_result(list, 25), 1);
    EXPECT_EQ(list.stored.size(), 30U);
}

TEST(Results, ExercisesAreNumberedAfterTheHighestStoredOne) {
    EXPECT_EQ(next_exercise_number({}), 1);
    // 8 follows 7; the 40000 is passed over.
    EXPECT_EQ(next_exercise_number({.stored = {{.exercise_number = 7},
                                               {.exercise_number = 40000},
                                               {.exercise_number = 3}}}),
              8);
}

TEST(Results, AMergeKeepsEveryDistinctExerciseOnceAndTheBestUpToTheLimit) {
    const ResultRecord known = make_result("Léa", 12);
    // Another place alone does not make a result distinct, so the first and the untouched last
    // copy merge with known: 1 + 6 = 7.
    Results station(8, known);
    station[0].place = 9;
    station[1].name = "LéA";
    station[2].exercise_number = 2;
    station[3].date_text = "06\\03\\94";
    station[4].time_text = "14:31";
    station[5].duration_text = "arrêt";
    station[6].mark = 13;
    const Results merged = merge_results_snapshot({known}, station);
    ASSERT_EQ(merged.size(), 7U);
    EXPECT_EQ(merged.front().mark, 13);
    EXPECT_EQ(merged.back().place, 7);

    // With no limit given the cut comes at 299, so E299 falls out.
    const Results full = merge_results_snapshot(ranked_results(299), {make_result("Best", 20)});
    EXPECT_EQ(full.front().name, "Best");
    EXPECT_EQ(full.back().name, "E298");

    const Results cut = merge_results_snapshot(
        ranked_results(3), {make_result("Worst", 0), make_result("Best", 20)}, 3);
    EXPECT_EQ(names_of(cut), (Names{"Best", "E1", "E2"}));
    EXPECT_EQ(cut.back().place, 3);
}

}  // namespace
}  // namespace brindolet::test
