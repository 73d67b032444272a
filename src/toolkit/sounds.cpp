/*
 * Plays each effect through `click_sound`, which asks the `sound_on` hook every time, so a crackle
 * falls silent as soon as the hook says no.
 */
#include "toolkit/sounds.h"

#include "platform/machine.h"
#include "toolkit/program.h"

namespace brindolet {
namespace {

constexpr Milliseconds CLICK_LENGTH{4};
constexpr int BEEP_HERTZ = 600;
constexpr int BEEPS_IN_A_CRACKLE = 50;

}  // namespace

void click_sound(int hertz) {
    if (program_hooks().sound_on()) sound(hertz, CLICK_LENGTH);
}

void beep() {
    click_sound(BEEP_HERTZ);
}

void crackle() {
    for (int i = 0; i < BEEPS_IN_A_CRACKLE; ++i) beep();
}

}  // namespace brindolet
