// Faces made from the Hershey strokes.
#pragma once

#include <optional>

#include "platform/files.h"
#include "platform/stroke_font.h"

namespace brindolet {

// Pixels per unit at the one scale at which the programs use these faces.
constexpr double SCALE_X = 3.0 / 4;
constexpr double SCALE_Y = 4.0 / 5;
// The length that comes out as that many pixels.
int units_for(double pixels, double scale);

// The printable ASCII characters of a ".jhf" file, with a narrower blank.
std::optional<StrokeFont> read_hershey(const Path& file);
// Adds the accented letters and "°".
void add_french_characters(StrokeFont& font);

std::optional<StrokeFont> triplex_face(const Path& hershey_dir);
std::optional<StrokeFont> gothic_face(const Path& hershey_dir);

}  // namespace brindolet
