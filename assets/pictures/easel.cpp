#include "pictures/easel.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/graphics.h"

namespace brindolet::art {
namespace {

// The order in which the dots of a dither appear as it gets denser.
constexpr std::array<std::array<int, 4>, 4> DOT_ORDER{{
    {0, 8, 2, 10},
    {12, 4, 14, 6},
    {3, 11, 1, 9},
    {15, 7, 13, 5},
}};

void put_ink(Point point, Ink ink) {
    const bool is_dot = DOT_ORDER[point.y % 4][point.x % 4] < ink.density;
    if (const auto colour = is_dot ? ink.dots : ink.ground) gfx::put_pixel(point, *colour);
}

// Paints `shape` with the ink that `ink_at` gives for each point, and `line` pixels of outline.
void paint(const Shape& shape, double line, const std::function<Ink(Vec)>& ink_at) {
    // Off the pixel's middle by a hair, so that of two edges through middles exactly one counts.
    constexpr Vec NUDGE{1e-4, 1e-4};
    const int left = std::max(static_cast<int>(shape.low.x - line) - 1, 0);
    const int top = std::max(static_cast<int>(shape.low.y - line) - 1, 0);
    const int right = std::min(static_cast<int>(shape.high.x + line) + 1, SCREEN_RECT.right);
    const int bottom = std::min(static_cast<int>(shape.high.y + line) + 1, SCREEN_RECT.bottom);
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) {
            const Vec point = vec(x, y) + NUDGE;
            const double distance = shape.distance(point);
            if (distance < line) put_ink({x, y}, distance < 0 ? ink_at(point) : black);
            // Nothing is near, so stride on; by half only, as some distances are estimates.
            x += static_cast<int>(std::max(distance - line, 0.0) / 2);
        }
    }
}

}  // namespace

Easel Easel::part(Pose inner) const {
    const Vec at = pose.at + polar(inner.at.x * pose.scale, pose.tilt) +
                   polar(inner.at.y * pose.scale, pose.tilt + 90);
    return {{at, pose.scale * inner.scale, pose.tilt + inner.tilt}, line};
}

void Easel::fill(const Shape& shape, Ink ink) const {
    with_line(0).draw(shape, ink);
}

void Easel::draw(const Shape& shape, Ink ink) const {
    paint(placed(shape, pose), line, [&](Vec) { return ink; });
}

void Easel::model(const Shape& shape, const Material& material, double depth) const {
    const Shape solid = placed(shape, pose);
    const double reach = depth * pose.scale;
    const double rim = std::clamp(std::round(reach / 3), 1.0, 2.0);
    paint(solid, line, [&](Vec point) {
        const double below_edge = -solid.distance(point);
        const auto leaves = [&](double step) {
            return below_edge < 1.5 * std::abs(step) && solid.distance(point + Vec{step, step}) > 0;
        };
        if (leaves(reach / 2)) return material.shade;
        if (leaves(-rim)) return material.gleam;
        return leaves(reach) ? material.half_shade : material.body;
    });
}

void Easel::cast_shadow(const Shape& shape) const {
    SCREEN.fill(moved(grown(placed(shape, pose), line), SHADOW, SHADOW), veil(black));
}

void Easel::fade(const Shape& shape, Colour top, Colour bottom) const {
    const Shape band = placed(shape, pose);
    paint(band, 0, [&](Vec point) {
        const double share = (point.y - band.low.y) / (band.high.y - band.low.y);
        return Ink{top, bottom, static_cast<int>(std::lround(share * Ink::FULL))};
    });
}

}  // namespace brindolet::art
