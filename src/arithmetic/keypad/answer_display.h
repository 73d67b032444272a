// The two places that show what is typed: the question line of the notebook, in script, and the
// keypad line of the calculator, in dots.
#pragma once

#include "arithmetic/questions/question.h"
#include "platform/colour.h"

namespace brindolet::vask {

// Ends a value whose digits go on beyond those written.
constexpr const char* LEFT_OUT = "...";

// An empty line clears both.
void draw_free_expression(const Text& line);

// In each phase of the blink, one of the two lines shows its cursor. There is none once the answer
// is given, or fills the line.
enum class Cursor { none, on_notebook, on_calculator };
// The question with `typed` in its blank.
void draw_answer_line(const Question& question, const Text& typed, Cursor cursor);

// On the notebook alone.
void write_on_question_line(const Text& text, Colour colour);

}  // namespace brindolet::vask
