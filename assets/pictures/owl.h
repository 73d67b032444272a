// The package's mascot: a round owl with a sprig on its head.
#pragma once

#include "pictures/easel.h"

namespace brindolet::art {

struct OwlMood {
    Vec gaze;              // where the pupils are, from the middle of the eyes
    double left_wing = 0;  // how far each wing is raised, in degrees; left as we see it
    double right_wing = 0;
};

// 84 wide and 104 high with its wings down, standing on the origin.
void draw_owl(const Easel& easel, OwlMood mood);
// The eyes and the beak alone, 68 wide, with the origin between the eyes.
void draw_owl_face(const Easel& easel, Vec gaze);

}  // namespace brindolet::art
