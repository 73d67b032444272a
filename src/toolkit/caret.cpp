/*
 * Blinks an outline by exclusive-or, so that drawing the same shape twice brings the pixels back.
 */
#include "toolkit/caret.h"

#include "toolkit/mouse.h"
#include "toolkit/port.h"

namespace brindolet {
namespace {

void invert_outline(PixelRect shape) {
    const MouseHidden hidden;
    const Colour callers_colour = gfx::colour();
    set_port_write_mode(gfx::WriteMode::exclusive_or);
    gfx::set_colour(Colour::white);
    gfx::rectangle(shape);
    gfx::set_colour(callers_colour);
    set_port_write_mode(gfx::WriteMode::copy);
}

}  // namespace

void Caret::idle(PixelRect shape) {
    if (--wait_ > 0) return;
    wait_ = phase_;
    // The remembered shape is inverted again, not the one passed in, so a caret that has moved is
    // still erased where it was.
    invert_outline(shown_.value_or(shape));
    shown_ = shown_ ? std::nullopt : std::optional(shape);
}

void Caret::hide() {
    if (shown_) invert_outline(*shown_);
    shown_.reset();
    wait_ = first_wait_;
}

}  // namespace brindolet
