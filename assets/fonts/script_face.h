// The school hand in which questions, answers and messages are written.
#pragma once

#include <optional>

#include "platform/files.h"
#include "platform/stroke_font.h"

namespace brindolet {

std::optional<StrokeFont> script_face(const Path& hershey_dir);

}  // namespace brindolet
