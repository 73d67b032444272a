// Points and rectangles of the 640 x 480 screen.
#pragma once

#include <algorithm>

namespace brindolet {

struct Point {
    int x = 0;
    int y = 0;

    friend constexpr bool operator==(Point, Point) = default;
    friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
};

// Both corners belong to the rectangle.
struct PixelRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    // From edge to edge: one less than the number of pixels.
    constexpr int width() const { return right - left; }
    constexpr int height() const { return bottom - top; }
    constexpr Point top_left() const { return {left, top}; }
    constexpr Point centre() const { return {left + width() / 2, top + height() / 2}; }

    friend constexpr bool operator==(PixelRect, PixelRect) = default;
};

constexpr int SCREEN_WIDTH = 640;
constexpr int SCREEN_HEIGHT = 480;
constexpr PixelRect SCREEN_RECT{0, 0, SCREEN_WIDTH - 1, SCREEN_HEIGHT - 1};

// Grown on each side; negative values shrink.
[[nodiscard]] constexpr PixelRect inflate_rect(PixelRect rect, int dx, int dy) {
    return {rect.left - dx, rect.top - dy, rect.right + dx, rect.bottom + dy};
}

[[nodiscard]] constexpr PixelRect offset_rect(PixelRect rect, int dx, int dy) {
    return {rect.left + dx, rect.top + dy, rect.right + dx, rect.bottom + dy};
}

// The smallest rectangle that holds both.
constexpr PixelRect bounding_rect(PixelRect a, PixelRect b) {
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom)};
}

// What both have in common; its width or height is negative when that is nothing.
constexpr PixelRect intersect_rects(PixelRect a, PixelRect b) {
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
            std::min(a.bottom, b.bottom)};
}

constexpr bool point_in_rect(Point point, PixelRect rect) {
    return point.x >= rect.left && point.x <= rect.right && point.y >= rect.top &&
           point.y <= rect.bottom;
}

}  // namespace brindolet
