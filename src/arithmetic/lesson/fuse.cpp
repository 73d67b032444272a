#include "arithmetic/lesson/fuse.h"

#include <algorithm>

#include "arithmetic/lesson/fireworks.h"
#include "arithmetic/lesson/fuse_curve.h"
#include "arithmetic/lesson/kept_pictures.h"
#include "arithmetic/screen_layout.h"
#include "toolkit/formats.h"
#include "toolkit/mouse.h"
#include "toolkit/port.h"
#include "toolkit/stroked_text.h"

namespace brindolet::vask {
namespace {

constexpr int PATH_END = FUSE_CURVE.size() - 1;
constexpr int SEGMENT = 3;  // the rope is drawn in straight pieces this long
constexpr int GLOW_LENGTH = 6;
constexpr int MAX_UNITS = 20;
constexpr int FIRST_FAST_SPEED = 4;  // from here on the spark moves a segment at a time
constexpr Milliseconds SLOWEST_STEP{2500};
// Polls come this late only after a window that a menu command opened over the answer.
constexpr Milliseconds HELD_UP{1000};
constexpr int SPARK_RADIUS = 8;
constexpr int SPARK_TRAIL = 13;
constexpr Point UNITS_ORIGIN{590, 430};
constexpr int UNITS_TEXT_SIZE = 2;
constexpr Point BLAST_FROM_PATH_END{34, 13};

Point fuse_point(int position) {
    const int index = std::min(position, PATH_END);
    return {FUSE_LEFT + index, FUSE_CURVE[index]};
}

// Each unit is 8.4 segments; with none left, three segments remain.
int rope_start(int units_left) {
    return (MAX_UNITS - std::clamp(units_left, 0, MAX_UNITS)) * 84 / 10 * SEGMENT;
}

void draw_rope(int from, int to, Colour colour) {
    draw_path(colour, {fuse_point(from), fuse_point(to)});
}

}  // namespace

Fuse::Fuse(int units_left, int speed)
    : speed_(speed),
      step_px_(speed < FIRST_FAST_SPEED ? 1 : SEGMENT),
      position_(rope_start(units_left)) {
    const MouseHidden hidden;
    reset_fuse();
    draw_kept_picture(KeptPicture::bomb);
    set_text_style_checked(Font::small, UNITS_TEXT_SIZE);
    draw_text_at(UNITS_ORIGIN, Colour::yellow, format_number(units_left));
    for (int end = PATH_END; end > position_; end -= SEGMENT) {
        draw_rope(end, end - SEGMENT, Colour::black);
    }
}

bool Fuse::fuse_timer_step() {
    if (speed_ <= 0) return true;
    const Milliseconds step_time = SLOWEST_STEP / (speed_ * speed_);
    const Milliseconds waited = lesson_time() - last_step_time_;
    if (waited <= step_time) return true;
    last_step_time_ = lesson_time();
    // One step a poll, so that the spark never outruns the screen; but a window opened from the
    // menu holds up the polls and not the time, and the steps that it held up burn at once.
    const bool held_up = waited - step_time > HELD_UP;
    for (auto steps = held_up ? waited / step_time : 1; steps > 0 && position_ < PATH_END;
         --steps) {
        advance_fuse_spark();
    }
    if (position_ < PATH_END) return true;

    const Point bomb = fuse_point(PATH_END) + BLAST_FROM_PATH_END;
    draw_explosion(bomb, speed_);
    reset_fuse();
    draw_smoke(bomb);
    return false;
}

void Fuse::advance_fuse_spark() {
    const MouseHidden hidden;
    if (spark_ && position_ < PATH_END - SEGMENT) {
        fill_rect_solid({spark_->x - SPARK_TRAIL, spark_->y - SPARK_TRAIL, spark_->x + SPARK_RADIUS,
                         spark_->y + SPARK_RADIUS},
                        BACKDROP);
    }
    draw_fuse_burn();
    twinkle_ = !twinkle_;
    const Point spark = fuse_point(position_);
    draw_spark(spark, SPARK_RADIUS, twinkle_ ? step_px_ : 0, speed_);
    spark_ = spark;
    position_ += step_px_;
}

// The rope is gone behind the spark, and glows ahead of it.
void Fuse::draw_fuse_burn() const {
    if (spark_) draw_rope(position_ - step_px_, position_ - step_px_ + SEGMENT, BACKDROP);
    int glow = position_;
    for (const Colour colour : {Colour::yellow, Colour::light_red}) {
        if (glow + GLOW_LENGTH >= PATH_END) return;
        draw_rope(glow, glow + GLOW_LENGTH, colour);
        glow += GLOW_LENGTH;
    }
}

void reset_fuse() {
    // The band's last row is the help line.
    PixelRect area = LAYOUT.bottom_band;
    area.bottom -= CELL_HEIGHT;
    fill_rect_solid(area, BACKDROP);
}

}  // namespace brindolet::vask
