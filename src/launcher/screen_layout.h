// Where things stand on the launcher's screen. Its picture is drawn from this too.
#pragma once

#include "toolkit/pictures.h"

namespace brindolet {

// Above the package's title.
constexpr PicturePlace LAUNCHER_PICTURE{"ovra.tif", 20, 3};

}  // namespace brindolet
