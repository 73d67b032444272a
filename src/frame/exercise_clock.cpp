/*
 * Times an exercise, draws its clock and formats times and dates. Elapsed time is measured between
 * two `lesson_time` readings, so time held in between does not count. `start_exercise_clock` must
 * run before the elapsed time or the hands are asked for. After that, `update_clock_hands`
 * compares the time with `shown_seconds`, the position last drawn, to decide whether to redraw.
 */
#include "frame/exercise_clock.h"

#include <cmath>
#include <numbers>

#include "toolkit/formats.h"
#include "toolkit/menu_bar.h"
#include "toolkit/mouse.h"
#include "toolkit/port.h"

namespace brindolet {
namespace {

constexpr int SECONDS_HAND = 11;  // radii, in pixels
constexpr int MINUTES_HAND = 8;
constexpr int TICK_START = 13;
constexpr int TICK_END = 17;

Milliseconds loop_start_time;
Milliseconds held_time{};
int shown_seconds = 0;

Point clock_centre() {
    return layout_menu_bar_boxes().clock.centre() + Point{0, 1};
}

// `sixtieths` of a turn after noon.
Point on_dial(int sixtieths, int radius) {
    // Angle 0 points right, so 15 sixtieths are taken off to put 0 at the top; as y grows
    // downwards, larger values turn clockwise.
    const double angle = (sixtieths - 15) * std::numbers::pi / 30;
    return clock_centre() + Point{static_cast<int>(radius * std::cos(angle)),
                                  static_cast<int>(radius * std::sin(angle))};
}

void draw_hand(Colour colour, int sixtieths, int length) {
    draw_path(colour, {clock_centre(), on_dial(sixtieths, length)});
}

void draw_clock_face() {
    reset_port_defaults();
    fill_ellipse_in_rect(inflate_rect(layout_menu_bar_boxes().clock, -4, -4));
    for (int tick = 0; tick < 60; tick += 5) {
        draw_path(Colour::blue, {on_dial(tick, TICK_START), on_dial(tick, TICK_END)});
    }
}

// The former minute keeps a pale trace until the seconds hand sweeps it away.
void draw_clock_hands(int seconds) {
    const MouseHidden hidden;
    const Colour callers_colour = gfx::colour();
    // The old hands are painted over first, at the place that `shown_seconds` gives, so it may
    // change only afterwards. The new minutes hand comes last, so that no seconds hand cuts
    // through it.
    draw_hand(Colour::white, shown_seconds % 60, SECONDS_HAND);
    draw_hand(Colour::blue, seconds % 60, SECONDS_HAND);
    draw_hand(Colour::light_cyan, shown_seconds / 60, MINUTES_HAND);
    draw_hand(Colour::blue, seconds / 60, MINUTES_HAND);
    shown_seconds = seconds;
    gfx::set_colour(callers_colour);
}

}  // namespace

Milliseconds lesson_time() {
    return clock_time() - held_time;
}

void hold_lesson_time(Milliseconds held) {
    held_time += held;
}

void start_exercise_clock() {
    loop_start_time = lesson_time();
    // Must be 0 before the hands are drawn, or the strokes that paint over the old hands would
    // mark the new face where the last exercise stopped.
    shown_seconds = 0;
    draw_clock_face();
    draw_clock_hands(0);
}

int seconds_since(Milliseconds start) {
    return static_cast<int>((lesson_time() - start) / std::chrono::seconds(1));
}

int elapsed_clock_seconds() {
    return seconds_since(loop_start_time);
}

void update_clock_hands() {
    const int seconds = elapsed_clock_seconds();
    if (seconds != shown_seconds) draw_clock_hands(seconds);
}

Text format_time_of_day(const std::tm& time) {
    return format_number_width2(time.tm_hour) + ":" + format_number_width2(time.tm_min);
}

Text format_date(const std::tm& time) {
    // `tm_mon` counts from 0 and `tm_year` from 1900, so a `tm_year` of 105 gives 05.
    return format_number_width2(time.tm_mday) + "\\" + format_number_width2(time.tm_mon + 1) +
           "\\" + format_number_width2(time.tm_year % 100);
}

Text format_duration(int seconds) {
    return format_number_width2(seconds / 60) + ":" + format_number_width2(seconds % 60);
}

}  // namespace brindolet
