// The launcher as a program for a `Session`, with the fonts that its executable has linked in.
#pragma once

#include "launcher/launcher.h"
#include "platform/stroke_font.h"
#include "support/session.h"

namespace brindolet::test {

inline void launcher_program() {
    const auto font = [](Font face) { return read_file(program_folder() / font_file_name(face)); };
    run_launcher({font(Font::triplex), font(Font::small), font(Font::gothic)});
}

}  // namespace brindolet::test
