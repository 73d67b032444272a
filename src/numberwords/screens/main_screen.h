// The screen between exercises.
#pragma once

#include "toolkit/event_queue.h"

namespace brindolet::tolba {

// Shows the exercise type in use: its pictures, unless they are there already, and empty work
// areas.
void draw_main_screen();

// Translates one number, of which `first` is the first input.
void run_free_translation(const Event& first);

}  // namespace brindolet::tolba
