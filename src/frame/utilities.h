// The "Utilitaires" and "Résultats" menus, which act alike in both trainers.
#pragma once

#include "frame/trainer.h"

namespace brindolet {

Menu utilities_menu(const Trainer& trainer);
void run_utilities_command(const Trainer& trainer, Command command);
void run_results_command(Command command);

}  // namespace brindolet
