// The screen between exercises.
#pragma once

#include "toolkit/event_queue.h"

namespace brindolet::tolba {

// Draws the pictures of the exercise type in use or, if they are there already, empties their work
// areas.
void draw_main_screen();

// Translates one number, of which `first` is the first input.
void run_free_translation(const Event& first);

}  // namespace brindolet::tolba
