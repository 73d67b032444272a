// The font of the text cells.
#pragma once

#include <optional>

#include "platform/files.h"

namespace brindolet {

// 256 glyphs of 14 one-byte rows, in the order of code page 437.
std::optional<Bytes> bitmap_face(const Path& terminus_file);

}  // namespace brindolet
