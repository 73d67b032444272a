#include "arithmetic/lesson/exercise_session.h"

#include <gtest/gtest.h>

namespace brindolet::vask {
namespace {

// One character for each attempt, or for each question in the case of `wrong_answers`.
struct Course {
    std::string asked;
    std::string fuse_levels;
    std::string wrong_answers;
};

// The questions are called a, b, c... In `attempts`, "+" is right, "-" wrong and "!" too late.
Course play(int count, const LessonRules& rules, std::string_view attempts) {
    std::vector<Question> questions(count);
    for (int i = 0; i < count; ++i) questions[i].record.text += static_cast<char>('a' + i);
    ExerciseSession session(questions, rules);
    Course course;
    for (const char attempt : attempts) {
        if (session.finished()) return {"finished too early after " + course.asked};
        course.asked += session.question().record.text.bytes();
        session.record_attempt(attempt == '+'   ? Attempt::right
                               : attempt == '-' ? Attempt::wrong
                                                : Attempt::too_late);
        course.fuse_levels += std::to_string(session.fuse_level());
    }
    EXPECT_TRUE(session.finished()) << course.asked;
    for (const Question& question : session.questions()) {
        course.wrong_answers += std::to_string(question.record.wrong_answers);
    }
    return course;
}

TEST(ExerciseSession, ControlModeAsksAMissedQuestionAgainAndKeepsItsLength) {
    const LessonRules rules{.insistence = 3, .repeat_interval = 2};
    // "c" has been pushed on by the return of "a" when it is missed, too late to come back.
    const Course course = play(5, rules, "-+++---+");
    EXPECT_EQ(course.asked, "aabacccd");
    EXPECT_EQ(course.wrong_answers, "10300");

    EXPECT_EQ(play(5, rules, "!+!++").asked, "abaca");
    EXPECT_EQ(play(3, {.insistence = 1, .repeat_interval = 0}, "-++").asked, "aab");
}

TEST(ExerciseSession, LearningModeGoesOnUntilEachIsRightAtOnce) {
    const Course course =
        play(3, {.insistence = 3, .learning_mode = true, .repeat_interval = 1}, "--++!+-++");
    EXPECT_EQ(course.asked, "aaabcaccc");
    EXPECT_EQ(course.wrong_answers, "204");
}

TEST(ExerciseSession, RunningOutOfTimeCostsEveryTryLeft) {
    // Too late at once, after one wrong try, at the last try; and a wrong try set right.
    const Course course = play(4, {.insistence = 3, .repeat_interval = 99}, "!-!--!-+");
    EXPECT_EQ(course.asked, "abbcccdd");
    EXPECT_EQ(course.wrong_answers, "3331");
}

TEST(ExerciseSession, RunsOfAnswersMoveTheFuseLevelWithinItsLength) {
    const auto levels = [](int evolution, std::string_view attempts) {
        const LessonRules rules{.repeat_interval = 99, .fuse_length = 2, .evolution = evolution};
        return play(static_cast<int>(attempts.size()), rules, attempts).fuse_levels;
    };
    EXPECT_EQ(levels(1, "+++++--+-+"), "0112221111");
    EXPECT_EQ(levels(0, "-+++-!-"), "0122100");
}

}  // namespace
}  // namespace brindolet::vask
