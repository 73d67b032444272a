// The methods that work for any product or quotient.
#pragma once

#include <optional>

#include "arithmetic/solution/solution.h"
#include "arithmetic/solution/terms.h"

namespace brindolet::vask {

// For a division the table rebuilds the dividend. Empty when neither term can be split.
std::optional<PartialProducts> partial_products(const Terms& terms);

// "3x10x4x10=...", "3x4x10x10=...", "12x100=1200"
Regrouping regroup(const Terms& terms);

}  // namespace brindolet::vask
