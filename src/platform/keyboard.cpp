#include "platform/keyboard.h"

#include <deque>
#include <limits>

namespace brindolet::keyboard {
namespace {

// Some seconds of the fastest typing, while the program draws a screen and the tick takes one key
// at a time.
constexpr std::size_t BUFFER_SIZE = 256;
constexpr int FULL_BUFFER_HERTZ = 880;
constexpr host::Milliseconds FULL_BUFFER_BEEP{30};

std::deque<KeyPress> waiting;
bool closing = false;
bool ignoring_close = false;
bool dropping_repeats = false;  // until a key is pressed anew

}  // namespace

std::optional<KeyPress> read_key() {
    return read_key_before(std::numeric_limits<std::uint64_t>::max());
}

std::optional<KeyPress> read_key_before(std::uint64_t button_change, bool repeats) {
    if (closing) return KeyPress{key_word(Key::escape)};
    if (waiting.empty() || waiting.front().button_changes_before > button_change ||
        (waiting.front().repeated && !repeats)) {
        return std::nullopt;
    }
    const KeyPress key = waiting.front();
    waiting.pop_front();
    return key;
}

bool close_requested() {
    return closing;
}

void repeat_close_request() {
    closing = !ignoring_close;
}

CloseRequestsIgnored::CloseRequestsIgnored() : was_ignoring_(ignoring_close) {
    closing = false;
    ignoring_close = true;
    waiting.clear();
}

CloseRequestsIgnored::~CloseRequestsIgnored() {
    ignoring_close = was_ignoring_;
}

void drop_waiting_keys() {
    waiting.clear();
    dropping_repeats = true;
}

void receive(const host::Input& input, std::uint64_t button_changes) {
    if (input.kind == host::Input::Kind::close) {
        closing = !ignoring_close;
        return;
    }
    if (input.repeated && dropping_repeats) return;
    dropping_repeats = false;
    // A held key repeats faster than the tick takes keys, and must not run on after its release.
    if (input.repeated && !waiting.empty()) return;
    if (waiting.size() == BUFFER_SIZE) {
        host::play_tone(FULL_BUFFER_HERTZ, FULL_BUFFER_BEEP);
        return;
    }
    waiting.push_back({input.key, input.shift_flags, button_changes, input.repeated});
}

}  // namespace brindolet::keyboard
