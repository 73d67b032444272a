// The seven-segment display of the pocket calculator.
#pragma once

#include "platform/text.h"

namespace brindolet::tolba {

enum class DisplayState { plain, right, wrong };

// Replaces what the display shows. The classes are parted by points when the desk asks for them.
void draw_digit_classes(DisplayState state, const Text& digits);

}  // namespace brindolet::tolba
