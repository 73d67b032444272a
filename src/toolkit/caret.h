// A blinking caret, drawn by inverting pixels, that counts the empty takes of its loop.
#pragma once

#include <optional>

#include "platform/geometry.h"

namespace brindolet {

class Caret {
public:
    // Both in empty takes: the length of a phase, and the wait before it shows after an event.
    Caret(int phase, int first_wait) : phase_(phase), first_wait_(first_wait), wait_(first_wait) {}

    // At each empty take, with the caret's outline: a rectangle without width is a line.
    void idle(PixelRect shape);
    // Before handling an event, or drawing anything under the caret.
    void hide();

private:
    int phase_;
    int first_wait_;
    int wait_;
    std::optional<PixelRect> shown_;
};

}  // namespace brindolet
