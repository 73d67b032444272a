// The calculator between exercises: the pupil types an expression and sees its value.
#pragma once

#include "platform/text.h"
#include "toolkit/event_queue.h"

namespace brindolet::vask {

// What the calculator writes after a validated line, or the message that it shows instead.
struct Calculation {
    Text value;  // cut, and then followed by "...", when the line cannot hold all of it
    const char* message = nullptr;
};

Calculation calculate(const Text& line);
void run_free_expression(const Event& first_input);

}  // namespace brindolet::vask
