// The fuse that burns towards the bomb while the pupil thinks.
#pragma once

#include <optional>

#include "frame/exercise_clock.h"
#include "platform/geometry.h"
#include "platform/machine.h"

namespace brindolet::vask {

// Serves one try.
class Fuse {
public:
    // Draws the bomb and a rope of `units_left` (0 to 20). At speed 0 it never burns.
    Fuse(int units_left, int speed);

    // Moves the spark one step if its time has come, or, after a call held up by a window, every
    // step that came meanwhile. False when the bomb has just gone off.
    bool fuse_timer_step();

private:
    void advance_fuse_spark();
    void draw_fuse_burn() const;

    int speed_;
    int step_px_;
    int position_;                // of the next spark, in pixels along the path
    std::optional<Point> spark_;  // the one on screen
    bool twinkle_ = false;
    Milliseconds last_step_time_ = lesson_time();
};

// Wipes the rope, the spark, and the bomb or its ashes.
void reset_fuse();

}  // namespace brindolet::vask
