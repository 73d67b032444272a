// Sound effects. All are silent unless the desk has sound on.
#pragma once

namespace brindolet {

constexpr int KEY_CLICK_HERTZ = 200;

void click_sound(int hertz);
void beep();
void crackle();

}  // namespace brindolet
