// Brings the window up to date with the video planes and the pointer.
#pragma once

namespace brindolet {

// Hands the host only what has changed since the last call.
void refresh_display();

}  // namespace brindolet
