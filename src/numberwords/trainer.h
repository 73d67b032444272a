// The number-writing trainer `tolba`.
#pragma once

#include "frame/trainer.h"

namespace brindolet::tolba {

// The network edition.
Trainer make_trainer();

}  // namespace brindolet::tolba
