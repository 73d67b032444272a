// Writing a number on the slate with the word keyboard.
#pragma once

#include "numberwords/entry/key_entry.h"
#include "numberwords/words/word_list.h"

namespace brindolet::tolba {

// Letters light the first key that begins with them, and press it once it is the only one; the
// letters that then go on with its spelling, up to its plural s, add nothing, so that a word may be
// typed in full. A letter right after them that does not go on with it waits for the next, even
// when only one key begins with it. A blank or a hyphen ends the letters that wait: they write the
// word that they spell, as "cinq", or nothing; the hyphen then adds "-". Space presses the word
// that is lit, unless typed letters have just ended there.
Typing type_on_word_keyboard(const Typing& before, char character);

// Adds to `words`, as long as the slate has room.
EntryEnd run_word_keyboard_entry(EntryMode mode, WordList& words, const Event& first);

}  // namespace brindolet::tolba
