// One pupil's exercise, from the draw of the questions to the ranked result.
#pragma once

#include "frame/exercise.h"

namespace brindolet::vask {

ExerciseEnd run_one_exercise();

}  // namespace brindolet::vask
