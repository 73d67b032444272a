#include "toolkit/mouse.h"
#include "toolkit/sounds.h"
#include "toolkit/toolkit_fixture.h"

namespace brindolet::test {
namespace {

using Input = Toolkit;

void send_mouse(Session& session, Point position, int buttons) {
    session.send({.kind = host::Input::Kind::mouse, .position = position, .buttons = buttons});
}

TEST_F(Input, TheQueueTakesOneKeyATickAndHoldsTwenty) {
    Session session([] {
        while (true) poll_pause();
    });
    for (char key = 'a'; key <= 'z'; ++key) session.send({.key = key_word(key)});
    session.wait(2s);
    std::optional<int> former_tick;
    for (char key = 'a'; key < 'a' + 20; ++key) {
        const Event event = dequeue_event();
        EXPECT_EQ(event.character(), key);
        EXPECT_EQ(event.time, former_tick.value_or(event.time - 1) + 1);
        former_tick = event.time;
    }
    EXPECT_EQ(dequeue_event().type, EventType::nothing);
}

TEST_F(Input, EveryChangeToPressedButtonsIsAPressHoweverShort) {
    Session session([] {
        while (true) poll_pause();
    });
    for (const int buttons : {1, 3, 1, 0}) send_mouse(session, {100 + buttons, 200}, buttons);
    send_mouse(session, {300, 300}, 0);
    session.wait(1s);
    for (const int buttons : {1, 3, 1}) {
        const Event event = dequeue_event();
        EXPECT_EQ(event.buttons, buttons);
        EXPECT_EQ(event.position, (Point{100 + buttons, 200}));
    }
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
            if (typed.length() % 5 == 0) world().next_stall = 400ms;
            click_sound(KEY_CLICK_HERTZ);
        }
    });
    const Text text = "portez ce vieux whisky au juge blond";
    for (const char character : text) {
        session.send({.key = key_word(character)});
        session.wait(66ms);
    }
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
    for (const char key : {'a', 'b', 'c'}) session.send({.key = key_word(key)});
    session.wait(1s);
    session.type("d");
    EXPECT_EQ(typed, "ad");
}

TEST_F(Input, ThePointerLiesOverThePictureAndItsHidingIsCounted) {
    fill_rect_solid(SCREEN_RECT, Colour::blue);
    Session session(reading_with(get_event_shortcuts));
    const Point inside_arrow{202, 205};
    session.move_mouse({200, 200});
    EXPECT_EQ(window_pixel(inside_arrow), Colour::white);
    EXPECT_EQ(count_pixels({190, 190, 220, 220}, Colour::white), 0);

    hide_mouse();
    hide_mouse();
    show_mouse();
    session.wait(50ms);
    EXPECT_EQ(window_pixel(inside_arrow), Colour::blue);
    show_mouse();
    session.wait(50ms);
    EXPECT_EQ(window_pixel(inside_arrow), Colour::white);

    set_mouse_limits({0, 0, 639, 100});
    session.move_mouse({400, 300});
    EXPECT_EQ(window_pixel(inside_arrow), Colour::blue);
    EXPECT_EQ(read_mouse().position, (Point{400, 100}));
}

TEST_F(Input, APointerOutsideTheWindowIsNotOnTheBar) {
    Session session([] { wait_enter_or_click(); });
    session.move_mouse({50, -3});
    EXPECT_FALSE(session.ended());
    session.move_mouse({50, 3});
    EXPECT_TRUE(session.ended());
}

TEST_F(Input, BackspaceIsAShortcutInTheMainLoopOnly) {
    enable_results_items();
    auto read = get_event;
    Session session([&] {
        for (Event event;;) {
            read(event);
            if (event.type == EventType::command) typed += "command ";
            if (event.key() == Key::backspace) typed += "key ";
        }
    });
    for (const auto reader : {get_event, get_event_mouse_menu, get_event_shortcuts}) {
        read = reader;
        session.wait(50ms);
        session.press(Key::backspace);
    }
    session.press_ctrl('H');
    EXPECT_EQ(typed, "command key key command ");
}

}  // namespace
}  // namespace brindolet::test
