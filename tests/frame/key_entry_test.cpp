// The rules of the one key entry, on a keypad of six keys that exists only here: three keys that
// write a letter, one that writes "!" and ends the answer, erase and validate.
#include "frame/key_entry.h"

#include <string>
#include <vector>

#include "frame/exercise.h"
#include "support/session.h"
#include "toolkit/events.h"

namespace brindolet::test {
namespace {

constexpr int ENDING_KEY = 3;
constexpr int ERASE_KEY = 4;
constexpr int VALIDATE_KEY = 5;
constexpr int KEY_COUNT = 6;
constexpr std::size_t ROOM = 3;       // letters that the answer holds
constexpr char WAITING_LETTER = 'w';  // it stands for "c", once it ends
constexpr char SLIP = 'x';            // it waits, and stands for nothing

PixelRect key_rect(int key) {
    return {100 + 60 * key, 200, 140 + 60 * key, 240};
}

// What the entry did, as the test reads it between two inputs.
struct Keypad {
    std::string answer;
    std::optional<char> waiting;      // a letter typed for a key that is not written yet
    std::vector<std::string> lights;  // "+2" lit, "-2" back to normal
    std::optional<EntryEnd> end;
    bool start = false;
    bool waits_first = false;  // as a message waits, for the key or click that puts it away
};
Keypad keypad;

const KeyLayout FAKE_KEYS{
    .first_key = 0,
    .home_key = 0,
    .erase_key = ERASE_KEY,
    .validate_key = VALIDATE_KEY,
    .key_at = [](Point pointer) -> std::optional<int> {
        for (int key = 0; key < KEY_COUNT; ++key) {
            if (point_in_rect(pointer, key_rect(key))) return key;
        }
        return std::nullopt;
    },
    .light_key = [](int key,
                    bool lit) { keypad.lights.push_back((lit ? "+" : "-") + std::to_string(key)); },
    .neighbour = [](int key, Key arrow) { return (key + (arrow == Key::right ? 1 : 5)) % 6; },
};

// A letter, typed or clicked, lights the validate key, as a digit does on a calculator.
KeyStroke stroke_of(int key) {
    return {.lit = VALIDATE_KEY, .pressed = {key}, .flashed = key};
}

const KeyAnswer FAKE_ANSWER{
    .empty = [] { return keypad.answer.empty(); },
    .write =
        [](int key) {
            if (keypad.answer.size() >= ROOM) return Written::refused;
            keypad.answer += key == ENDING_KEY ? '!' : static_cast<char>('a' + key);
            return key == ENDING_KEY ? Written::ends_answer : Written::written;
        },
    .erase =
        [] {
            if (keypad.answer.empty()) return false;
            keypad.answer.pop_back();
            return true;
        },
    .accept = [] { return !keypad.answer.empty(); },
    .type = [](char character, int) -> std::optional<KeyStroke> {
        if (character == WAITING_LETTER || character == SLIP) {
            keypad.waiting = character;
            return KeyStroke{.lit = 2};
        }
        if (character < 'a' || character > 'c') return std::nullopt;
        return stroke_of(character - 'a');
    },
    .click = stroke_of,
    .end_letters = [](int) -> std::optional<KeyStroke> {
        const std::optional<char> waiting = std::exchange(keypad.waiting, std::nullopt);
        if (!waiting) return std::nullopt;
        if (waiting == SLIP) return KeyStroke{.lit = 2};
        return KeyStroke{.lit = 2, .pressed = {2}};
    },
    .drop_letters = [] { return std::exchange(keypad.waiting, std::nullopt).has_value(); },
};

void run_entries() {
    for (;;) {
        while (!keypad.start) poll_pause();
        keypad.start = false;
        const Event first = keypad.waits_first ? next_try_input(wait_enter_or_click()) : Event{};
        keypad.end = run_key_entry(FAKE_KEYS, FAKE_ANSWER, EntryMode::free, first);
    }
}

// One thing that the pupil does.
struct Input {
    std::optional<Key> key;
    std::string typed;
    std::optional<int> clicked;
};
Input press(Key key) {
    return {.key = key};
}
Input type(const char* text) {
    return {.typed = text};
}
Input click(int key) {
    return {.clicked = key};
}

struct Case {
    const char* name;
    std::optional<Input> first;
    std::vector<Input> inputs;
    std::string answer;
    std::optional<EntryEnd> end;  // empty while the entry goes on
    // What the last input does: nothing, not even to the light, when it is refused.
    bool last_changes_nothing = false;
};

class KeyEntryRules : public testing::Test {
protected:
    void SetUp() override { start_toolkit(); }

    void play(Session& session, const Input& input) {
        if (input.key) session.press(*input.key);
        if (!input.typed.empty()) session.type(input.typed);
        if (input.clicked) session.click(key_rect(*input.clicked).centre());
    }
};

TEST_F(KeyEntryRules, HoldForEveryKeypad) {
    const std::optional<Input> none;
    const Case cases[] = {
        {"typed keys", none, {type("ab")}, "ab"},
        {"clicks", none, {click(1), click(2)}, "bc"},
        {"a refused key", none, {type("abcz")}, "abc"},
        {"a key past the room", none, {type("abc"), type("a")}, "abc", {}, true},
        {"a click past the room", none, {type("abc"), click(1)}, "abc", {}, true},
        {"a key that ends the answer",
         none,
         {type("a"), click(ENDING_KEY)},
         "a!",
         EntryEnd::validated},
        {"Escape", none, {type("a"), press(Key::escape)}, "a", EntryEnd::abandoned},
        // Enter and Space on a key chosen with the arrows, Home or End.
        {"Enter", none, {type("ab"), press(Key::enter)}, "ab", EntryEnd::validated},
        {"Enter on nothing", none, {press(Key::enter)}, "", {}, true},
        {"Enter on a chosen key", none, {press(Key::right), type("\r\r")}, "bb"},
        {"Enter after Home", none, {type("c"), press(Key::home), type("\r")}, "ca"},
        {"Enter on a chosen key past the room",
         none,
         {type("abc"), press(Key::home), type("\r")},
         "abc",
         {},
         true},
        {"Enter on the chosen erase key",
         none,
         {type("ab"), press(Key::end), press(Key::left), type("\r\r")},
         ""},
        {"Enter on the chosen erase key with nothing left",
         none,
         {type("a"), press(Key::end), press(Key::left), type("\r"), type("\r")},
         "",
         {},
         true},
        {"Enter on the chosen validate key",
         none,
         {type("a"), press(Key::end), type("\r")},
         "a",
         EntryEnd::validated},
        {"Space on a chosen key", none, {press(Key::right), type("  ")}, "bb"},
        {"Space after a typed key", none, {type("a"), type(" ")}, "a", {}, true},
        {"Space on the chosen erase key",
         none,
         {type("ab"), press(Key::end), press(Key::left), type(" ")},
         "ab",
         {},
         true},
        {"Space on the chosen validate key",
         none,
         {type("ab"), press(Key::end), type(" ")},
         "ab",
         {},
         true},
        {"a typed key ends a choice",
         none,
         {press(Key::right), type("a\r")},
         "a",
         EntryEnd::validated},
        // One rule erases, by Backspace, Delete, a click or Enter.
        {"Backspace", none, {type("ab"), press(Key::backspace)}, "a"},
        {"Delete", none, {type("ab"), press(Key::del)}, "a"},
        {"a click on erase", none, {type("ab"), click(ERASE_KEY)}, "a"},
        {"Backspace on nothing", none, {press(Key::backspace)}, "", {}, true},
        {"a click on erase on nothing", none, {click(ERASE_KEY)}, "", {}, true},
        // Letters that wait for more.
        {"Enter writes the letters that wait", none, {type("aw\r")}, "ac", EntryEnd::validated},
        {"Enter drops a slip", none, {type("ax\r")}, "a", EntryEnd::validated},
        {"a click on erase drops the letters", none, {type("aw"), click(ERASE_KEY)}, "a"},
        {"a click on erase drops a slip", none, {type("ax"), click(ERASE_KEY)}, "a"},
        {"Backspace drops the letters", none, {type("aw"), press(Key::backspace)}, "a"},
        {"Backspace drops a slip", none, {type("ax"), press(Key::backspace)}, "a"},
        // The first input: the key or click that put a message away.
        {"a first key", type("b"), {type("a")}, "ba"},
        {"a first click", click(1), {click(1)}, "bb"},
        {"a first click beside the keys", click(KEY_COUNT), {click(2)}, "c"},
        {"a double click on validate", click(VALIDATE_KEY), {click(VALIDATE_KEY)}, "", {}, true},
        {"a typed key after the first click on validate",
         click(VALIDATE_KEY),
         {type("a"), click(VALIDATE_KEY)},
         "a",
         EntryEnd::validated},
    };
    Session session(run_entries);
    for (const Case& each : cases) {
        keypad = {.start = true, .waits_first = each.first.has_value()};
        session.wait(100ms);
        if (each.first) play(session, *each.first);
        std::vector<std::string> lights_before;
        for (const Input& input : each.inputs) {
            lights_before = keypad.lights;
            play(session, input);
        }
        EXPECT_EQ(keypad.answer, each.answer) << each.name;
        EXPECT_EQ(keypad.end, each.end) << each.name;
        if (each.last_changes_nothing) {
            EXPECT_EQ(keypad.lights, lights_before) << each.name;
        }
        if (!keypad.end) session.press(Key::escape);
        session.wait(1s);  // no double click with the next case
    }
}

}  // namespace
}  // namespace brindolet::test
