// A series of exercises, one pupil after the other.
#pragma once

#include "frame/trainer.h"

namespace brindolet {

// Asks for a name and runs an exercise, until the prompt is cancelled or an exercise is abandoned.
void run_pupil_sessions(const Trainer& trainer);

// From a pupil's first question to the list that ranks the result.
bool exercise_is_running();

}  // namespace brindolet
