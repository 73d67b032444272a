// The number-writing trainer's own menus: "Exercices", "Menu", "Niveau" and "Résultats".
#pragma once

#include <vector>

#include "toolkit/menu_bar.h"

namespace brindolet::tolba {

std::vector<Menu> build_menu_bar();

// Ticks the exercise type and its levels, and names the type in "Résultats".
void set_menu_check_marks();

// Changes the exercise type. The levels are ticked in the menu itself and need no command.
void run_own_command(Command command);

}  // namespace brindolet::tolba
