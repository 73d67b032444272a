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

void draw_button_bar(const ButtonBar& bar);
// Calls `act` for Enter, I or a press on the first button, until the bar is left.
void run_button_bar(const ButtonBar& bar, const std::function<void()>& act);

}  // namespace brindolet
