// Draws the pictures of the three programs.
#pragma once

#include "platform/files.h"

namespace brindolet {

// Writes every ".tif" file into `data_dir`. False when one is too large or cannot be written.
bool make_pictures(const Path& data_dir);

}  // namespace brindolet
