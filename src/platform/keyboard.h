// The keyboard buffer, and the request to close the window, which acts through it.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/host.h"
#include "platform/keys.h"

namespace brindolet::keyboard {

struct KeyPress {
    KeyWord word = 0;
    int shift_flags = 0;
    // How many changes of the mouse buttons the host had handed over before this key: so that
    // keys and presses are taken in the order in which they came.
    std::uint64_t button_changes_before = 0;
    bool repeated = false;  // by a key held down
};

// The oldest key waiting. While a close request stands, that is always Esc, so that whatever is
// open gives way until a loop that knows how to end the program sees the request.
std::optional<KeyPress> read_key();
// The same, but only a key that came before the change of the buttons numbered `button_change`
// (the first is numbered 0): a later key waits until that change has been taken. Without
// `repeats`, a repeat of a held key waits too.
std::optional<KeyPress> read_key_before(std::uint64_t button_change, bool repeats = true);

bool close_requested();
// Makes the request again, once it has been withdrawn to ask the user.
void repeat_close_request();

// Withdraws the close request and ignores new ones for as long as it lives: a second click on the
// window's button must not answer the question that the first one raised. Its end puts back what it
// found, so that one inside another leaves the outer one ignoring.
class CloseRequestsIgnored {
public:
    CloseRequestsIgnored();
    ~CloseRequestsIgnored();
    CloseRequestsIgnored(const CloseRequestsIgnored&) = delete;
    CloseRequestsIgnored& operator=(const CloseRequestsIgnored&) = delete;

private:
    bool was_ignoring_;
};

// Drops the keys waiting, and the repeats of a key that is still held: they were meant for what was
// on the screen before. A close request stays.
void drop_waiting_keys();

// Takes a key or a close request from the host, after `button_changes` changes of the buttons.
// A key that finds the buffer full is lost, with a beep.
void receive(const host::Input& input, std::uint64_t button_changes);

}  // namespace brindolet::keyboard
