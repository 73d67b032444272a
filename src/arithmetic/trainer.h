// The arithmetic trainer, as the frame runs it.
#pragma once

#include "frame/trainer.h"

namespace brindolet::vask {

Trainer make_trainer();

}  // namespace brindolet::vask
