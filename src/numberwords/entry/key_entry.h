// The entry loop of both on-screen keyboards: one key is lit, and keys are pressed with the mouse,
// with the arrows and Enter, or by typing.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/text.h"
#include "toolkit/event_queue.h"

namespace brindolet::tolba {

// The keys are numbered from 0; the last two erase and validate, the others add to the answer.
struct KeyLayout {
    int home_key;
    int erase_key;
    int validate_key;
    // When a click adds to the answer: whether the validate key flashes meanwhile, or takes the
    // light, as it does after a typed key.
    bool click_flashes_validate;
    bool click_lights_validate;
    PixelRect (*key_rect)(int key);
    void (*light_key)(int key, bool lit);
    // Where an arrow leads from a key.
    int (*neighbour)(int key, Key arrow);
};

// What typing leads to, and what it leaves for the next character. Any other key, or a press on a
// key, starts afresh.
struct Typing {
    int lit = 0;
    std::vector<int> pressed;    // the keys that add to the answer, in turn
    std::optional<int> flashed;  // empty when the character picks no key
    Text prefix;                 // the letters that wait for the next one, a word or not
    Text spelt;                  // of the word that the lit key added, the letters typed so far
    bool typed = false;          // the lit key was last pressed by typing
};

// The answer that the keys work on. `add` and `erase` also show it.
struct TypedAnswer {
    std::function<bool()> empty;
    std::function<void(int key)> add;
    std::function<void()> erase;
    // Takes what the last typing left, with the key that is lit now. A blank ends the letters
    // that wait: they write the word that they spell, or nothing.
    std::function<Typing(const Typing& before, char character)> type;
    // The answer ends where no number can, so that Enter waits for more.
    std::function<bool()> ends_open = [] { return false; };
};

// In an exercise the desk's time limit holds, against the exercise clock, and the menus can be
// opened. A free entry ends when the pupil goes to the menu bar.
enum class EntryMode { timed, free };

enum class EntryEnd { validated, timed_out, abandoned };

// Lights the home key, then starts with the event in `first`, if it holds one. In an exercise, what
// was typed or clicked before the entry began is dropped; the end of a double click that began
// with `first` adds nothing. An empty answer cannot be validated. No key stays lit.
//
// Enter presses the lit key only when the pupil has just moved the light there with the arrows,
// Home or End; the erase key stays chosen, to erase word after word. Otherwise Enter validates,
// unless the answer ends open.
// Enter, End, OK and a click on a key first end the letters that wait, as a blank does;
// Backspace drops them.
EntryEnd run_key_entry(const KeyLayout& keys, const TypedAnswer& answer, EntryMode mode,
                       const Event& first);

}  // namespace brindolet::tolba
