/*
 * Describes shapes by signed distance: a Shape holds a bounding box, low to high, and a function
 * that is negative inside, zero on the edge and positive outside. Paths in a small text notation
 * become polylines, which trace turns into a Shape; discs, ovals and boxes have formulas of their
 * own. The operators and transformations wrap the functions of the shapes they are given, which
 * they capture by copy, so a result does not depend on the lifetime of its parts. y points down,
 * so angles grow clockwise.
 */
#include "pictures/shapes.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

namespace brindolet::art {
namespace {

constexpr double FAR = std::numeric_limits<double>::max();

double dot(Vec a, Vec b) {
    return a.x * b.x + a.y * b.y;
}

double length(Vec v) {
    return std::sqrt(dot(v, v));
}

Vec lowest(Vec a, Vec b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y)};
}

Vec highest(Vec a, Vec b) {
    return {std::max(a.x, b.x), std::max(a.y, b.y)};
}

// `heading` is where the turn takes the vector (1, 0).
Vec turned(Vec v, Vec heading) {
    return {v.x * heading.x - v.y * heading.y, v.x * heading.y + v.y * heading.x};
}

// --- Paths ---

using Polyline = std::vector<Vec>;

Vec read_point(std::istream& in) {
    Vec point;
    in >> point.x >> point.y;
    return point;
}

void add_curve(Polyline& line, std::istream& in, int point_count) {
    constexpr int STEPS = 10;
    // The curve starts at the line's last point, so the path must already have one.
    Polyline guides{line.back()};
    for (int i = 0; i < point_count; ++i) guides.push_back(read_point(in));
    for (int step = 1; step <= STEPS; ++step) {
        const double share = static_cast<double>(step) / STEPS;
        Polyline points = guides;
        for (int count = point_count; count > 0; --count) {
            for (int i = 0; i < count; ++i) {
                // De Casteljau's method: neighbours are blended until one point is left. At share
                // 0.5, guides at 0, 4 and 10 become 2 and 7, then 4.5. Working in place is fine
                // because points[i + 1] is still the old value.
                points[i] = points[i] + (points[i + 1] - points[i]) * share;
            }
        }
        line.push_back(points.front());
    }
}

void add_arc(Polyline& line, std::istream& in) {
    constexpr double DEGREES_PER_STEP = 15;
    const Vec centre = read_point(in);
    const Vec radii = read_point(in);
    double from = 0;
    double to = 0;
    in >> from >> to;
    // An arc from 48 to 312 degrees spans 264, so it takes 18 steps of about 14.7. The two angles
    // must differ, since steps is a divisor below.
    const int steps = static_cast<int>(std::ceil(std::abs(to - from) / DEGREES_PER_STEP));
    for (int step = 0; step <= steps; ++step) {
        const Vec heading = polar(1, from + (to - from) * step / steps);
        // The arc's first point is added too, so after A a straight line joins it to the previous
        // point.
        line.push_back(centre + Vec{heading.x * radii.x, heading.y * radii.y});
    }
}

std::vector<Polyline> parse_path(std::string_view path) {
    std::vector<Polyline> lines;
    std::istringstream in{std::string(path)};
    for (char command = 0; in >> command;) {
        // A path must begin with M or O, as the other commands extend the last line and there
        // would be none.
        if (command == 'M' || command == 'O') lines.emplace_back();
        // Taken after emplace_back, which may move the lines in memory.
        Polyline& line = lines.back();
        switch (command) {
            case 'Q': add_curve(line, in, 2); break;
            case 'C': add_curve(line, in, 3); break;
            case 'A':
            case 'O': add_arc(line, in); break;
            // M and L both add one point. Every point needs its own letter, because the loop would
            // read the first character of a bare number as a command.
            default: line.push_back(read_point(in));
        }
    }
    return lines;
}

double squared_distance_to_segment(Vec point, Vec from, Vec to) {
    const Vec along = to - from;
    const double span = dot(along, along);
    // Clamping makes the nearest point an end of the segment when the foot of the perpendicular
    // falls beyond it. A segment without length counts as its point, which is how a lone M gives a
    // dot.
    const double share = span > 0 ? std::clamp(dot(point - from, along) / span, 0.0, 1.0) : 0;
    const Vec gap = point - from - along * share;
    return dot(gap, gap);
}

bool crosses_ray_to_the_right(Vec point, Vec from, Vec to) {
    // Only one of the two ends counts as below when a corner is level with the point, so a corner
    // is not counted twice. A horizontal segment fails this test, which also keeps the division
    // from being by zero.
    return (from.y > point.y) != (to.y > point.y) &&
           point.x < from.x + (to.x - from.x) * (point.y - from.y) / (to.y - from.y);
}

enum class Inside { empty, filled };

Shape trace(const std::vector<Polyline>& lines, Inside inside) {
    // Shared, because shapes are copied into every shape that is made of them.
    const auto segments = std::make_shared<std::vector<std::pair<Vec, Vec>>>();
    Shape shape{{FAR, FAR}, {-FAR, -FAR}};
    for (const Polyline& line : lines) {
        // Starting from the last point closes a filled outline. For an open line the first segment
        // has no length, so even a single point yields one.
        Vec previous = inside == Inside::filled ? line.back() : line.front();
        for (const Vec point : line) {
            segments->emplace_back(previous, point);
            shape.low = lowest(shape.low, point);
            shape.high = highest(shape.high, point);
            previous = point;
        }
    }
    shape.distance = [segments, inside](Vec point) {
        double nearest = FAR;
        bool enclosed = false;
        for (const auto& [from, to] : *segments) {
            nearest = std::min(nearest, squared_distance_to_segment(point, from, to));
            // An odd number of crossings means inside. All the lines are counted together, so an
            // outline within another cuts a hole.
            if (inside == Inside::filled) enclosed ^= crosses_ray_to_the_right(point, from, to);
        }
        // Comparing squares leaves a single root to take. An unfilled shape is never negative and
        // has no inside until it is grown.
        return enclosed ? -std::sqrt(nearest) : std::sqrt(nearest);
    };
    return shape;
}

}  // namespace

Vec polar(double radius, double angle) {
    const double radians = angle * std::numbers::pi / 180;
    return {radius * std::cos(radians), radius * std::sin(radians)};
}

Shape disc(Vec centre, double radius) {
    // A whole radius would leave a lone pixel at the top and at the left.
    const double inner = radius - 0.01;
    const Vec reach{radius, radius};
    return {centre - reach, centre + reach,
            [=](Vec point) { return length(point - centre) - inner; }};
}

Shape oval(Vec centre, double radius_x, double radius_y) {
    const Vec reach{radius_x, radius_y};
    // An estimate, which is good near the edge.
    return {centre - reach, centre + reach, [=](Vec point) {
                // Scaled so that the edge is where level is 1; dividing by the slope turns the
                // excess back into pixels. Along an axis this is exact. At the centre the slope is
                // 0, and the smaller radius is the true depth.
                const Vec unit{(point.x - centre.x) / radius_x, (point.y - centre.y) / radius_y};
                const double slope = length({unit.x / radius_x, unit.y / radius_y});
                const double level = length(unit);
                return slope > 0 ? level * (level - 1) / slope : -std::min(radius_x, radius_y);
            }};
}

Shape box(PixelRect rect, double corner_radius) {
    const Vec centre = middle_of(rect);
    // Both corner pixels of a PixelRect belong to it, hence the extra 1.
    const Vec reach = vec(rect.width() + 1, rect.height() + 1) * 0.5;
    return {centre - reach, centre + reach, [=](Vec point) {
                const Vec beyond{std::abs(point.x - centre.x) - reach.x + corner_radius,
                                 std::abs(point.y - centre.y) - reach.y + corner_radius};
                const double depth = std::min(std::max(beyond.x, beyond.y), 0.0);
                // Measured from a box shrunk by the corner radius. With a half-width and
                // half-height of 10 and a radius of 4, a point 12 to the right of the centre has
                // beyond (6, -6), which gives 6 + 0 - 4 = 2; the centre itself gives 0 - 6 - 4 =
                // -10.
                return length(highest(beyond, {})) + depth - corner_radius;
            }};
}

Shape bar(Vec from, Vec to, double width) {
    // Growing a bare segment gives round ends that reach half the width past both points.
    return grown(trace({{from, to}}, Inside::empty), width / 2);
}

Shape star(Vec centre, double radius, int points, double waist) {
    Polyline corners;
    for (int i = 0; i < 2 * points; ++i) {
        const double reach = i % 2 == 0 ? radius : radius * waist;
        // Tips and hollows alternate, beginning with a tip at the top. A star of 5 points has 10
        // corners, 36 degrees apart.
        corners.push_back(centre + polar(reach, -90 + 180.0 * i / points));
    }
    return trace({corners}, Inside::filled);
}

Shape stroke(std::string_view path, double width) {
    return grown(trace(parse_path(path), Inside::empty), width / 2);
}

Shape area(std::string_view path) {
    return trace(parse_path(path), Inside::filled);
}

Shape operator|(const Shape& a, const Shape& b) {
    return {lowest(a.low, b.low), highest(a.high, b.high),
            [=](Vec point) { return std::min(a.distance(point), b.distance(point)); }};
}

Shape operator&(const Shape& a, const Shape& b) {
    return {highest(a.low, b.low), lowest(a.high, b.high),
            [=](Vec point) { return std::max(a.distance(point), b.distance(point)); }};
}

Shape operator-(const Shape& a, const Shape& b) {
    // Inside means within a and outside b. The box stays that of a, which may be larger than what
    // is left.
    return {a.low, a.high,
            [=](Vec point) { return std::max(a.distance(point), -b.distance(point)); }};
}

// A negative amount shrinks the shape, and its box with it.
Shape grown(const Shape& shape, double amount) {
    const Vec reach{amount, amount};
    return {shape.low - reach, shape.high + reach,
            [=](Vec point) { return shape.distance(point) - amount; }};
}

Shape placed(const Shape& shape, Pose pose) {
    const Vec back = polar(1 / pose.scale, -pose.tilt);
    Shape result{{FAR, FAR}, {-FAR, -FAR}, [=](Vec point) {
                     // The point is taken back into the shape's own frame by undoing the move, the
                     // turn and the scale. The distance found there is then multiplied by the
                     // scale: 3 units at scale 2 are 6 pixels.
                     return shape.distance(turned(point - pose.at, back)) * pose.scale;
                 }};
    for (const double x : {shape.low.x, shape.high.x}) {
        for (const double y : {shape.low.y, shape.high.y}) {
            // All four corners are needed, since a turn can make any of them the outermost.
            const Vec corner = pose.at + turned({x, y}, polar(pose.scale, pose.tilt));
            result.low = lowest(result.low, corner);
            result.high = highest(result.high, corner);
        }
    }
    return result;
}

Shape moved(const Shape& shape, double dx, double dy) {
    return placed(shape, {{dx, dy}});
}

Shape flipped(const Shape& shape) {
    // Mirroring swaps the sides of the box: 2 to 5 becomes -5 to -2.
    return {{-shape.high.x, shape.low.y}, {-shape.low.x, shape.high.y}, [=](Vec point) {
                return shape.distance({-point.x, point.y});
            }};
}

Shape paired(const Shape& shape) {
    return {{-shape.high.x, shape.low.y}, shape.high, [=](Vec point) {
                // Both sides look up the right half, so whatever the shape has left of x = 0 is
                // replaced by the mirror image.
                return shape.distance({std::abs(point.x), point.y});
            }};
}

}  // namespace brindolet::art
