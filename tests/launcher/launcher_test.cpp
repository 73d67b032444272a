/*
 * Plays the launcher's menu with simulated keys, clicks and a closed window, then checks what is
 * left in world(): the program to start next, the exit code, the errors and the console. Two
 * trainer programs are written before each test. Whatever a test spoils, a file or the display, is
 * spoilt before its Session starts the launcher. The tables of choices and of failures are played
 * case by case inside in_own_process, with a new Session each time.
 */
#include "launcher/launcher.h"

#include "launcher/screen_layout.h"
#include "support/launcher_program.h"

namespace brindolet::test {
namespace {

class Launcher : public testing::Test {
    void SetUp() override {
        for (const char* trainer : {"vask", "tolba"}) write_program(program_folder() / trainer);
    }
};

// Looks for yellow in each entry's box, less 9 pixels at its top and bottom, and returns the first
// that has some. With no highlight it gives -1, which equals no expected entry.
int highlighted_entry() {
    for (int entry = 0; entry < 3; ++entry) {
        if (count_pixels(inflate_rect(LAUNCHER_ENTRIES[entry].box, 0, -9), Colour::yellow) > 0)
            return entry;
    }
    return -1;
}

TEST_F(Launcher, KeysMoveTheHighlightRoundTheMenu) {
    remove_file(program_folder() / LAUNCHER_PICTURE.file_name);
    Session session(launcher_program);
    EXPECT_SHOWS("Brindolet");
    // Each key goes on from the entry the last one reached, so the order counts: Up from 0 wraps
    // to 2, and Right from 2 wraps to 0. The last move leaves 1 lit for Enter to start.
    const std::vector<std::pair<Key, int>> moves{
        {Key::space, 0},     {Key::up, 2},   {Key::right, 0}, {Key::alt_d, 1},
        {Key::page_down, 2}, {Key::home, 0}, {Key::down, 1}};
    for (const auto& [key, entry] : moves) {
        session.press(key);
        EXPECT_EQ(highlighted_entry(), entry);
    }
    session.press(Key::enter);
    EXPECT_EQ(world().next_program, program_folder() / "tolba");
}

TEST_F(Launcher, EachChoiceStartsItsTrainerOrEnds) {
    const std::vector<std::pair<std::function<void(Session&)>, std::string>> cases{
        {[](Session& s) { s.type("1"); }, "vask"},
        {[](Session& s) {
             s.click({181, 320}), s.click({300, 388}), s.click({458, 333});
         },
         "vask"},
        {[](Session& s) {
             s.click({200, 340}, RIGHT_BUTTON);
         },
         "tolba"},
        {[](Session& s) { s.type("3"); }, ""},
        {[](Session& s) { s.close_window(); }, ""},
    };
    for (const auto& [choose, started] : cases) {
        in_own_process([&choose = choose, &started = started] {
            Session session(launcher_program);
            choose(session);
            EXPECT_EQ(world().next_program.value_or("").filename(), started);
            // A started trainer leaves the exit code unset; a choice that ends the launcher gives
            // 0 and no next program, which reads as "".
            EXPECT_EQ(world().exit_code, started.empty() ? std::optional(0) : std::nullopt);
            EXPECT_EQ(world().errors, "");
        });
    }
}

TEST_F(Launcher, ATrainerThatCannotStartIsNamedAndTheLauncherFails) {
    const struct {
        const char* trainer;
        const char* key;
        std::function<void(const Path&)> spoil;
        const char* reason;
    } cases[] = {
        {"tolba", "2", [](const Path& file) { remove_file(file); }, "introuvable"},
        {"vask", "1",
         [](const Path& file) {
             // The file still exists but may no longer be executed, hence another reason than for
             // a missing one.
             std::filesystem::permissions(file, std::filesystem::perms::owner_read);
         },
         "ne peut pas être lancé"},
    };
    for (const auto& [trainer, key, spoil, reason] : cases) {
        in_own_process([&] {
            spoil(program_folder() / trainer);
            Session session(launcher_program);
            session.type(key);
            EXPECT_EQ(world().next_program, std::nullopt);
            // An exit code that was not set counts as 0 here, so it fails too.
            EXPECT_NE(world().exit_code.value_or(0), 0);
            EXPECT_NE(world().errors.find(trainer), std::string::npos) << world().errors;
            EXPECT_NE(world().errors.find(reason), std::string::npos) << world().errors;
            EXPECT_EQ(std::ranges::count(world().errors, '\n'), 1) << world().errors;
        });
    }
}

TEST_F(Launcher, WithoutADisplayItSaysSoAndEndsWithCodeOne) {
    world().has_display = false;
    const Session session(launcher_program);
    EXPECT_EQ(world().console, "Pas de carte graphique !");
    EXPECT_EQ(world().exit_code, 1);
}

TEST_F(Launcher, ARefusedFontEndsItWithCodeOne) {
    const Session session([] { run_launcher({}); });
    EXPECT_EQ(world().exit_code, 1);
}

}  // namespace
}  // namespace brindolet::test
