// A bar of two buttons with stroked captions: the first acts, the second leaves.
// The captions are written in the caller's font, and the caller draws the frames around them.
#pragma once

#include <functional>

#include "platform/geometry.h"
#include "platform/text.h"

namespace brindolet {

struct BarButton {
    PixelRect rect;
    Text caption;
};

struct ButtonBar {
    BarButton action;
    BarButton leave;
};

// The first button is the current one.
void draw_button_bar(const ButtonBar& bar);
// Calls `act` for I, a press on the first button, or Enter while it is the current one, until the
// bar is left. Once `act` has run, whether it worked or said why not, the second button becomes
// current, so that Enter goes on. The arrows move from one button to the other, and C goes to the
// second.
void run_button_bar(const ButtonBar& bar, const std::function<void()>& act);

}  // namespace brindolet
