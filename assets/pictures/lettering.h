// The round, bold hand in which the pictures are lettered.
#pragma once

#include <string_view>
#include <vector>

#include "pictures/easel.h"

namespace brindolet::art {

// At size 1, from the baseline to the pen's path along the top of a capital or a digit.
constexpr double CAPITAL_HEIGHT = 15;

struct Hand {
    double size = 1;
    double pen = 3;  // the width of the strokes
    double gap = 2;  // between two letters
};

constexpr Hand SMALL_HAND{.size = 0.8, .pen = 2};

// One shape for each character but the blanks, on a line whose capitals are centred on `centre`.
std::vector<Shape> letter_shapes(std::u32string_view text, Vec centre, Hand hand);

void write(const Easel& easel, std::u32string_view text, Vec centre, Hand hand, Ink ink);

}  // namespace brindolet::art
