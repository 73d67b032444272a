/*
 * Checks how keys, button changes and pointer moves travel from the host into the event queue, and
 * what each kind of reader makes of them. Many tests queue a whole burst with `send`, which lets
 * no time pass, and then run the virtual clock. Programs that only poll let the queue fill up, so
 * the test can empty it itself while the program stands still; programs that read record what they
 * take in variables that the test compares afterwards.
 */
#include "toolkit/mouse.h"
#include "toolkit/sounds.h"
#include "toolkit/toolkit_fixture.h"

namespace brindolet::test {
namespace {

using Input = Toolkit;

// Only queues the input, unlike the mouse calls of `Session`, so presses can be mixed with keys
// before the program sees any of them. The session's own record of position and buttons stays as
// it was.
void send_mouse(Session& session, Point position, int buttons) {
    session.send({.kind = host::Input::Kind::mouse, .position = position, .buttons = buttons});
}

TEST_F(Input, TheQueueTakesOneKeyATickAndHoldsTwenty) {
    Session session([] {
        while (true) poll_pause();
    });
    // All 26 keys are waiting before the clock moves. Two seconds are more than the twenty ticks
    // needed to fill the queue.
    for (char key = 'a'; key <= 'z'; ++key) session.send({.key = key_word(key)});
    session.wait(2s);
    std::optional<int> former_tick;
    for (char key = 'a'; key < 'a' + 20; ++key) {
        const Event event = dequeue_event();
        EXPECT_EQ(event.character(), key);
        // The first event is compared with itself: at tick 100, 99 + 1 is 100. After that each key
        // must come exactly one tick after the former, here at 101, 102 and so on.
        EXPECT_EQ(event.time, former_tick.value_or(event.time - 1) + 1);
        former_tick = event.time;
    }
    // Six keys are still waiting for a tick, and none has passed since the queue was emptied.
    EXPECT_EQ(dequeue_event().type, EventType::nothing);
}

// Also one key a tick, a press never overtakes the keys typed before it: a reader busy drawing
// when a child types 1234 and clicks "+" would take 1+234.
TEST_F(Input, APressComesAfterEveryKeyTypedBeforeIt) {
    Session session([] {
        while (true) poll_pause();
    });
    for (const char key : {'a', 'b', 'c'}) session.send({.key = key_word(key)});
    // Press and release stand between c and d in the host's queue. The release makes no event of
    // its own, so a single 1 is expected.
    send_mouse(session, {10, 20}, LEFT_BUTTON);
    send_mouse(session, {10, 20}, 0);
    for (const char key : {'d', 'e'}) session.send({.key = key_word(key)});
    session.wait(1s);
    std::string taken;
    for (Event event = dequeue_event(); event.type != EventType::nothing; event = dequeue_event()) {
        taken += event.type == EventType::press ? '1' : event.character();
    }
    EXPECT_EQ(taken, "abc1de");
}

// A press that finds the queue full of the keys before it waits for room, and is not lost: the
// longest number typed fast and a click on OK.
TEST_F(Input, APressThatFindsTheQueueFullWaitsForRoom) {
    std::string taken;
    Session session([&] {
        const EveryKeyTaken every_key;
        while (true) {
            const Event event = dequeue_event();
            if (event.type == EventType::press) taken += '1';
            if (event.type == EventType::key) taken += event.character();
            // The delay makes the reader slower than the burst, so that events pile up in the
            // queue.
            if (event.type != EventType::nothing) delay(30ms);
        }
    });
    // 25 keys for a queue of 20, so the press behind them cannot go in at once.
    for (char key = 'a'; key <= 'y'; ++key) session.send({.key = key_word(key)});
    send_mouse(session, {10, 20}, LEFT_BUTTON);
    send_mouse(session, {10, 20}, 0);
    for (const char key : {'A', 'B'}) session.send({.key = key_word(key)});
    session.wait(3s);
    EXPECT_EQ(taken, "abcdefghijklmnopqrstuvwxy1AB");
}

// A loop that follows a held button, as a scroll arrow does, reads no events: the keys typed
// meanwhile fill the queue, and the release must still show, or the loop would never end.
TEST_F(Input, AReleaseShowsThoughTheQueueIsFull) {
    bool released = false;
    Session session([&] {
        // Takes the press out of the queue. The loop after it asks only for the state of the
        // buttons and leaves the events where they are.
        while (dequeue_event().type != EventType::press) {
        }
        while (poll_mouse().buttons != 0) {
        }
        released = true;
        while (true) poll_pause();
    });
    send_mouse(session, {10, 20}, LEFT_BUTTON);
    session.wait(200ms);
    // Again 25 keys for 20 places: by the time the button goes up, the queue has no room left.
    for (char key = 'a'; key <= 'y'; ++key) session.send({.key = key_word(key)});
    session.wait(2s);
    send_mouse(session, {10, 20}, 0);
    session.wait(500ms);
    EXPECT_TRUE(released);
}

// As an entry that takes every key has it: a burst comes at the next tick, in the order of the
// keys and the presses, and what finds no room waits for the next take.
TEST_F(Input, ATickCanQueueEveryKeyThatWaitsInOrderWithThePresses) {
    Session session([] {
        const EveryKeyTaken every_key;
        while (true) poll_pause();
    });
    const auto send_key = [&](char key) { session.send({.key = key_word(key)}); };
    // Three changes of buttons lie among the keys: a press at x 10, its release, and a press at x
    // 30. They are expected as 1, nothing and 3.
    send_key('a');
    send_key('b');
    send_mouse(session, {10, 20}, LEFT_BUTTON);
    send_key('c');
    send_mouse(session, {10, 20}, 0);
    send_mouse(session, {30, 40}, LEFT_BUTTON);
    for (char key = 'd'; key <= 'z'; ++key) send_key(key);
    session.wait(1s);

    // A press is written as the tens of its x.
    std::vector<std::uint16_t> times;
    const auto take = [&] {
        const Event event = dequeue_event();
        times.push_back(event.time);
        if (event.type == EventType::press) return static_cast<char>('0' + event.position.x / 10);
        return event.type == EventType::key ? event.character() : '.';
    };
    std::string taken;
    for (int i = 0; i < 20; ++i) taken += take();
    // Five events up to the 3 and the fifteen keys from d to r make twenty.
    EXPECT_EQ(taken, "ab1c3defghijklmnopqr") << "a queue of 20";
    // Three button changes at one a tick span three ticks, so the first and last event are at most
    // 2 apart.
    EXPECT_LE(times[19] - times[0], 2) << "a burst at a time, and a change of buttons a tick";
    taken.clear();
    // The eight keys from s to z, then a dot for the empty queue.
    for (int i = 0; i < 9; ++i) taken += take();
    EXPECT_EQ(taken, "stuvwxyz.") << "what found no room comes with the next take";

    // Between two ticks, a key is taken at once unless it comes after a press.
    send_key('A');
    // The button is still down from the press at x 30. Without this release the next input would
    // change no button and make no press.
    send_mouse(session, {50, 20}, 0);
    send_mouse(session, {50, 20}, LEFT_BUTTON);
    send_key('B');
    taken.clear();
    times.clear();
    // The bound turns an event that never comes into a failed comparison instead of an endless
    // loop.
    for (int i = 0; i < 10'000 && taken.size() < 3; ++i) {
        if (const char event = take(); event != '.') {
            taken += event;
        } else {
            // Drops the time of an empty take, so that `times` and `taken` keep the same indices.
            times.pop_back();
        }
    }
    EXPECT_EQ(taken, "A5B");
    EXPECT_LT(times[0], times[1]) << "the key before the tick of the press";
}

TEST_F(Input, AHeldKeyRepeatsAtMostOnceATickEvenWhileEveryKeyIsTaken) {
    std::vector<std::uint16_t> times;
    Session session([&] {
        const EveryKeyTaken every_key;
        while (true) {
            const Event event = dequeue_event();
            if (event.type == EventType::key) times.push_back(event.time);
        }
    });
    session.send({.key = key_word('k')});
    // Thirty repeats 10 ms apart put several into each tick and stretch over about five ticks.
    for (int i = 0; i < 30; ++i) {
        session.wait(10ms);
        session.send({.key = key_word('k'), .repeated = true});
    }
    session.wait(200ms);
    // With fewer than two times the loop below would compare nothing and pass.
    ASSERT_GE(times.size(), 5U);
    // Strictly rising times mean that no tick gave two keys.
    for (std::size_t i = 1; i < times.size(); ++i) EXPECT_LT(times[i - 1], times[i]) << i;
}

TEST_F(Input, AKeyThatFindsTheKeyboardBufferFullIsLostWithABeep) {
    Session session([] {
        while (true) poll_pause();
    });
    constexpr int KEPT = 256;
    constexpr int LOST = 10;
    // The host's own queue has no limit, so all 266 keys reach the program, whose buffer must then
    // turn down the last ten.
    for (int i = 0; i < KEPT + LOST; ++i) session.send({.key = key_word('a' + i % 26)});
    session.wait(100ms);
    // One tone for each lost key.
    EXPECT_EQ(std::ssize(world().tones), LOST);
    int taken = 0;
    // The event queue holds only a part of the 256 keys. It has to be emptied again and again,
    // with time between for the rest to move up.
    for (int second = 0; second < 20; ++second) {
        session.wait(1s);
        while (dequeue_event().type == EventType::key) ++taken;
    }
    EXPECT_EQ(taken, KEPT);
}

TEST_F(Input, EveryChangeToPressedButtonsIsAPressHoweverShort) {
    Session session([] {
        while (true) poll_pause();
    });
    // Going from 3 back to 1 lets one button go while the other stays down, and still counts as a
    // press; going to 0 does not. The x of 100 + buttons ties each position to its own change.
    for (const int buttons : {1, 3, 1, 0}) send_mouse(session, {100 + buttons, 200}, buttons);
    send_mouse(session, {300, 300}, 0);
    session.wait(1s);
    for (const int buttons : {1, 3, 1}) {
        const Event event = dequeue_event();
        EXPECT_EQ(event.buttons, buttons);
        EXPECT_EQ(event.position, (Point{100 + buttons, 200}));
    }
    // An empty event still carries the pointer's latest position, here that of the move without
    // buttons.
    const Event empty = dequeue_event();
    EXPECT_EQ(empty.type, EventType::nothing);
    EXPECT_EQ(empty.position, (Point{300, 300}));
}

TEST_F(Input, FastTypingLosesNoKeyEvenWhenTheHostStallsInAKeysClick) {
    program_hooks().sound_on = [] { return true; };
    Session session([&] {
        for (Event event;;) {
            if (get_event(event) != ReadResult::event) continue;
            typed += event.character();
            // Every fifth key stretches the next sleep by 400 ms. Keys come 66 ms apart, so about
            // six more fall due during one stall.
            if (typed.length() % 5 == 0) world().next_stall = 400ms;
            click_sound(KEY_CLICK_HERTZ);
        }
    });
    const Text text = "portez ce vieux whisky au juge blond";
    for (const char character : text) {
        session.send({.key = key_word(character)});
        session.wait(66ms);
    }
    // The 36 characters bring seven stalls, 2.8 s in all, so the reader needs time to catch up.
    session.wait(3s);
    EXPECT_EQ(typed, text);
}

TEST_F(Input, KeysTypedWhileAnEventIsHandledAreDropped) {
    Session session([&] {
        for (Event event;;) {
            if (get_event(event) != ReadResult::event) continue;
            typed += event.character();
            delay(500ms);
        }
    });
    // All three are waiting when a is handled, and b and c must be gone after its delay. The d
    // comes once that delay is over and is read as usual.
    for (const char key : {'a', 'b', 'c'}) session.send({.key = key_word(key)});
    session.wait(1s);
    session.type("d");
    EXPECT_EQ(typed, "ad");
}

TEST_F(Input, ThePointerLiesOverThePictureAndItsHidingIsCounted) {
    // On a plain blue ground a white pixel can only come from the pointer.
    fill_rect_solid(SCREEN_RECT, Colour::blue);
    Session session(reading_with(get_event_shortcuts));
    const Point inside_arrow{202, 205};
    session.move_mouse({200, 200});
    // The window has the pointer in it and the planes do not, so the same spot is white in one and
    // free of white in the other.
    EXPECT_EQ(window_pixel(inside_arrow), Colour::white);
    EXPECT_EQ(count_pixels({190, 190, 220, 220}, Colour::white), 0);

    // Two hides need two shows: after the first `show_mouse` the pointer is still hidden, after
    // the second it is back.
    hide_mouse();
    hide_mouse();
    show_mouse();
    session.wait(50ms);
    EXPECT_EQ(window_pixel(inside_arrow), Colour::blue);
    show_mouse();
    session.wait(50ms);
    EXPECT_EQ(window_pixel(inside_arrow), Colour::white);

    // The pointer stops at the limit: a move to y 300 ends at 100, and its former place shows the
    // picture again.
    set_mouse_limits({0, 0, 639, 100});
    session.move_mouse({400, 300});
    EXPECT_EQ(window_pixel(inside_arrow), Colour::blue);
    EXPECT_EQ(read_mouse().position, (Point{400, 100}));
}

TEST_F(Input, AWaitEndsOnAKeyOrAClickWhereverThePointerRests) {
    std::vector<EventType> endings;
    Session session([&] {
        while (true) endings.push_back(wait_enter_or_click().type);
    });
    // One place above the screen, which is sent as no position at all, one in the top row and one
    // on a menu title. Resting on any of them must not end the wait.
    for (const Point place : {Point{50, -3}, Point{50, 3}, *find_text("Exercices")}) {
        session.move_mouse(place);
        session.wait(1s);
    }
    EXPECT_TRUE(endings.empty());
    session.press(Key::escape);
    session.click({50, 3});
    EXPECT_EQ(endings, (std::vector{EventType::key, EventType::press}));
}

TEST_F(Input, ErasingKeysStayKeysInEveryReaderWhileCtrlLettersGiveCommands) {
    // Backspace, Tab and Enter type the characters of Ctrl+H, Ctrl+I and Ctrl+M.
    clear_menu_bar();
    // The only menu takes the first place in the bar, so its items give the commands 1 to 3 of
    // `MenuId::exercises`.
    add_menu({"Touches", {{"Hache", "", 'H'}, {"Ile", "", 'I'}, {"Mer", "", 'M'}}});
    using Reader = ReadResult (*)(Event&);
    // Lambdas without captures convert to plain function pointers, which lets all four readers
    // share one type.
    const std::array<Reader, 4> readers{
        get_event, [](Event& event) { return get_exercise_event(event, true); },
        get_event_mouse_menu, get_event_shortcuts};
    const std::vector<Key> erasing{Key::backspace, Key::tab, Key::enter, Key::escape};
    const std::vector<Command> ctrl_letters{command_of(MenuId::exercises, 1),
                                            command_of(MenuId::exercises, 2),
                                            command_of(MenuId::exercises, 3)};

    // The program calls through this variable by reference, so the test can change the reader
    // while the program stands still.
    Reader read = readers[0];
    std::vector<Key> keys;
    Session session([&] {
        for (Event event;;) {
            if (read(event) != ReadResult::event) continue;
            if (event.type == EventType::command) commands.push_back(event.command);
            if (event.type == EventType::key) keys.push_back(event.key());
        }
    });
    for (std::size_t reader = 0; reader < readers.size(); ++reader) {
        read = readers[reader];
        // Gives the program time to leave a call of the former reader. The lists are cleared
        // afterwards, so nothing from that call is counted for the new one.
        session.wait(50ms);
        keys.clear();
        commands.clear();
        for (const Key key : erasing) session.press(key);
        for (const char letter : {'H', 'I', 'M'}) session.press_ctrl(letter);
        EXPECT_EQ(keys, erasing) << "reader " << reader;
        EXPECT_EQ(commands, ctrl_letters) << "reader " << reader;
    }
}

}  // namespace
}  // namespace brindolet::test
