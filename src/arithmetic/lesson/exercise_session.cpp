/*
 * Keeps the course of an exercise as a list of indexes into the questions, so that a question can
 * come back without being copied and its record gathers all its attempts. Each attempt moves the
 * fuse level, updates the record and then either leaves the question in place or goes on to the
 * next.
 */
#include "arithmetic/lesson/exercise_session.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "frame/exercise.h"

namespace brindolet::vask {

// The order is sized from the member, not the parameter, which has been moved from by then; this
// relies on `questions_` being declared before `order_`.
ExerciseSession::ExerciseSession(std::vector<Question> questions, const LessonRules& rules)
    : questions_(std::move(questions)), rules_(rules), order_(questions_.size()) {
    std::iota(order_.begin(), order_.end(), 0);
}

int ExerciseSession::errors_of(Attempt attempt) const {
    switch (attempt) {
        case Attempt::right: return 0;
        case Attempt::wrong: return 1;
        case Attempt::too_late: return errors_when_time_runs_out(rules_.insistence, try_number_);
    }
    return 0;
}

Verdict ExerciseSession::record_attempt(Attempt attempt) {
    QuestionRecord& record = questions_[order_[position_]].record;
    const bool first_try = try_number_ == 0;
    evolve_fuse_level(attempt == Attempt::right);

    if (attempt == Attempt::right) {
        record.answered_right = first_try;
        move_to_next_question();
        return first_try ? Verdict::right_at_once : Verdict::right_in_the_end;
    }

    // Counted before the try number goes up, because the errors for running out of time depend on
    // it.
    record.wrong_answers += errors_of(attempt);
    if (first_try && !rules_.learning_mode) ask_again_later();
    if (attempt == Attempt::wrong && ++try_number_ < rules_.insistence) return Verdict::try_again;
    move_to_next_question();
    return Verdict::missed;
}

void ExerciseSession::evolve_fuse_level(bool right) {
    int& run = right ? right_run_ : wrong_run_;
    int& broken_run = right ? wrong_run_ : right_run_;
    broken_run = 0;
    // With an evolution of 2, the third right answer in a row raises the level by one and the
    // count starts again.
    if (++run <= rules_.evolution) return;
    run = 0;
    fuse_level_ = std::max(0, std::min(fuse_level_ + (right ? 1 : -1), rules_.fuse_length));
}

// With an interval of 3, a question missed at place 2 is put in at place 5 and the last one drops
// out. If that place is past the end, it does not come back.
void ExerciseSession::ask_again_later() {
    const std::size_t place = position_ + rules_.repeat_interval;
    if (place >= order_.size()) return;
    const std::size_t missed = order_[position_];
    order_.insert(order_.begin() + static_cast<std::ptrdiff_t>(place), missed);
    order_.pop_back();
}

void ExerciseSession::move_to_next_question() {
    try_number_ = 0;
    ++position_;
    if (!finished() || !rules_.learning_mode) return;
    // Questions not yet right at a first try stay for another pass. When none is left, position 0
    // equals the empty list's size and the session is finished.
    std::erase_if(order_, [this](std::size_t i) { return questions_[i].record.answered_right; });
    position_ = 0;
}

}  // namespace brindolet::vask
