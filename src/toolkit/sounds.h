// Sound effects. All are silent unless the desk has sound on.
#pragma once

namespace brindolet {

constexpr int KEY_CLICK_HERTZ = 200;
// Of the two buttons of a dialog or a bar.
constexpr int LOW_CLICK_HERTZ = 400;
constexpr int HIGH_CLICK_HERTZ = 1000;

void click_sound(int hertz);
void beep();
void crackle();

}  // namespace brindolet
