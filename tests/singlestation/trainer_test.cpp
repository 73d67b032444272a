/*
 * Plays a one-question lesson from title to exit and then looks at the files and the program that
 * come next. The steps depend on each other, since each key answers the screen that the one before
 * it brought up.
 */
#include "singlestation/trainer.h"

#include "desk/desk.h"
#include "numberwords/pupil.h"

namespace brindolet::tolba {
namespace {

using namespace test;

TEST(SingleStation, KeepsALessonInItsOwnResultsFileAndReturnsToTheLauncher) {
    install_first_desks();
    write_program(program_folder() / "savu");
    Session session([] { run_trainer(make_single_station_trainer()); });
    NumberPupil pupil(session);
    pupil.pass_title();

    session.press_ctrl('Z');
    EXPECT_SHOWS("Tressalie vPC1.22");
    session.press(Key::enter);

    // With a single question, one right answer earns the full mark.
    set_parameter(parameter::QUESTION_COUNT, 1);
    pupil.start_exercise("Zoé");
    pupil.answer_digits(pupil.number_on_board());
    session.press(Key::enter);
    EXPECT_SHOWS("20 sur 20");
    session.press(Key::enter);
    session.press(Key::escape);  // the results
    session.wait(1s);
    session.press(Key::escape);  // the next pupil's name

    session.press_ctrl('Q');
    ASSERT_SHOWS("Voulez-vous sauvegarder DEFAUT (O/N) ? OUI");
    // Escape calls off the whole exit: the second question doesn't come and the desk stays
    // unsaved.
    session.press(Key::escape);
    EXPECT_FALSE(shows("Confirmez-vous votre sortie du programme (O/N) ?"));
    EXPECT_TRUE(desk().modified);

    session.press_ctrl('Q');
    // Once to save and once to confirm leaving.
    for (int question = 0; question < 2; ++question) {
        session.type("o");
        session.press(Key::enter);
    }
    ASSERT_TRUE(session.ended()) << screen_text();
    EXPECT_EQ(world().next_program, program_folder() / "savu");
    // The low byte of the record count: one result was stored.
    EXPECT_EQ(read_file(program_folder() / "DEFAUT.RKI").at(0), 1);
    EXPECT_FALSE(std::filesystem::exists(program_folder() / "DEFAUT.RZE"));
}

}  // namespace
}  // namespace brindolet::tolba
