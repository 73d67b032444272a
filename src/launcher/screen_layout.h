// Where things stand on the launcher's title screen.
#pragma once

#include <array>

#include "toolkit/pictures.h"

namespace brindolet {

constexpr PicturePlace LAUNCHER_PICTURE{"ovra.tif", 20, 3};

struct LauncherEntry {
    const char* text;
    Point origin;         // the text's top left corner
    PixelRect box;        // where a click chooses it
    const char* program;  // null for the entry that only ends the launcher
};

constexpr std::array<LauncherEntry, 3> LAUNCHER_ENTRIES{{
    {"* Mirelune...", {185, 296}, {182, 307, 458, 333}, "vask.exe"},
    {"* Tressalie...", {185, 322}, {182, 334, 458, 360}, "tolba.exe"},
    {"* Quitter...", {185, 348}, {182, 361, 458, 387}, nullptr},
}};

}  // namespace brindolet
