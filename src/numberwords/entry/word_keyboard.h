// Writing a number on the slate with the word keyboard.
#pragma once

#include <optional>
#include <vector>

#include "frame/key_entry.h"
#include "numberwords/words/word_list.h"

namespace brindolet::tolba {

// Why letters that wait may be a slip, which an ending drops.
enum class Doubt {
    none,
    after_word,  // a plural s or x, or the last letter doubled, right after a word typed in full
    after_slip,  // the first letter after a dropped slip
};

// What typing leads to, and what it leaves for the next character.
struct Typing {
    int lit = 0;
    std::vector<int> pressed;    // the keys that add to the answer, in turn
    std::optional<int> flashed;  // empty when the character picks no key
    Text prefix;                 // the letters that wait for the next one
    Text spelt;                  // of the word that typing wrote last, the letters typed so far
    Doubt doubt = Doubt::none;   // of the letters that wait
    bool after_slip = false;     // a slip was just dropped
};

// Letters light the first key that begins with them, and press it once it is the only one; the
// letters that then go on with its spelling, up to its plural s, add nothing, so that a word may be
// typed in full, though a plural s may also begin the next word ("centsoixante"). Letters that
// begin no word are dropped at once, and the first letter after them waits for a second even where
// only one key begins with it. Right after a word typed in full, a plural s or x that it does not
// take, or its last letter doubled, waits too: the next letter may make it a word's beginning, or
// show it to be the only first letter of a word ("trenteeu"); otherwise it is dropped alone. A
// whole word that waits, as "cinq", is written before a letter that goes on with no word.
// A blank or a hyphen ends the letters that wait: they write the word that they spell, or else
// the word that is lit, unless they may be a slip; the hyphen then adds "-". A blank with no
// letters waiting writes nothing here.
Typing type_on_word_keyboard(const Typing& before, char character);

// Adds to `words`, as long as the slate has room.
EntryEnd run_word_keyboard_entry(EntryMode mode, WordList& words, const Event& first);

}  // namespace brindolet::tolba
