// Large characters made of 5 x 7 dots.
#pragma once

#include "platform/colour.h"
#include "platform/geometry.h"

namespace brindolet {

constexpr char DOT_MATRIX_CURSOR = 22;

// Digits, signs, brackets, the comma and the cursor; other characters draw nothing. Covers
// x + 4 to x + 22 and y + 1 to y + 34.
void draw_dot_matrix_char(Point at, char character, Colour colour);

}  // namespace brindolet
