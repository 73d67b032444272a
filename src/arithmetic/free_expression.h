// The calculator between exercises: the pupil types an expression and sees its value.
#pragma once

#include "toolkit/event_queue.h"

namespace brindolet::vask {

void run_free_expression(const Event& first_input);

}  // namespace brindolet::vask
