// Draws the pictures of the three programs.
#pragma once

#include "platform/files.h"

namespace brindolet {

// Writes every ".tif" file into `data_dir`; false, after a line on standard error, when one fails.
bool make_pictures(const Path& data_dir);

}  // namespace brindolet
