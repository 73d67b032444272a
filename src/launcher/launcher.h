// The launcher: a title screen whose menu starts one of the two trainers.
#pragma once

#include "platform/bytes.h"

namespace brindolet {

// The font files, which are part of the executable.
struct LinkedFonts {
    ByteView triplex;
    ByteView small;
    ByteView gothic;
};

[[noreturn]] void run_launcher(const LinkedFonts& fonts);

}  // namespace brindolet
