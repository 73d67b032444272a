// The keys of the calculator: which one has the focus, and which are lit.
#pragma once

#include <optional>

#include "arithmetic/screen_layout.h"
#include "platform/machine.h"

namespace brindolet::vask {

// The key under the pointer.
std::optional<KeypadToken> keypad_key_at(Point pointer);

// Lives for one entry. The focus starts on the 7.
class Keypad {
public:
    KeypadToken focus() const { return focus_; }
    // Whether the pupil has moved the focus since the last reset.
    bool focus_chosen() const { return focus_chosen_; }
    // The key with the focus is the lit one.
    void set_focus(KeypadToken token);
    // Wraps round at the edges.
    void move_focus(int rows, int columns);
    void reset_focus();
    void light_focus();

    // Lights a key that was typed on the keyboard, until `end_flash_when_due` puts it out.
    void flash(KeypadToken token);
    void end_flash_when_due();

    void put_out_lights();

private:
    static constexpr KeypadToken FIRST_FOCUS = '7';

    void end_flash();

    KeypadToken focus_ = FIRST_FOCUS;
    bool focus_chosen_ = false;
    std::optional<KeypadToken> flashed_;
    Milliseconds flash_end_{};
};

}  // namespace brindolet::vask
