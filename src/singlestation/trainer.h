// The single-station build of `tolba`, which the launcher starts.
#pragma once

#include "frame/trainer.h"

namespace brindolet::tolba {

// Also makes the launcher the program that follows this one.
Trainer make_single_station_trainer();

}  // namespace brindolet::tolba
