// The "Niveau" dialog, where the teacher chooses what one operation asks.
#pragma once

#include "arithmetic/levels.h"

namespace brindolet::vask {

// Confirming stores the choices in the desk and marks it modified; cancelling changes nothing.
void run_level_settings_dialog(Operation operation);

}  // namespace brindolet::vask
