// The tricks of mental arithmetic: going by the nearest ten, doubling, halving, and the short forms
// for 11, 15, 5 and 25.
#pragma once

#include <optional>

#include "arithmetic/solution/solution.h"
#include "arithmetic/solution/terms.h"

namespace brindolet::vask {

// Empty when no trick suits the numbers.
std::optional<ShortcutMethod> find_shortcut(const Terms& terms);

}  // namespace brindolet::vask
