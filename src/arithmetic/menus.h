// The arithmetic trainer's own menus.
#pragma once

#include <vector>

#include "toolkit/menu_bar.h"

namespace brindolet::vask {

// "Exercices", "Menu", "Niveau" and "Résultats".
std::vector<Menu> own_menus();
// Ticks the operations of the desk in memory, and the one whose level was set last.
void set_menu_check_marks();
// Opens the level dialog for an item of "Niveau"; the items of "Menu" need nothing more.
void run_own_command(Command command);

}  // namespace brindolet::vask
