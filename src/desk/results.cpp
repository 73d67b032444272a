/*
 * Keeps results ranked by mark. Places are simply positions in the sorted list, so whatever adds
 * records must sort before keep_best_results cuts and numbers them; a removal leaves the order
 * intact and only needs the numbering.
 */
#include "desk/results.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace brindolet {

int insert_new_result(ResultsList& results, int results_kept) {
    Results& stored = results.stored;
    const int count = static_cast<int>(stored.size());

    // The one record without a place is still known after the sort.
    stored.push_back(std::exchange(results.working, {}));
    stored.back().place = 0;
    sort_results_by_mark(stored);
    // Must be looked up before the cut, which renumbers every record and may drop the new one.
    const auto index = std::ranges::find(stored, 0, &ResultRecord::place) - stored.begin();

    // With 10 kept and 10 stored, the eleventh is cut; if that is the new one, the place returned
    // is 11. A list already longer than `results_kept` keeps its size.
    keep_best_results(stored, count < results_kept ? count + 1 : count);
    return static_cast<int>(index) + 1;
}

int next_exercise_number(const ResultsList& results) {
    int highest = 0;
    for (const ResultRecord& result : results.stored) {
        // Read as signed 16 bits, so 65535 counts as -1 and is passed over. An empty list gives 1.
        highest = std::max<int>(highest, static_cast<std::int16_t>(result.exercise_number));
    }
    return highest + 1;
}

void sort_results_by_mark(Results& results) {
    for (auto ranked = results.begin(); ranked != results.end(); ++ranked) {
        for (auto later = ranked + 1; later != results.end(); ++later) {
            // Swaps can reorder equals: marks 5a, 5b, 7 become 7, 5b, 5a.
            if (later->mark > ranked->mark) std::iter_swap(ranked, later);
        }
    }
}

void keep_best_results(Results& results, int count) {
    // The test matters because resize would otherwise pad a short list with empty records.
    if (std::ssize(results) > count) results.resize(count);
    int place = 0;
    for (ResultRecord& result : results) result.place = ++place;
}

void remove_result(Results& results, int index) {
    results.erase(results.begin() + index);
    keep_best_results(results);
}

bool same_result(const ResultRecord& one, const ResultRecord& other) {
    return one.name == other.name && one.duration_text == other.duration_text &&
           one.exercise_number == other.exercise_number && one.date_text == other.date_text &&
           one.time_text == other.time_text && one.mark == other.mark;
}

Results merge_results_snapshot(Results from_file, const Results& snapshot, int kept) {
    Results merged = std::move(from_file);
    for (const ResultRecord& result : snapshot) {
        const auto is_same = [&](const ResultRecord& other) { return same_result(result, other); };
        // Compares with `merged` as it grows, so a result repeated within the snapshot is added
        // once.
        if (std::ranges::none_of(merged, is_same)) merged.push_back(result);
    }
    sort_results_by_mark(merged);
    keep_best_results(merged, std::min(kept, MAX_RESULTS));
    return merged;
}

}  // namespace brindolet
