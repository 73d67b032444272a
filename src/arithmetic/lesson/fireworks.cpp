/*
 * Draws the spark, the explosion and the smoking heap, with angles counted in sixtieths of a turn.
 * The explosion reuses the spark for its rays and puts back the screen it covered, while the spark
 * and the smoke stay until something else is drawn over them.
 */
#include "arithmetic/lesson/fireworks.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/machine.h"
#include "toolkit/mouse.h"
#include "toolkit/port.h"
#include "toolkit/random.h"
#include "toolkit/windows.h"

namespace brindolet::vask {
namespace {

constexpr int FULL_TURN = 60;
constexpr int FIRST_RAY = 15;
constexpr int WIDEST_FULL_RAY_STEP = 6;  // sparser rays lose their outer half

constexpr int BLAST_FRAMES = 4;
constexpr int FIRST_BLAST_RADIUS = 24;
constexpr int BLAST_GROWTH = 5;
constexpr int BLAST_REACH = 45;
constexpr Milliseconds BLAST_FRAME_TIME{170};

Point on_ray(Point centre, int angle, int radius) {
    const double radians = angle * 2 * std::numbers::pi / FULL_TURN;
    return {static_cast<int>(centre.x + radius * std::cos(radians)),
            static_cast<int>(centre.y + radius * std::sin(radians))};
}

// From speed 4 up, the gap between rays grows by one unit with each speed: 1 at speed 4, 6 at
// speed 9. Speed 10 gives 7, the first gap at which the outer halves are dropped.
int ray_step(int speed) {
    if (speed > 3) return speed - 3;
    return speed == 3 ? 2 : 1;
}

void draw_ember(Point centre, int angle, int radius) {
    const auto scattered = [&] {
        // Called once for x and once for y, so the two use different random radii and the ember
        // may lie slightly off its ray.
        return on_ray(centre, angle, radius - program_random().below(3));
    };
    put_pixel({scattered().x, scattered().y}, Colour::yellow);
}

}  // namespace

// Rays alternate between a red outer half and a yellow inner half, which meet at half the radius.
// The sweep runs one step beyond the full turn, so with a step of 1 the first two rays are drawn
// again at the end.
void draw_spark(Point centre, int radius, int turn, int speed) {
    const MouseHidden hidden;
    const int step = ray_step(speed);
    const bool stunted = step > WIDEST_FULL_RAY_STEP;
    bool outer = true;
    for (int swept = 0; swept <= FULL_TURN + step; swept += step, outer = !outer) {
        const int angle = FIRST_RAY + turn + swept;
        const Point middle = on_ray(centre, angle, radius / 2);
        if (!outer) {
            draw_path(Colour::yellow, {middle, centre});
        } else if (stunted) {
            put_pixel(middle, Colour::yellow);
        } else {
            draw_path(Colour::light_red, {on_ray(centre, angle, radius), middle});
        }
        if (speed <= 1) draw_ember(centre, angle, radius);
    }
}

void draw_explosion(Point centre, int speed) {
    const MouseHidden hidden;
    // The blast reaches into the help line, which must come back.
    const PixelRect blast =
        inflate_rect({centre.x, centre.y, centre.x, centre.y}, BLAST_REACH, BLAST_REACH);
    // Must be saved before the first frame. The radius grows through 24, 29, 34 and 39, and the
    // rays reach 2 further, so 41 stays within the blast's reach of 45.
    const SavedArea under = save_cells_image(pixel_rect_to_cells(blast));
    for (int frame = 0; frame < BLAST_FRAMES; ++frame) {
        const bool bright = frame % 2 == 0;
        const Colour colour = bright ? Colour::yellow : Colour::light_red;
        const int radius = FIRST_BLAST_RADIUS + frame * BLAST_GROWTH;
        set_draw_colour(colour);
        fill_ellipse(centre, radius, radius);
        draw_spark(centre, radius + 2, bright ? 0 : 3, speed);
        // The background alternates with the frames. The number of frames is even, so the last one
        // leaves it black; an odd number would leave it light red.
        gfx::set_background_colour(bright ? Colour::light_red : Colour::black);
        delay(BLAST_FRAME_TIME);
    }
    restore_cells_image(under);
}

// Draws the heap upwards from its base, 27 pixels below the centre, in at most 11 rows.
void draw_smoke(Point centre) {
    constexpr int HEAP_WIDTH = 40;
    constexpr int HEAP_HEIGHT = 10;
    constexpr int HALF = HEAP_WIDTH / 2;
    const int left = centre.x - HALF;
    const int ground = centre.y + 27;
    Random& random = program_random();

    // Each row of the heap is a little shorter, at both ends, than the one below.
    int left_inset = 0;
    int right_inset = 0;
    for (int y = ground; y >= ground - HEAP_HEIGHT; --y) {
        left_inset = std::min(left_inset + random.below(6), HALF);
        right_inset += random.below(6);
        if (left_inset + right_inset >= HEAP_WIDTH) break;
        // With the left inset held to 20 and the right to 19, a row still runs from left + 20 to
        // left + 21 and its ends never cross.
        right_inset = std::min(right_inset, HALF - 1);
        draw_path(Colour::black, {{left + left_inset, y}, {left + HEAP_WIDTH - right_inset, y}});
    }
    draw_path(Colour::black, {{left - 8, ground}, {left - 4, ground}});
    draw_path(Colour::black, {{left - 6, ground - 1}, {left - 5, ground - 1}});
    put_pixel({left - 2, ground}, Colour::black);
    // Drawn last, as a row of the heap would otherwise cover it.
    put_pixel({left + 15 + random.below(10), ground - 3 + random.below(3)}, Colour::light_red);
}

}  // namespace brindolet::vask
