// The spark of the fuse, the explosion, and what is left of the bomb.
#pragma once

#include "platform/colour.h"
#include "platform/geometry.h"

namespace brindolet::vask {

// What the fuse lies on.
constexpr Colour BACKDROP = Colour::cyan;

// A star of rays, turned by `turn` sixtieths. The faster the fuse, the fewer the rays.
void draw_spark(Point centre, int radius, int turn, int speed);
// Takes about half a second, and leaves the screen as it found it.
void draw_explosion(Point centre, int speed);
// Under the place of an explosion.
void draw_smoke(Point centre);

}  // namespace brindolet::vask
