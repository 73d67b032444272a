// One exercise: its questions, their tries, and the mark.
#pragma once

#include "frame/exercise.h"

namespace brindolet::tolba {

// False, after a message, when no level is ticked for the exercise type.
bool check_level_chosen();

ExerciseEnd run_one_exercise();

}  // namespace brindolet::tolba
