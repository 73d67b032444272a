#include "platform/keyboard.h"

#include <deque>

namespace brindolet::keyboard {
namespace {

constexpr std::size_t BUFFER_SIZE = 64;

std::deque<KeyPress> waiting;
bool closing = false;
bool ignoring_close = false;
bool dropping_repeats = false;  // until a key is pressed anew

}  // namespace

std::optional<KeyPress> read_key() {
    if (closing) return KeyPress{key_word(Key::escape)};
    if (waiting.empty()) return std::nullopt;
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

void receive(const host::Input& input) {
    if (input.kind == host::Input::Kind::close) {
        closing = !ignoring_close;
        return;
    }
    if (input.repeated && dropping_repeats) return;
    dropping_repeats = false;
    // A held key repeats faster than the tick takes keys, and must not run on after its release.
    if (input.repeated && !waiting.empty()) return;
    if (waiting.size() < BUFFER_SIZE) waiting.push_back({input.key, input.shift_flags});
}

}  // namespace brindolet::keyboard
