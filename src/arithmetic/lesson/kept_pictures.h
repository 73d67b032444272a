// The pictures that an exercise shows again and again, and that therefore stay in memory.
#pragma once

namespace brindolet::vask {

enum class KeptPicture { bomb, happy_face, sorry_face };

void load_kept_pictures();
// Draws nothing for a picture whose file was damaged.
void draw_kept_picture(KeptPicture picture);

}  // namespace brindolet::vask
