// The small face of the level dialog, the worked solutions, the chart and the review sheet.
#pragma once

#include "platform/stroke_font.h"

namespace brindolet {

StrokeFont small_face();

}  // namespace brindolet
