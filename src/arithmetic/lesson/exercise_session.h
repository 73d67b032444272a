// The course of an exercise: which question comes next, how many tries it gets, and how the fuse
// follows the pupil's answers.
#pragma once

#include <vector>

#include "arithmetic/questions/question.h"

namespace brindolet::vask {

struct LessonRules {
    int insistence = 1;  // tries for each question
    // Goes round the missed questions until all are known. Otherwise the exercise keeps its length,
    // and a missed question comes back `repeat_interval` places later, pushing the last one out.
    bool learning_mode = false;
    int repeat_interval = 0;
    int fuse_length = 0;
    int evolution = 0;  // the fuse level moves at each run of one answer more than this
};

enum class Attempt { right, wrong, too_late };
enum class Verdict { right_at_once, right_in_the_end, try_again, missed };

class ExerciseSession {
public:
    ExerciseSession(std::vector<Question> questions, const LessonRules& rules);

    bool finished() const { return position_ == order_.size(); }
    // The one being asked, until the session is finished.
    const Question& question() const { return questions_[order_[position_]]; }
    int try_number() const { return try_number_; }  // from 0
    // The errors that an attempt at that question counts: one for a wrong answer, and every try
    // still left when the time has run out, so that doing nothing never pays.
    int errors_of(Attempt attempt) const;
    // Takes an attempt at that question, and moves on unless there is to be another.
    Verdict record_attempt(Attempt attempt);

    // By how many units good answers have shortened the fuse.
    int fuse_level() const { return fuse_level_; }
    int fuse_units_left() const { return rules_.fuse_length - fuse_level_; }
    // Each once, however often it was asked, with the wrong answers it has had.
    const std::vector<Question>& questions() const { return questions_; }

private:
    void evolve_fuse_level(bool right);
    void ask_again_later();
    void move_to_next_question();

    std::vector<Question> questions_;
    LessonRules rules_;
    std::vector<std::size_t> order_;  // of this pass, as indexes of `questions_`
    std::size_t position_ = 0;
    int try_number_ = 0;
    int fuse_level_ = 0;
    int right_run_ = 0;
    int wrong_run_ = 0;
};

}  // namespace brindolet::vask
