// The shapes that pictures are made of. A shape knows how far any point is from its edge, so it can
// be outlined, combined with others, turned and enlarged, and still meet the pixel grid cleanly.
#pragma once

#include <functional>
#include <string_view>

#include "platform/geometry.h"

namespace brindolet::art {

// Whole coordinates are the middles of pixels.
struct Vec {
    double x = 0;
    double y = 0;

    friend constexpr Vec operator+(Vec a, Vec b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec operator-(Vec a, Vec b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec operator*(Vec a, double factor) { return {a.x * factor, a.y * factor}; }
};

constexpr Vec vec(int x, int y) {
    return {static_cast<double>(x), static_cast<double>(y)};
}

constexpr Vec middle_of(PixelRect rect) {
    return {(rect.left + rect.right) / 2.0, (rect.top + rect.bottom) / 2.0};
}

// Angles are in degrees, clockwise from the right.
Vec polar(double radius, double angle);

// Where a figure's own origin goes, how large the figure is there, and how it leans.
struct Pose {
    Vec at;
    double scale = 1;
    double tilt = 0;
};

struct Shape {
    Vec low;  // the corners of a box that holds the shape
    Vec high;
    std::function<double(Vec)> distance;  // negative inside
};

Shape disc(Vec centre, double radius);
Shape oval(Vec centre, double radius_x, double radius_y);
// Exactly the pixels of `rect`, less the corners when they are rounded.
Shape box(PixelRect rect, double corner_radius = 0);
Shape bar(Vec from, Vec to, double width);
Shape star(Vec centre, double radius, int points = 5, double waist = 0.5);

// A path is a list of commands, each a letter and its numbers:
//   M x y                     starts a stroke
//   L x y                     a line
//   Q x1 y1 x y               a curve drawn towards one point
//   C x1 y1 x2 y2 x y         a curve drawn towards two points
//   A cx cy rx ry from to     a line to an arc of an ellipse, and that arc
//   O cx cy rx ry from to     starts a stroke with such an arc
// `stroke` follows it with a round pen; `area` is the inside of its strokes, each closed.
Shape stroke(std::string_view path, double width);
Shape area(std::string_view path);

Shape operator|(const Shape& a, const Shape& b);  // in either
Shape operator&(const Shape& a, const Shape& b);  // in both
Shape operator-(const Shape& a, const Shape& b);  // in the first only

// Wider on all sides, with rounded corners; a negative amount shrinks.
Shape grown(const Shape& shape, double amount);
Shape placed(const Shape& shape, Pose pose);
Shape moved(const Shape& shape, double dx, double dy);
// The mirror image across x = 0.
Shape flipped(const Shape& shape);
// What lies right of x = 0, and its mirror image.
Shape paired(const Shape& shape);

}  // namespace brindolet::art
