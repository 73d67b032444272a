// The entry loop of both on-screen keyboards: one key is lit, and keys are pressed with the mouse,
// with the arrows and Enter, or by typing.
#pragma once

#include <functional>
#include <optional>

#include "platform/text.h"
#include "toolkit/event_queue.h"

namespace brindolet::tolba {

// The keys are numbered from 0; the last two erase and validate, the others add to the answer.
struct KeyLayout {
    int home_key;
    int erase_key;
    int validate_key;
    bool click_flashes_validate;  // when it adds to the answer
    PixelRect (*key_rect)(int key);
    void (*light_key)(int key, bool lit);
    // Where an arrow leads from a key.
    int (*neighbour)(int key, Key arrow);
};

// What typing leads to, and what it leaves for the next character. Any other key, or a press on a
// key, starts afresh.
struct Typing {
    int lit = 0;
    std::optional<int> pressed;  // a key that adds to the answer
    std::optional<int> flashed;  // empty when the character picks no key
    Text prefix;                 // the letters that wait for the next one
    Text spelt;                  // of the word that the lit key added, the letters typed so far
    bool typed = false;          // the lit key was last pressed by typing
};

// The answer that the keys work on. `add` and `erase` also show it.
struct TypedAnswer {
    std::function<bool()> empty;
    std::function<void(int key)> add;
    std::function<void()> erase;
    // Takes what the last typing left, with the key that is lit now.
    std::function<Typing(const Typing& before, char character)> type;
};

// In an exercise the desk's time limit holds, against the exercise clock, and the menus can be
// opened. A free entry ends when the pupil goes to the menu bar.
enum class EntryMode { timed, free };

enum class EntryEnd { validated, timed_out, abandoned };

// Starts with the event in `first` or, if it holds none, by lighting the home key. An empty answer
// cannot be validated. No key stays lit.
EntryEnd run_key_entry(const KeyLayout& keys, const TypedAnswer& answer, EntryMode mode,
                       const Event& first);

}  // namespace brindolet::tolba
