/*
 * Works out pixels for lines, polygons and ellipses and returns them as lists, without keeping any
 * state. Lines and polygon edges share one rounding rule in `interpolate`, so an edge crossing
 * falls where the same rule puts it each time.
 */
#include "platform/raster.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace brindolet {
namespace {

// The value `step` / `steps` of the way from `start` to `end`, halves rounded up.
int interpolate(int start, int end, int step, int steps) {
    if (steps == 0) return start;
    const double travelled = static_cast<double>(std::int64_t{end - start} * step) / steps;
    // `floor` rounds halves upwards for negative distances too, which makes both directions agree:
    // halfway from 0 to 5 is 3, and halfway from 5 to 0 is 5 - 2 = 3.
    return start + static_cast<int>(std::floor(travelled + 0.5));
}

}  // namespace

std::vector<Point> line_pixels(Point from, Point to) {
    // One step per pixel of the longer axis leaves no gaps. Equal ends give 0 steps and a single
    // pixel.
    const int steps = std::max(std::abs(to.x - from.x), std::abs(to.y - from.y));
    std::vector<Point> pixels;
    pixels.reserve(steps + 1);
    for (int step = 0; step <= steps; ++step) {
        pixels.push_back(
            {interpolate(from.x, to.x, step, steps), interpolate(from.y, to.y, step, steps)});
    }
    return pixels;
}

std::vector<PixelRun> polygon_runs(std::span<const Point> points, int top, int bottom) {
    std::vector<PixelRun> runs;
    std::vector<int> crossings;
    for (int y = top; y <= bottom; ++y) {
        crossings.clear();
        for (std::size_t i = 0; i < points.size(); ++i) {
            Point upper = points[i];
            Point lower = points[(i + 1) % points.size()];
            if (upper.y > lower.y) std::swap(upper, lower);
            // The lower end is left out, so a corner shared by two edges is not counted twice and
            // level edges never count. This keeps the number of crossings even.
            if (y < upper.y || y >= lower.y) continue;
            crossings.push_back(interpolate(upper.x, lower.x, y - upper.y, lower.y - upper.y));
        }
        std::ranges::sort(crossings);
        // Crossings 2, 5, 9, 12 give the runs 2 to 5 and 9 to 12.
        for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
            runs.push_back({y, crossings[i], crossings[i + 1]});
        }
    }
    return runs;
}

std::vector<PixelRun> ellipse_runs(Point centre, int radius_x, int radius_y) {
    // Measured to the pixels' outer edges, which keeps the four tips from being single points.
    constexpr double EDGE = 0.5;
    std::vector<PixelRun> runs;
    for (int dy = -radius_y; dy <= radius_y; ++dy) {
        // The added half keeps `rise` below 1, so the root stays positive. With both radii 2, the
        // top line has rise 0.8 and reach 1: three pixels.
        const double rise = dy / (radius_y + EDGE);
        const auto reach = static_cast<int>((radius_x + EDGE) * std::sqrt(1 - rise * rise));
        runs.push_back({centre.y + dy, centre.x - reach, centre.x + reach});
    }
    return runs;
}

}  // namespace brindolet
