// The desks that the packages ship, so that a first start shows no error.
#pragma once

#include "platform/files.h"

namespace brindolet {

// Writes each trainer's default desk and desk list file into `data_dir`/desks.
bool make_first_desks(const Path& data_dir);

}  // namespace brindolet
