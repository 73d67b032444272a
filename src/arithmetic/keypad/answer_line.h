// Typing a line on the calculator, with the keyboard or the mouse.
#pragma once

#include "arithmetic/questions/question.h"
#include "frame/key_entry.h"

namespace brindolet::vask {

struct Entry {
    Text line;
    EntryEnd end;
};

// Shows the question and reads what goes in its blank, while the exercise's time runs; what was
// typed or pressed before the question stood is not taken, unless the entry starts with
// `first_input`. A menu command is carried out on the way and, unless it ends the exercise, the
// answer goes on as it was.
Entry edit_answer_line(const Question& question, bool positive_answers, const Event& first_input);
// A validated line ends with "=".
Entry edit_free_expression(const Event& first_input);

}  // namespace brindolet::vask
