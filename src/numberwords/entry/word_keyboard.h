// Writing a number on the slate with the word keyboard.
#pragma once

#include "numberwords/entry/key_entry.h"
#include "numberwords/words/word_list.h"

namespace brindolet::tolba {

// Letters light the first key that begins with them, and press it once it is the only one; the
// letters that then go on with its spelling, up to its plural s, add nothing, so that a word may be
// typed in full. Space presses the word that is lit, unless typed letters have just pressed it:
// then it only ends the word.
Typing type_on_word_keyboard(const Typing& before, char character);

// Adds to `words`, as long as the slate has room.
EntryEnd run_word_keyboard_entry(EntryMode mode, WordList& words, const Event& first);

}  // namespace brindolet::tolba
