// What differs between the two exercise types: what they show, and where the answer is typed.
#pragma once

#include <array>
#include <cstdint>

#include "frame/key_entry.h"
#include "numberwords/lesson/judge.h"
#include "toolkit/pictures.h"

namespace brindolet::tolba {

// One try at a question.
struct Try {
    std::int64_t number = 0;
    int index = 0;  // from 0
};

// All of these write in the current font.
struct ExerciseScreen {
    std::array<PicturePlace, 3> pictures;
    void (*clear_work_areas)();

    void (*show_question)(const Try& current);
    // Empty when the pupil abandons.
    std::optional<Answer> (*read_answer)(EntryMode mode, const Event& first);
    void (*show_right_answer)(const Answer& answer, const Text& praise);
    void (*show_wrong_answer)(const Try& current, const Answer& answer, const Verdict& verdict);
    // After a wrong answer, one of these two follows. Both wait for the pupil; the first gives the
    // event that ended the wait.
    Event (*ask_again)(const Try& current, const Answer& answer, const Verdict& verdict);
    void (*show_correct_answer)(const Try& current, const Answer& answer);

    void (*show_mark)(const Text& mark, const Text& comment);
    void (*show_unfinished)();

    // Between exercises: takes one number and shows it in the other form.
    void (*translate_one_number)(const Event& first);
};

// "Lettres en chiffres" and "Chiffres en lettres".
extern const ExerciseScreen BOARD_SCREEN;
extern const ExerciseScreen NOTEBOOK_SCREEN;

// That of the exercise type in use.
const ExerciseScreen& exercise_screen();

// The script face and a plain pen, which is what the screens expect.
void select_answer_font();

// A place to write messages on.
struct Page {
    PixelRect area;
    int margin;

    void write(int line, Colour colour, const Text& text) const;
    // For digits in classes, which must stay on one line.
    void write_unbroken(int line, Colour colour, const Text& text) const;
};

// Waits for the pupil, with `comment` in a message box when the desk has comments on, and gives the
// event that ended the wait.
Event wait_with_comment(const Text& comment);

}  // namespace brindolet::tolba
