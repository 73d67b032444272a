// The one way in which every on-screen keypad takes a key: Mirelune's calculator, Tressalie's word
// keyboard and her pocket calculator. Each keypad gives only its layout and what its keys write.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "toolkit/event_queue.h"

namespace brindolet {

// In an exercise the time runs and the menus can be opened. A free entry ends when the pupil goes
// to the menu bar.
enum class EntryMode { timed, free };

enum class EntryEnd { validated, timed_out, abandoned };

enum class SpaceKey {
    // As Enter does, but never on the erase and validate keys: it writes nothing after a typed
    // character, a click, Backspace or DEL.
    presses_chosen_key,
    validates,  // goes to the validate key and presses it
    does_nothing,
};

// The keys of one keypad, numbered from 0.
struct KeyLayout {
    int first_key;  // lit as an entry starts
    int home_key;   // where Home leads
    int erase_key;
    int validate_key;
    SpaceKey space = SpaceKey::presses_chosen_key;
    std::function<std::optional<int>(Point)> key_at;
    std::function<void(int key, bool lit)> light_key;
    // Where an arrow leads from a key.
    std::function<int(int key, Key arrow)> neighbour;
};

// A key of a keypad laid out in rows and columns.
struct GridPlace {
    int row = 0;
    int column = 0;
};
// Where an arrow leads on a grid of `rows` and `columns`, wrapping round at the edges.
GridPlace grid_neighbour(GridPlace place, GridPlace size, Key arrow);

// What a typed character, a click or Enter on a chosen key leads to. A stroke whose keys are all
// refused changes nothing, not even the light.
struct KeyStroke {
    int lit = 0;                 // the key lit afterwards
    std::vector<int> pressed;    // the keys that act, in turn
    std::optional<int> flashed;  // lit for a moment meanwhile
};

enum class Written {
    refused,  // nothing changed
    written,  // or refused with a word that says why
    ends_answer,
};

// What the keys do to the answer, which they also show.
struct KeyAnswer {
    std::function<bool()> empty;
    // A key other than erase and validate: whether the answer takes it is decided here alone.
    std::function<Written(int key)> write;
    // False when nothing shown changed; on an empty answer it may still clear the display.
    std::function<bool()> erase;
    // True when the answer may be validated; a refusal may say why.
    std::function<bool()> accept;
    // The answer ends where no number can, so that Enter waits for more.
    std::function<bool()> ends_open = [] { return false; };

    // A character other than Enter and Space, given the lit key; empty when it means nothing here.
    std::function<std::optional<KeyStroke>(char character, int lit)> type;
    // A click on a key that writes, or Enter on it once chosen.
    std::function<KeyStroke(int key)> click;
    // Letters typed for a word that is not written yet: Enter, End, a click and a blank end them,
    // writing what they stand for, or nothing; the other keys drop them. When no letters wait, the
    // first gives nothing and the second false.
    std::function<std::optional<KeyStroke>(int lit)> end_letters = [](int) { return std::nullopt; };
    std::function<bool()> drop_letters = [] { return false; };

    // Between two events, as often as the entry waits.
    std::function<void()> idle = [] {};
    // Shows what the keys have written, once no more input waits: however fast the keys come,
    // the answer is drawn once for all that came together, before anything lights up.
    std::function<void()> show = [] {};
    // After a menu command that let the answer go on.
    std::function<void()> redraw = [] {};
    // In an exercise: true once the time is up.
    std::function<bool()> time_is_up = [] { return false; };
};

// Reads keys and presses into `answer` until it is validated, the time runs out or the pupil
// leaves.
//
// The entry starts with `first` when it holds an event: the key or press that put a message away,
// or that started a free entry. A press on no key, or on the validate key, only put the message
// away, and the end of its double click adds nothing, unless a key was typed in between; any other
// first input is the entry's own. An entry in an exercise that starts with nothing drops what came
// before the question stood.
//
// A key chosen with the arrows, Home or End stays chosen: Enter presses it every time, as a click
// on it would, until a typed character, a click, Backspace or DEL. Otherwise Enter validates a
// non-empty answer that does not end open. Backspace, Delete, a click on the erase key and Enter on
// it erase alike: first the letters that wait, else the last of the answer. A key that is refused
// changes nothing, whichever way it came. No key stays lit once the entry ends.
//
// Every key is taken, however fast they come: a key that flashes does not hold up the keys that
// wait behind it.
EntryEnd run_key_entry(const KeyLayout& keys, const KeyAnswer& answer, EntryMode mode,
                       const Event& first);

}  // namespace brindolet
