// The faces that are built into the launcher.
#pragma once

#include "launcher/launcher.h"

namespace brindolet {

// Defined by a source that the build makes from the font files.
extern const LinkedFonts LINKED_FONTS;

}  // namespace brindolet
