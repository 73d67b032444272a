// What each key of the keypad does to the line being typed.
#pragma once

#include <optional>

#include "arithmetic/questions/question.h"
#include "arithmetic/screen_layout.h"

namespace brindolet::vask {

// The most characters that a question's blank takes. A result has some to spare, and then refuses
// more; in any other blank, one character too many replaces the last.
int blank_room(const Question& question);

// The gap in a question that the pupil fills.
struct Blank {
    QuestionKind kind;
    int room;
    bool may_be_negative;
};
Blank blank_of(const Question& question, bool positive_answers);

struct KeyEffect {
    Text line;
    bool ends_entry = false;
    Text complaint;  // why the key was refused, when the pupil is to be told
};

// Without a blank, the line is a free expression, and validating it adds "=". A refused key leaves
// the line as it is.
KeyEffect apply_entry_token(const std::optional<Blank>& blank, const Text& line, KeypadToken token);

}  // namespace brindolet::vask
