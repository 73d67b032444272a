// The clock at the right end of the menu bar, and the time texts of a result.
#pragma once

#include <ctime>

#include "platform/machine.h"
#include "platform/text.h"

namespace brindolet {

// The time of a lesson: the machine's, less the time that the lesson was held.
Milliseconds lesson_time();
// Holds the lesson as it was for `held`, as while the close button's question waited.
void hold_lesson_time(Milliseconds held);

// Draws the face with the hands at 0, and starts counting.
void start_exercise_clock();
// Whole seconds since the clock started, or since an earlier `lesson_time()`.
int elapsed_clock_seconds();
int seconds_since(Milliseconds start);
// Moves the hands if the second has changed. Cheap enough for every turn of an input loop.
void update_clock_hands();

Text format_time_of_day(const std::tm& time);  // hh:mm
Text format_date(const std::tm& time);         // dd\mm\yy
Text format_duration(int seconds);             // mm:ss

}  // namespace brindolet
