// The X desktop that $DISPLAY names, seen from outside the program that has the keyboard.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/geometry.h"

namespace brindolet::desktop {

// 0xRRGGBB for each pixel, row after row.
using Pixels = std::vector<std::uint32_t>;

// Takes desktop coordinates, and stops at its edges; the desktop is the window when both are
// 640 x 480.
Pixels capture(PixelRect area = SCREEN_RECT);

// Presses and releases a key, known by its X name.
void send_key(const char* name);
// As a window manager does when the close button is clicked.
void ask_to_close();

}  // namespace brindolet::desktop
