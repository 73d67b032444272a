// The font files: the 8 x 14 bitmap font and the four stroked faces.
#pragma once

#include "platform/files.h"

namespace brindolet {

struct FontSources {
    Path hershey_dir;
    Path terminus_file;
};

bool make_fonts(const FontSources& sources, const Path& data_dir);

}  // namespace brindolet
