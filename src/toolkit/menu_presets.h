// Groups of menu items that are switched together as a trainer changes state, and the teacher's
// lock on the utilities.
#pragma once

namespace brindolet {

void set_menus_exercise_running();
void set_menus_idle();

void enable_results_items();
void disable_results_items();

// The lock holds until it is toggled again. Lifted during an exercise, it opens the utilities when
// the exercise ends.
void toggle_teacher_lock();

}  // namespace brindolet
