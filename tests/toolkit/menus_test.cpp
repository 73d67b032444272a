/*
 * Drives the menus by keys and pointer while a program loops in one of the event readers. Each
 * test compares what came out of the menu (commands and toggles) with what was let through to the
 * program (typed text and presses), and often checks that closing the menu restored the screen.
 * How a menu was opened matters: one opened by F10 keeps keys and clicks for itself, while one
 * opened by a resting pointer lets them through until an item is lit.
 */
#include "toolkit/toolkit_fixture.h"

namespace brindolet::test {
namespace {

using Menus = Toolkit;
using Commands = std::vector<Command>;

// A point clear of the bar and the menus, to click beside a menu or to take the pointer off it.
constexpr Point AWAY{500, 400};

TEST_F(Menus, KeysWrapRoundAndSkipWhatCannotBeChosen) {
    program().shared_mode_arg = 2;
    set_menus_idle();
    program_hooks().status_line_on = [] { return true; };
    Session session(reading_with(get_event));
    session.press(Key::f10);
    EXPECT_SHOWS("Commence.");
    // Enter must choose nothing here: the menu still shows its items, and no command for it
    // appears in the list below.
    session.press(Key::end);
    session.press(Key::enter);
    EXPECT_SHOWS("Fin");

    // Typed faster than the tick, which must not take any of them.
    for (const Key key : {Key::left, Key::down, Key::down}) session.send({.key = key_word(key)});
    session.press(Key::enter);
    // Left from the first menu wraps round to the last, and Up wraps to its far end, which quits.
    for (const Key key : {Key::f10, Key::left, Key::up, Key::enter}) session.press(key);
    EXPECT_EQ(commands, (Commands{Command::edit_settings, Command::quit}));
    EXPECT_EQ(typed, "");
    EXPECT_TRUE(screen_restored());
}

TEST_F(Menus, ThePointerOpensSwitchesAndChoosesWithoutLeavingAPressBehind) {
    enable_menu_item(Command::delete_desk, false);
    Session session(reading_with(get_event));
    session.move_mouse(*find_text("Exercices"));
    EXPECT_SHOWS("Début");
    session.click(*find_text("Utilitaires"));
    // The disabled item gives no command and leaves the menu open, or the next `find_text` would
    // have nothing to find.
    session.click(*find_text("Supprime"));
    EXPECT_EQ(commands, Commands{});
    session.click(*find_text("Sauve"));
    EXPECT_EQ(commands, Commands{Command::save_desk});
    EXPECT_EQ(presses, 0);
    EXPECT_TRUE(screen_restored());
}

TEST_F(Menus, LeavingAMenuRunsNothing) {
    Session session(reading_with([](Event& event) { return get_exercise_event(event, true); }));
    // The ways are functions so that `find_text` looks for the item only once F10 has opened the
    // menu.
    const std::array<std::function<void()>, 3> ways{
        [&] { session.press(Key::escape); }, [&] { session.click(AWAY); },
        [&] { session.click(*find_text("Début"), RIGHT_BUTTON); }};
    for (const auto& leave : ways) {
        session.press(Key::f10);
        leave();
        EXPECT_TRUE(screen_restored());
    }
    EXPECT_EQ(commands, Commands{});
    // Even the click beside the menu is swallowed, unlike with a menu that the resting pointer
    // opened.
    EXPECT_EQ(typed.length() + presses, 0);
}

TEST_F(Menus, APointerAtRestDoesNotFightTheKeys) {
    Session session(reading_with(get_event));
    session.move_mouse(*find_text("Résultats"));
    // Right leaves the menu under the pointer, which must not pull it back. Down then reaches
    // `save_desk`; in the next test it reaches only `open_desk`, because nothing is lit there
    // before it.
    for (const Key key : {Key::right, Key::down, Key::enter}) session.press(key);
    EXPECT_EQ(commands, Commands{Command::save_desk});
}

TEST_F(Menus, APointerAtRestOpensAMenuThatLightsNothingAndLetsTheKeysThrough) {
    program_hooks().status_line_on = [] { return true; };
    Session session(reading_with([](Event& event) { return get_exercise_event(event, true); }));
    session.move_mouse(*find_text("Exercices"));
    EXPECT_SHOWS("Fin");
    EXPECT_FALSE(shows("Commence.")) << "the help of a lit item";
    // With nothing lit, even Enter belongs to the program and chooses no item.
    session.type("36\r");
    EXPECT_EQ(typed.bytes(), "36\r");
    EXPECT_TRUE(screen_restored()) << "the pointer, still at rest, must not open it again";

    // What the pointer moves onto, or the arrows walk to, is lit and chosen as ever.
    session.move_mouse(*find_text("Utilitaires"));
    for (const Key key : {Key::down, Key::enter}) session.press(key);
    session.move_mouse(*find_text("Exercices"));
    session.move_mouse(*find_text("Début"));
    session.press(Key::enter);
    EXPECT_EQ(commands, (Commands{Command::open_desk, Command::start_exercise}));
    // Unchanged, since Down and the later Enters went to the menu.
    EXPECT_EQ(typed.bytes(), "36\r");
}

TEST_F(Menus, AClickBesideAMenuThatAPointerAtRestOpenedIsForWhatLiesUnder) {
    Session session(reading_with([](Event& event) { return get_exercise_event(event, true); }));
    session.move_mouse(*find_text("Exercices"));
    ASSERT_SHOWS("Fin");
    session.click(AWAY);
    EXPECT_TRUE(screen_restored());
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(commands, Commands{});
}

TEST_F(Menus, HomeAndEndAreTheAnswersInAMenuThatAPointerAtRestOpened) {
    Session session(reading_with([](Event& event) { return get_exercise_event(event, true); }));
    for (const Key key : {Key::end, Key::home}) {
        // The pointer has to leave the title first: one that stays there does not open the menu a
        // second time.
        session.move_mouse(AWAY);
        session.move_mouse(*find_text("Exercices"));
        ASSERT_SHOWS("Fin");
        // End then Enter validates an answer: it must not choose "Fin d'un exercice".
        session.press(key);
        session.press(Key::enter);
        EXPECT_TRUE(screen_restored());
    }
    EXPECT_EQ(commands, Commands{});
    // One Enter from each round. Only these are counted, whatever End and Home leave in the text.
    EXPECT_EQ(std::ranges::count(typed.bytes(), '\r'), 2);
}

TEST_F(Menus, CheckMarksToggleInPlace) {
    Session session(reading_with(get_event));
    for (const Key key : {Key::f10, Key::right}) session.press(key);
    // Taken with the menu open and its first item lit, the state that the last click should bring
    // back.
    const std::vector<Colour> untouched = screen_pixels();
    session.press(Key::enter);
    // The literal is split because a hex escape takes every hex digit that follows, and the A and
    // both d's of Addition are such digits.
    EXPECT_SHOWS(
        "\x10"
        "Addition");
    session.click(*find_text("Division"));
    session.click(*find_text("Division"));
    session.click(*find_text("Addition"));
    // A positive number is an item switched on, a negative one the same item switched off: Enter
    // gives 1, the two clicks on Division 2 and -2, the last click -1.
    EXPECT_EQ(toggles, (std::vector{1, 2, -2, -1}));
    EXPECT_EQ(screen_pixels(), untouched);
}

TEST_F(Menus, InAFieldAMenuIsHeldOpenAndChosenOnRelease) {
    Session session(reading_with(get_event_mouse_menu));
    // With this reader, moving onto a title opens nothing; the button must be held.
    session.move_mouse(*find_text("Utilitaires"));
    EXPECT_TRUE(screen_restored());
    for (const char* target : {"Quitter", "Niveau"}) {
        session.hold(*find_text("Utilitaires"));
        // The target is looked up while the button holds the menu open. Releasing over Quitter
        // gives its command, releasing over Niveau gives none.
        session.move_mouse(*find_text(target));
        session.release();
    }
    EXPECT_EQ(commands, Commands{Command::quit});
    EXPECT_TRUE(screen_restored());
}

TEST_F(Menus, TimeRunningOutClosesTheMenu) {
    program_hooks().poll_exercise_timer = [] { return clock_time() < 2s; };
    Session session([] {
        for (Event event; get_exercise_event(event, true) != ReadResult::timed_out;) {
        }
    });
    session.press(Key::f10);
    EXPECT_FALSE(session.ended());
    // The time runs out while the menu is open, so it is the open menu that must notice, close and
    // let `timed_out` reach the loop.
    session.wait(2s);
    EXPECT_TRUE(session.ended());
    EXPECT_TRUE(screen_restored());
}

TEST_F(Menus, TheTeachersLockHoldsUntilItIsLifted) {
    Session session(reading_with(get_event));
    const auto utilities_open = [&] {
        commands.clear();
        for (const char letter : {'Q', 'B', 'Z'}) session.press_ctrl(letter);
        // Three commands mean open and one means locked. Two would mean that the lock caught only
        // one of the first two letters; the command of Z must come in either state.
        EXPECT_NE(commands.size(), 2);
        EXPECT_EQ(commands.back(), Command::about);
        return commands.size() == 3;
    };
    EXPECT_TRUE(utilities_open());
    session.press_ctrl('V');
    EXPECT_EQ(typed, "");
    // Starting and ending an exercise sets the menu items anew, which must not undo the lock.
    set_menus_exercise_running();
    set_menus_idle();
    enable_results_items();
    EXPECT_FALSE(utilities_open());

    set_menus_exercise_running();
    // Lifting the lock during an exercise shows no effect yet, because the exercise keeps the same
    // items closed until the menus are idle.
    session.press_ctrl('V');
    EXPECT_FALSE(utilities_open());
    set_menus_idle();
    EXPECT_TRUE(utilities_open());
}

TEST_F(Menus, NoMemoryForAMenuEndsTheProgramWithCodeOne) {
    Session session(reading_with(get_event));
    // The first `nothrow` array allocation from here on returns null, and F10 needs one for its
    // menu. The exit code is only recorded, so the test goes on and can read it.
    world().failing_allocations = 1;
    session.press(Key::f10);
    EXPECT_EQ(world().exit_code, 1);
}

}  // namespace
}  // namespace brindolet::test
