// The outdoors of the title screens. Each thing stands at its easel's origin.
#pragma once

#include "pictures/easel.h"

namespace brindolet::art {

enum class Hour { day, night };

// A sleeping crescent of radius 60.
void draw_moon(const Easel& easel);
// A smiling sun of radius 30, and its rays.
void draw_sun(const Easel& easel);
// 100 wide, on its flat base.
void draw_cloud(const Easel& easel, const Material& vapour = SNOW);
// These stand on the ground: 150 wide, 50 wide and 16 wide.
void draw_school(const Easel& easel, Hour hour);
void draw_tree(const Easel& easel, Hour hour);
void draw_flower(const Easel& easel, Colour petals);
// A mound whose top is at the origin, with tufts of grass.
void draw_hill(const Easel& easel, const Material& grass, Colour tufts);
// From a door at the origin towards us, for 50 pixels.
void draw_footpath(const Easel& easel, Ink gravel);

// Stars scattered over `sky`, the same ones at every build.
void draw_starry_sky(const Shape& sky, int count);

}  // namespace brindolet::art
