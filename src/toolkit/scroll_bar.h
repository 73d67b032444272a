// The scroll bar of a list, and the drawn buttons that go with lists.
#pragma once

#include <functional>
#include <span>

#include "platform/geometry.h"
#include "platform/machine.h"

namespace brindolet {

// The pause between two steps of a held arrow.
constexpr Milliseconds SCROLL_REPEAT{80};

enum class ScrollDirection { up, down };

struct ScrollBar {
    PixelRect up_arrow;
    PixelRect down_arrow;
    PixelRect track;
    PixelRect thumb;  // set by `draw_scroll_thumb`

    // The thumb's highest place, and how far it can go down from there.
    int thumb_start() const;
    int free_travel() const;
};

// A light grey polygon, dark when pressed, outlined in black.
void fill_button_polygon(std::span<const Point> points, bool pressed);
void draw_parent_dir_button(PixelRect rect, bool pressed);
void draw_scroll_arrow_button(const ScrollBar& bar, ScrollDirection which, bool pressed);

// Draws the empty track and sizes the thumb, at the top, for a list of `count` entries.
void draw_scroll_thumb(ScrollBar& bar, int count);
// Puts the thumb `first` / `count` of the way down, without drawing.
void place_scroll_thumb(ScrollBar& bar, int count, int first);
// Draws the track's interior and the thumb.
void draw_scroll_track(const ScrollBar& bar);

// Moves the thumb with the pointer while it is held, and tells `on_move` each new position as a
// share of `count`.
void drag_scroll_thumb(ScrollBar& bar, int count, const std::function<void(int first)>& on_move);
// Shows an arrow pressed and calls `step` at once, then again and again while it is held.
void repeat_while_held(const ScrollBar& bar, ScrollDirection which,
                       const std::function<void()>& step);

}  // namespace brindolet
