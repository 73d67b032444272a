// Reads text back from a picture of the 640 x 480 screen.
#pragma once

#include <vector>

#include "desktop.h"
#include "platform/stroke_font.h"

namespace brindolet {

// One text for each row of cells; `font` is the content of "8x14.BIT".
std::vector<Text> read_cells(const desktop::Pixels& screen, ByteView font);

// Every run of stroked characters whose baseline starts in `area`, from the top down. Parts of
// pictures may pass for short ones.
std::vector<Text> read_strokes(const desktop::Pixels& screen, PixelRect area,
                               const StrokeFont& font, FontScale scale);

}  // namespace brindolet
