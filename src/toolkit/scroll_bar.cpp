/*
 * Lays out, draws and drags the scroll bar of a list, and draws the buttons beside it.
 * `draw_scroll_thumb` must come first, because the travel is worked out from the thumb's size;
 * `place_scroll_thumb` then moves the thumb and `draw_scroll_track` shows it. Dragging turns the
 * thumb's place back into an entry number for the caller. A held arrow only calls `step`, which
 * has to move the list and the thumb itself.
 */
#include "toolkit/scroll_bar.h"

#include <algorithm>
#include <array>

#include "toolkit/dialogs.h"
#include "toolkit/mouse.h"
#include "toolkit/port.h"

namespace brindolet {
namespace {

constexpr int THUMB_MARGIN_X = 4;
constexpr int THUMB_MARGIN_Y = 3;
constexpr int ROWS_FOR_FULL_THUMB = 8;
constexpr double SMALLEST_THUMB = 0.2;  // of the track

PixelRect track_interior(const ScrollBar& bar) {
    return inflate_rect(bar.track, -THUMB_MARGIN_X, -THUMB_MARGIN_Y);
}

// Gives how far the thumb really went: it stops at the ends of the track.
int move_scroll_thumb(ScrollBar& bar, int distance) {
    // With the start at 100, a travel of 60 and the thumb at 150, a distance of 25 stops at 160
    // and gives 10.
    const int top = std::clamp(bar.thumb.top + distance, bar.thumb_start(),
                               bar.thumb_start() + bar.free_travel());
    const int moved = top - bar.thumb.top;
    bar.thumb = offset_rect(bar.thumb, 0, moved);
    return moved;
}

// An arrow from the line `tail` to its point on the line `tip`.
void draw_arrow_button(PixelRect rect, int tip, int tail, bool pressed) {
    constexpr int HEAD = 8;
    constexpr int HALF_SHAFT = 3;
    const int middle = rect.centre().x;
    // The head extends from the tip towards the tail: tip 100 and tail 120 put the neck at 108,
    // tip 140 and tail 120 put it at 132.
    const int neck = tip < tail ? tip + HEAD : tip - HEAD;
    const std::array<Point, 7> points{{{rect.left, neck},
                                       {middle, tip},
                                       {rect.right, neck},
                                       {middle + HALF_SHAFT, neck},
                                       {middle + HALF_SHAFT, tail},
                                       {middle - HALF_SHAFT, tail},
                                       {middle - HALF_SHAFT, neck}}};
    fill_button_polygon(points, pressed);
    // The white edges go over the black outline, so they must follow the fill.
    draw_path(Colour::white, {points[0], points[1]});
    draw_path(Colour::white, {points[5], points[6]});
}

}  // namespace

int ScrollBar::thumb_start() const {
    return track_interior(*this).top;
}

int ScrollBar::free_travel() const {
    // Never negative, which also keeps the bounds of the clamp in `move_scroll_thumb` in order.
    return std::max(track_interior(*this).height() - thumb.height(), 0);
}

void fill_button_polygon(std::span<const Point> points, bool pressed) {
    const MouseHidden hidden;
    set_port_write_mode(gfx::WriteMode::copy);
    gfx::set_line_style(gfx::SOLID_LINE);
    // Colour and fill go straight to the kit; the port's record keeps its own.
    gfx::set_colour(Colour::black);
    gfx::set_fill(pressed ? Colour::dark_grey : Colour::light_grey);
    gfx::fill_polygon(points);
}

void draw_parent_dir_button(PixelRect rect, bool pressed) {
    const auto [left, top, right, bottom] = rect;
    const int middle = rect.centre().x;
    // Both notches are half the height deep, so their points meet near the middle of the button.
    const int dip = rect.height() / 2;
    const std::array<Point, 6> points{{{left, bottom},
                                       {left, top},
                                       {middle, top + dip},
                                       {right, top},
                                       {right, bottom},
                                       {middle, bottom - dip}}};
    fill_button_polygon(points, pressed);
    draw_path(Colour::white, {points[0], points[1]});
    draw_path(Colour::white, {points[2], points[3]});
}

void draw_scroll_arrow_button(const ScrollBar& bar, ScrollDirection which, bool pressed) {
    if (which == ScrollDirection::up) {
        draw_arrow_button(bar.up_arrow, bar.up_arrow.top, bar.up_arrow.bottom, pressed);
    } else {
        draw_arrow_button(bar.down_arrow, bar.down_arrow.bottom, bar.down_arrow.top, pressed);
    }
}

void draw_scroll_thumb(ScrollBar& bar, int count) {
    draw_inset_box(bar.track, DARK_BOX);
    // Up to 8 entries fill the track, 16 give half of it, and 40 or more stay at a fifth. An empty
    // list counts as one entry, which avoids a division by zero.
    const double share = std::clamp(static_cast<double>(ROWS_FOR_FULL_THUMB) / std::max(count, 1),
                                    SMALLEST_THUMB, 1.0);
    bar.thumb = track_interior(bar);
    bar.thumb.bottom = bar.thumb.top + static_cast<int>(bar.thumb.height() * share);
}

void place_scroll_thumb(ScrollBar& bar, int count, int first) {
    // Multiplying first keeps the precision: a travel of 60 with entry 10 of 40 gives 15 pixels.
    const int offset = count > 0 ? bar.free_travel() * first / count : bar.free_travel();
    move_scroll_thumb(bar, bar.thumb_start() + offset - bar.thumb.top);
}

void draw_scroll_track(const ScrollBar& bar) {
    const MouseHidden hidden;
    fill_rect_solid(track_interior(bar), Colour::dark_grey);
    draw_raised_box(bar.thumb, OUTLINED_BOX);
}

void drag_scroll_thumb(ScrollBar& bar, int count, const std::function<void(int first)>& on_move) {
    // A thumb that fills the track cannot move, and the division below needs a travel above zero.
    if (bar.free_travel() == 0) return;
    MouseState mouse = read_mouse();
    for (int grip = mouse.position.y;
         mouse.buttons != 0 && point_in_rect(mouse.position, bar.thumb); mouse = poll_mouse()) {
        const int moved = move_scroll_thumb(bar, mouse.position.y - grip);
        if (moved == 0) continue;
        // The grip advances by what the thumb really moved. If the pointer goes 8 pixels and the
        // thumb only 5, the other 3 must be taken back before the thumb turns round.
        grip += moved;
        draw_scroll_track(bar);
        // The reverse of `place_scroll_thumb`: 15 pixels of 60 with 40 entries give 10. At the
        // lower end the result is `count` itself, so `on_move` must accept it.
        on_move(count * (bar.thumb.top - bar.thumb_start()) / bar.free_travel());
    }
}

void repeat_while_held(const ScrollBar& bar, ScrollDirection which,
                       const std::function<void()>& step) {
    // An ordinary click lasts longer than one repeat, and must still be one step.
    constexpr Milliseconds FIRST_REPEAT{300};
    draw_scroll_arrow_button(bar, which, true);
    step();
    for (Milliseconds due = clock_time() + FIRST_REPEAT; poll_mouse().buttons != 0;) {
        if (clock_time() < due) continue;
        // Counted from now, so that a slow step delays the next one instead of letting several
        // fall due together.
        due = clock_time() + SCROLL_REPEAT;
        step();
    }
    draw_scroll_arrow_button(bar, which, false);
}

}  // namespace brindolet
