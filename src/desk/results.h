// The pupils' results, ranked by mark.
#pragma once

#include <vector>

#include "platform/text.h"

namespace brindolet {

constexpr int MAX_RESULTS = 299;
constexpr int MAX_PUPIL_NAME = 16;
constexpr int TIME_LENGTH = 5;
constexpr int DATE_LENGTH = 8;
constexpr int DURATION_LENGTH = 5;
constexpr int BEST_MARK = 20;
// The results file keeps the counts in 16 bits.
constexpr int MOST_COUNTED = 65'535;

struct ResultRecord {
    Text name;
    int exercise_number = 0;
    int place = 0;     // from 1
    int category = 0;  // the level operation in `vask`, the exercise type in `tolba`
    int right_answers = 0;
    Text time_text;  // hh:mm
    Text date_text;  // dd\mm\yy
    // Every try lost, up to `MOST_COUNTED`.
    int wrong_answers = 0;
    Text duration_text;  // mm:ss, or "arrêt"
    int fuse_level = 0;
    float mark = 0;  // out of 20, with the time tie-break added
};

using Results = std::vector<ResultRecord>;

struct ResultsList {
    Results stored;        // best first
    ResultRecord working;  // of the exercise that runs, or runs next
};

// Ranks the working result among the stored ones and gives its place. When the list already holds
// `results_kept` results, the one that ranks last is dropped: the new one itself, whose place is
// then past the end.
int insert_new_result(ResultsList& results, int results_kept);
// One more than the highest stored number.
int next_exercise_number(const ResultsList& results);

// Highest first. Equal marks do not always keep their order.
void sort_results_by_mark(Results& results);
// Keeps the first `count` of sorted results at most, and numbers their places from 1.
void keep_best_results(Results& results, int count = MAX_RESULTS);
void remove_result(Results& results, int index);

// Whether two records tell of one and the same exercise, whatever their places.
bool same_result(const ResultRecord& one, const ResultRecord& other);
// The results of a file, joined by those of a station that the file lacks, ranked, and cut to the
// best `kept`.
Results merge_results_snapshot(Results from_file, const Results& snapshot, int kept = MAX_RESULTS);

}  // namespace brindolet
