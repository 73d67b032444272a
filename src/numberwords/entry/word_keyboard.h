// Writing a number on the slate with the word keyboard.
#pragma once

#include "numberwords/entry/key_entry.h"
#include "numberwords/words/word_list.h"

namespace brindolet::tolba {

// Letters light the first key that begins with them, and press it once it is the only one. Space
// presses the word that is lit.
Typing type_on_word_keyboard(const Typing& before, char character);

// Adds to `words`, as long as the slate has room.
EntryEnd run_word_keyboard_entry(EntryMode mode, WordList& words, const Event& first);

}  // namespace brindolet::tolba
