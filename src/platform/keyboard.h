// The keyboard buffer, and the request to close the window, which acts through it.
#pragma once

#include <optional>

#include "platform/host.h"
#include "platform/keys.h"

namespace brindolet::keyboard {

struct KeyPress {
    KeyWord word = 0;
    int shift_flags = 0;
};

// The oldest key waiting. While a close request stands, that is always Esc, so that whatever is
// open gives way until a loop that knows how to end the program sees the request.
std::optional<KeyPress> read_key();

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

// Takes a key or a close request from the host.
void receive(const host::Input& input);

}  // namespace brindolet::keyboard
