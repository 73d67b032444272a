// Typing a number on the pocket calculator.
#pragma once

#include "frame/key_entry.h"
#include "platform/text.h"

namespace brindolet::tolba {

constexpr int MAX_ANSWER_DIGITS = 10;

// Adds to `digits`. The display keeps what it shows until the first digit is typed.
EntryEnd run_digit_keypad_entry(EntryMode mode, Text& digits, const Event& first);

}  // namespace brindolet::tolba
