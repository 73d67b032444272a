// Which pixels a shape covers. Nothing is drawn here.
#pragma once

#include <span>
#include <vector>

#include "platform/geometry.h"

namespace brindolet {

// Pixels `left` to `right` of line `y`.
struct PixelRun {
    int y = 0;
    int left = 0;
    int right = 0;
};

// From `from` to `to`, both included; the same pixels in either direction.
std::vector<Point> line_pixels(Point from, Point to);
// The interior by the even-odd rule, on lines `top` to `bottom` only.
std::vector<PixelRun> polygon_runs(std::span<const Point> points, int top, int bottom);
// One run for each line, from the top down.
std::vector<PixelRun> ellipse_runs(Point centre, int radius_x, int radius_y);

}  // namespace brindolet
