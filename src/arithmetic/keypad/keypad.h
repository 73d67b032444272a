// The keys of the calculator, as the key entry numbers them.
#pragma once

#include <optional>

#include "arithmetic/screen_layout.h"
#include "frame/key_entry.h"

namespace brindolet::vask {

// The key under the pointer.
std::optional<KeypadToken> keypad_key_at(Point pointer);

// The number by which the key entry knows a key, and back.
int key_number(KeypadToken token);
KeypadToken token_of(int key);

// The calculator for the key entry: the light starts on the 7, and Home goes to "+".
extern const KeyLayout CALCULATOR_KEYS;

}  // namespace brindolet::vask
