/*
 * Plays whole trainers, the one from vask and the two from tolba, by keys, clicks and window
 * closings, then reads back the screen, the desk in memory, the program folder and world(). A
 * Session runs the trainer, and the first Enter puts the title away. What the trainer meets as it
 * starts, such as a missing mouse, display or font, has to be set before the Session is made.
 * Tables of trainers or answers play each case in its own process, because desk(), program_hooks()
 * and world() are global; the disk is still shared between cases.
 */
#include "arithmetic/trainer.h"

#include <algorithm>

#include "desk/desk.h"
#include "desk/desk_commands.h"
#include "desk/files/desk_names.h"
#include "desk/parameters.h"
#include "numberwords/trainer.h"
#include "singlestation/trainer.h"
#include "support/session.h"
#include "toolkit/formats.h"
#include "toolkit/help_line.h"

namespace brindolet::test {
namespace {

class Frame : public testing::Test {
protected:
    void SetUp() override {
        install_first_desks();
        // The program that the third network argument names below, and that quitting is expected
        // to start.
        write_program(program_folder() / "suite");
    }

    // Static, so that a test can hand it to Session as a plain function. The argument "SUITE.EXE"
    // has to find the file "suite": neither the case nor the extension counts.
    static void trainer() {
        read_network_arguments(std::array<std::string, 3>{"1", "x", "SUITE.EXE"});
        run_trainer(vask::make_trainer());
    }

    // With an empty name only Enter is typed, and the result is then stored under "Exercice 1", as
    // the test that closes the window in a lesson reads it.
    static void start_exercise(Session& session, const Text& name) {
        session.press_ctrl('D');
        session.type(name + "\r");
    }
};

TEST_F(Frame, OnlyTwoToTwentyFiveStationsShareTheirDesks) {
    // 2 and 25 are the ends of the range, 1 and 26 their neighbours outside it. The last argument
    // is a number too large for a 32-bit int.
    for (const auto& [argument, shared] : {std::pair{"2", true},
                                           {"25", true},
                                           {"1", false},
                                           {"26", false},
                                           {"-3", false},
                                           {"abc", false},
                                           {"", false},
                                           {"99999999999", false}}) {
        // The cases share one process, so each call must also replace what the last one set: "1"
        // has to turn off the sharing that "25" turned on.
        read_network_arguments(std::array<std::string, 1>{argument});
        EXPECT_EQ(program().shared_mode(), shared) << argument;
    }
}

TEST_F(Frame, QuittingAsksThenStartsTheNextProgram) {
    Session session(trainer);
    session.press(Key::enter);
    session.press_ctrl('Q');
    // The letter only picks the answer and Enter gives it. NON must leave the trainer running,
    // able to ask again.
    session.type("n\r");
    EXPECT_FALSE(session.ended());
    session.press_ctrl('Q');
    session.type("o\r");
    EXPECT_EQ(world().next_program, program_folder() / "suite");
}

TEST_F(Frame, TheNextProgramIsTheOneBesideTheTrainerWhateverFolderThePupilsListed) {
    create_directory(program_folder() / "classe");
    // Both folders get both programs. A search in the folder listed last would then find a file
    // too, and show up as classe/suite in next_program.
    for (const char* folder : {".", "classe"}) {
        for (const char* program : {"suite", "savu"}) {
            write_program(program_folder() / folder / program);
        }
    }
    const auto network = [](const std::function<Trainer()>& make, const std::string& next) {
        // Captured by value, since the returned function runs long after the parameters make and
        // next are gone.
        return [make, next] {
            read_network_arguments(std::array<std::string, 3>{"1", "", next});
            run_trainer(make());
        };
    };
    // The second member is the file expected to start, empty when quitting must start nothing. The
    // file classe/suite does exist, so that name is turned down for its folder and not for want of
    // a file. The single station trainer reads no arguments here and goes to "savu".
    const std::vector<std::pair<std::function<void()>, std::string>> trainers_started{
        {network(vask::make_trainer, "SUITE.EXE"), "suite"},
        {network(tolba::make_trainer, "suite"), "suite"},
        {[] { run_trainer(tolba::make_single_station_trainer()); }, "savu"},
        // Nothing but a name of the trainer's own folder.
        {network(vask::make_trainer, "classe/suite"), ""},
        {network(vask::make_trainer, "classe\\suite"), ""},
        {network(vask::make_trainer, ".."), ""},
    };
    for (const auto& [trainer, started] : trainers_started) {
        in_own_process([&trainer = trainer, &started = started] {
            Session session(trainer);
            session.wait(1s);
            session.press(Key::enter);
            session.wait(2s);
            session.press_ctrl('O');
            // Escape closes the list without opening a desk, yet the folder just listed stays in
            // desk_dir. This is the state in which the next program must still be looked for
            // beside the trainer.
            session.click(*find_text("#classe"));
            session.press(Key::escape);
            ASSERT_EQ(desk().desk_dir, program_folder() / "classe");

            session.press_ctrl('Q');
            session.type("o\r");
            ASSERT_TRUE(session.ended()) << screen_text();
            // Exactly one of the two is set at the end: the next program with no exit code, or
            // exit code 0 with no next program.
            EXPECT_EQ(world().next_program,
                      started.empty() ? std::nullopt : std::optional(program_folder() / started));
            EXPECT_EQ(world().exit_code, started.empty() ? std::optional(0) : std::nullopt);
        });
    }
}

// A desk may hold no question only from elsewhere: the lesson does not start, and says why.
TEST_F(Frame, ADeskWithNoQuestionStartsNoLessonInEitherTrainer) {
    for (const auto& [make, shortcut] : {std::pair<Trainer (*)(), char>{vask::make_trainer, 'D'},
                                         {tolba::make_trainer, 'E'},
                                         {tolba::make_single_station_trainer, 'E'}}) {
        in_own_process([make = make, shortcut = shortcut] {
            Session session([make] { run_trainer(make()); });
            session.press(Key::enter);
            // Put straight into the desk in memory, once the trainer is up.
            set_parameter(parameter::QUESTION_COUNT, 0);
            session.press_ctrl(shortcut);
            // The count is checked after the name is given, so the prompt has to be answered
            // before the message can show.
            session.type("Léo\r");
            ASSERT_SHOWS("Paramètre 'Nombre de questions' nul !");
            session.press(Key::enter);
            EXPECT_TRUE(desk().results.stored.empty());
        });
    }
}

// Plays each trainer's main screen, in both builds of Tressalie, with the help line on.
void in_each_trainer_with_help(void (*play)(Session&)) {
    for (const auto make :
         {vask::make_trainer, tolba::make_trainer, tolba::make_single_station_trainer}) {
        in_own_process([make, play] {
            Session session([make] { run_trainer(make()); });
            session.press(Key::enter);
            program_hooks().status_line_on = [] { return true; };
            play(session);
        });
    }
}

TEST_F(Frame, TheResultsHelpLineNamesTheRightButtonAlikeInEitherTrainer) {
    in_each_trainer_with_help([](Session& session) {
        desk().results.stored.push_back({.name = "Zoé", .place = 1, .mark = 12});
        // The record was pushed past the trainer's own code, so the menu has to be told. Without
        // this the results item would still be off and Ctrl+G would open nothing.
        update_results_menu();
        session.press_ctrl('G');
        const Text help = row_text(SCREEN_ROWS);
        EXPECT_TRUE(help.contains(
            "Pour refermer : [Echap], cliquez à l'extérieur ou avec le bouton droit."))
            << help;
    });
}

// Every help line of the menu bar, as the arrows walk the items: the help line is the last row.
Text menu_help_lines(Session& session) {
    constexpr int MENU_COUNT = 5;
    // A bound on the items, not their number: each menu gets 16 steps down, 80 rows in all. Rows
    // seen twice do no harm, as callers only ask whether the text contains something.
    constexpr int MOST_ITEMS = 16;
    Text seen;
    session.press(Key::f10);
    for (int menu = 0; menu < MENU_COUNT; ++menu) {
        for (int item = 0; item < MOST_ITEMS; ++item) {
            // Read before the arrow moves, so that the first item counts too. The "|" keeps a
            // search from matching across two rows.
            seen += row_text(SCREEN_ROWS) + "|";
            session.press(Key::down);
        }
        session.press(Key::right);
    }
    session.press(Key::escape);
    return seen;
}

TEST_F(Frame, TheMenusHelpLinesSayWhatTheirItemsDo) {
    const struct {
        Trainer (*make)();
        const char* help;
    } cases[] = {
        {vask::make_trainer, "Choix du quotient et du diviseur de la division."},
        {tolba::make_trainer, "Demande d'écrire en lettres un nombre écrit en chiffres."},
    };
    for (const auto& [make, help] : cases) {
        in_own_process([make = make, help = help] {
            Session session([make] { run_trainer(make()); });
            session.press(Key::enter);
            program_hooks().status_line_on = [] { return true; };
            const Text seen = menu_help_lines(session);
            EXPECT_TRUE(seen.contains(help)) << seen;
            // Looks through every row gathered, not only the help line of this case.
            EXPECT_FALSE(seen.contains(" .")) << seen;
        });
    }
}

// Enter answers the question's NON, so the help line says what each answer does while it shows.
TEST_F(Frame, TheCopyQuestionsHelpLineSaysWhatItsAnswersDo) {
    in_each_trainer_with_help([](Session& session) {
        session.press_ctrl('W');
        ASSERT_TRUE(session.wait_for("Sélection : "));
        // Empties the field whatever name it offers; Backspaces beyond the first letter change
        // nothing.
        for (int i = 0; i < MAX_FILE_NAME; ++i) session.press(Key::backspace);
        session.type("CM1\r");
        ASSERT_SHOWS("Voulez-vous recopier");
        // Spaces are dropped on both sides, so the wording of the whole row is compared and not
        // its spacing.
        EXPECT_EQ(remove_spaces(row_text(SCREEN_ROWS)),
                  remove_spaces("OUI recopie le bureau ouvert dans ce fichier ; NON ne "
                                "sauvegarde rien."));
        // Enter alone takes NON, which closes the selector as well: the main help is back, "CM1"
        // is gone from the screen and no file was made.
        session.press(Key::enter);
        EXPECT_EQ(remove_spaces(row_text(SCREEN_ROWS)), remove_spaces(MAIN_HELP));
        EXPECT_FALSE(shows("CM1")) << screen_text();
        EXPECT_FALSE(exists(program_folder() / ("CM1." + desk_format().extension).to_utf8()));
    });
}

// If the dead Ctrl+G opened something or waited for a key, it would swallow the Ctrl+Q and the
// question would not show.
TEST_F(Frame, AShortcutOfAnItemThatIsOffKeepsNoKeyFromTheNext) {
    Session session(trainer);
    session.press(Key::enter);
    session.press_ctrl('G');  // the results, of which there are none
    session.press_ctrl('Q');
    EXPECT_SHOWS("Confirmez-vous votre sortie du programme (O/N) ?");
}

TEST_F(Frame, WithoutAMouseItWarnsAndGoesOnByKeyboard) {
    world().has_mouse = false;
    Session session(trainer);
    EXPECT_SHOWS("Ce programme nécessite une souris !");
    // One Enter puts away the warning and the other the title.
    session.type("\r\r");
    session.press(Key::f10);
    EXPECT_SHOWS("Début d'un exercice");
}

TEST_F(Frame, WithoutADisplayItSaysWhyAndEndsWithCodeOne) {
    world().has_display = false;
    const Session session([] { run_trainer(vask::make_trainer()); });
    EXPECT_EQ(world().errors,
              "program : impossible d'ouvrir une fenêtre (No available video device)\n");
    // The message goes to the error output alone, and there is no window to show it in.
    EXPECT_EQ(world().console, "");
    EXPECT_EQ(world().exit_code, 1);
}

TEST_F(Frame, WithoutItsFontItSaysSoAndEndsWithCodeFour) {
    // Removed before the Session starts the trainer. The message must still be readable on the
    // screen without this font.
    remove_file(program_folder() / "8x14.BIT");
    Session session([] { run_trainer(vask::make_trainer()); });
    EXPECT_SHOWS("Fichier 8x14.BIT non trouvé !");
    session.press(Key::enter);
    EXPECT_EQ(world().exit_code, 4);
}

TEST_F(Frame, OnTheMainScreenBackspacePrintsNothingButCtrlHPrints) {
    Session session(trainer);
    session.press(Key::enter);
    // Gives the trainer something to print; with no result, an empty printout would prove nothing
    // about Backspace.
    desk().results.stored.push_back({.name = "Zoé", .place = 1, .mark = 12});
    update_results_menu();
    // Backspace and Ctrl+H share the character code 8 in ASCII, so the main screen has to tell
    // them apart by the key itself.
    for (const Key key : {Key::backspace, Key::escape}) session.press(key);
    EXPECT_EQ(world().printed, "");
    session.press_ctrl('H');
    EXPECT_NE(world().printed.find("Zoé"), std::string::npos) << world().printed;
}

TEST_F(Frame, TheSelectorsQuestionsWaitForWhatComesAfterThem) {
    write_file(program_folder() / "CM2.ZEP", read_file(program_folder() / "DEFAUT.ZEP"));
    Session session(trainer);
    session.press(Key::enter);
    const auto type_name = [&](const Text& name) {
        // Twelve are enough for a name such as DEFAUT.ZEP, which has ten letters.
        for (int i = 0; i < 12; ++i) session.press(Key::backspace);
        session.type(name);
    };
    const auto double_click = [&](Point point) {
        // Press, release, press, release, 90 ms apart, so the second press comes 180 ms after the
        // first. The first click confirms the selector and the second falls on the question that
        // opens.
        for (const int buttons : {LEFT_BUTTON, 0, LEFT_BUTTON, 0}) {
            session.send({.kind = host::Input::Kind::mouse, .position = point, .buttons = buttons});
            session.wait(90ms);
        }
    };
    // After a second the question must still be there with NON chosen: the early input has neither
    // answered it nor changed its answer to OUI.
    const auto expect_asked = [&](const Text& question) {
        session.wait(1s);
        EXPECT_SHOWS(question + " NON");
        session.press(Key::escape);
        EXPECT_FALSE(shows(question));
    };

    session.press_ctrl('K');
    session.click(*find_text("CM2.ZEP"));
    double_click(*find_text("CONFIRMER"));
    expect_asked("Confirmez-vous l'effacement de ce bureau (O/N) ?");

    session.press_ctrl('K');
    type_name("CM2");
    // Sent with no wait in between. The first Enter confirms the selector; the "o" and the second
    // Enter would erase the desk if they were kept for the question.
    for (const char key : Text("\ro\r")) session.send({.key = key_word(key)});
    expect_asked("Confirmez-vous l'effacement de ce bureau (O/N) ?");
    EXPECT_TRUE(exists(program_folder() / "CM2.ZEP"));

    session.press_ctrl('W');
    type_name("CM3");
    double_click(*find_text("CONFIRMER"));
    expect_asked("Voulez-vous recopier DEFAUT.ZEP dans CM3.ZEP (O/N) ?");
    EXPECT_FALSE(exists(program_folder() / "CM3.ZEP"));
}

TEST_F(Frame, TheAboutBoxLeavesTheNamePromptAsItWas) {
    Session session(trainer);
    session.press(Key::enter);
    session.press_ctrl('D');
    session.press_ctrl('Z');
    EXPECT_SHOWS("MIRELUNE vPC1.23");
    // This Enter must close the box alone. If it reached the prompt as well, it would give an
    // empty name and the prompt would be gone.
    session.press(Key::enter);
    EXPECT_SHOWS("Tapez votre nom :");
    EXPECT_FALSE(shows("Informations"));
}

TEST_F(Frame, TheResultsHintDoesNotOutliveItsWindow) {
    Session session(trainer);
    session.press(Key::enter);
    program_hooks().status_line_on = [] { return true; };
    // A lesson given up at once still leaves a result, which Ctrl+G needs to open the window.
    start_exercise(session, "");
    for (int i = 0; i < 3; ++i) session.press(Key::escape);  // the question, the mark, the list
    ASSERT_SHOWS(MAIN_HELP);
    // Looks at the results from two places, after "1" is typed on the main screen and during a
    // lesson, because a different help line has to come back in each.
    const auto look_at_results = [&] {
        session.press_ctrl('G');
        EXPECT_SHOWS("Pour refermer");
        session.press(Key::escape);
        EXPECT_FALSE(shows("Pour refermer"));
    };

    session.type("1");
    look_at_results();
    session.press(Key::escape);
    EXPECT_SHOWS(MAIN_HELP);

    start_exercise(session, "");
    look_at_results();
}

TEST_F(Frame, ClosingTheWindowKeepsTheRunningExercisesResult) {
    Session session(trainer);
    session.press(Key::enter);
    start_exercise(session, "");
    session.move_mouse(*find_text("Utilitaires"));
    session.close_window();
    ASSERT_TRUE(session.wait_for("Voulez-vous sauvegarder DEFAUT")) << screen_text();
    // Asks to close again while the save question is open. That must neither answer the question
    // nor end the program; the Enter after it gives OUI.
    session.close_window();
    session.press(Key::enter);
    session.wait(2s);  // the lesson ends first, then the desk is saved
    EXPECT_EQ(world().exit_code, 0);

    ASSERT_EQ(desk().results.stored.size(), 1);
    const ResultRecord& result = desk().results.stored[0];
    // Name, time, date and duration in one string. A lesson cut short has "arrêt" where its
    // duration would be.
    EXPECT_EQ(result.name + result.time_text + result.date_text + result.duration_text,
              "Exercice 1   14:3005\\03\\94arrêt");
    // With one result stored, the file is 154 bytes long.
    EXPECT_EQ(read_file(program_folder() / "DEFAUT.RZE").size(), 2 + 152);
}

// A lesson's result, kept in the desk and not yet on the disk.
void pass_title_with_unsaved_result(Session& session) {
    session.press(Key::enter);
    desk().results.stored.push_back({.name = "Zoé", .place = 1, .mark = 12});
    // Needed because the record was pushed by hand: it is this flag that makes leaving ask whether
    // to save.
    desk().modified = true;
}

// How a teacher may answer the question that the window's close button asks.
struct CloseAnswer {
    const char* what;
    std::function<void(Session&)> give;
    // The program ends or, in the test of every save question, what was asked goes on.
    bool leaves;
    // DEFAUT.RZE is written, which happens only with an answer that leaves.
    bool saves;
};

TEST_F(Frame, ClosingTheWindowLeavesWithoutSavingOnlyOnNonConfirmed) {
    // The button is looked up when the returned function runs, since it is not on the screen
    // before the question opens.
    const auto click = [](const char* button) {
        return [button](Session& session) { session.click(*find_text(button)); };
    };
    const std::vector<CloseAnswer> answers{
        {"ANNULER", click("ANNULER"), false, false},
        {"Esc", [](Session& session) { session.press(Key::escape); }, false, false},
        {"NON and CONFIRMER",
         [&](Session& session) {
             session.type("n");
             click("CONFIRMER")(session);
         },
         true, false},
        {"NON and Enter", [](Session& session) { session.type("n\r"); }, true, false},
        {"OUI and CONFIRMER", click("CONFIRMER"), true, true},
    };
    const Text question = "Voulez-vous sauvegarder DEFAUT (O/N) ?";
    const Path results_file = program_folder() / "DEFAUT.RZE";
    for (const CloseAnswer& answer : answers) {
        // An earlier OUI may have written this file, and it outlives that case's process; left
        // there, it would pass for a save.
        remove_file(results_file);
        in_own_process([&] {
            Session session(trainer);
            pass_title_with_unsaved_result(session);
            session.close_window();
            ASSERT_TRUE(session.wait_for(question + " OUI")) << screen_text();
            answer.give(session);
            session.wait(1s);
            EXPECT_EQ(session.ended(), answer.leaves) << answer.what;
            EXPECT_EQ(exists(results_file), answer.saves) << answer.what;
            if (answer.leaves) return;

            // A cancelled close must leave a working trainer and a desk still marked as unsaved:
            // the name prompt opens, and closing again asks the same question. NON then ends the
            // program without a file.
            EXPECT_FALSE(shows(question)) << answer.what;
            session.press_ctrl('D');
            EXPECT_SHOWS("Tapez votre nom :");
            session.press(Key::escape);
            session.close_window();
            ASSERT_TRUE(session.wait_for(question)) << answer.what;
            session.type("n\r");
            EXPECT_TRUE(session.ended()) << answer.what;
            EXPECT_FALSE(exists(results_file)) << answer.what;
        });
    }
}

// A way of leaving the desk in memory, and what shows that it went on once the desk was let go.
struct DeskLeaving {
    const char* what;
    std::function<void(Session&)> ask;
    // Each way of leaving has its own sign. NOUVEAU has no file, so its read error shows that the
    // old desk was let go; Quitter goes on to its own question, which comes after the save.
    std::function<bool(Session&)> went_on;
};

TEST_F(Frame, EverySaveQuestionCancelsOnAnnulerOrEscAndGoesOnOnNonOrOui) {
    // A desk keeps its own name, of the same length here.
    Bytes other = read_file(program_folder() / "DEFAUT.ZEP");
    // The name starts at byte 2, so ten letters replace bytes 2 to 11 and nothing after them
    // moves.
    std::ranges::copy(std::string_view("CLASSE.ZEP"), other.begin() + 2);
    const auto open_desk = [](const char* name) {
        return [name](Session& session) {
            session.press_ctrl('O');
            for (int i = 0; i < 12; ++i) session.press(Key::backspace);
            session.type(Text(name) + "\r");
        };
    };
    const std::vector<DeskLeaving> leavings{
        {"another desk", open_desk("CLASSE"), [](Session&) { return desk().name == "CLASSE.ZEP"; }},
        {"a new desk", open_desk("NOUVEAU"), [](Session&) { return shows("Erreur de lecture !"); }},
        {"Quitter", [](Session& session) { session.press_ctrl('Q'); },
         [](Session&) { return shows("Confirmez-vous votre sortie du programme (O/N) ?"); }},
        {"the close button", [](Session& session) { session.close_window(); },
         [](const Session& session) { return session.ended(); }},
    };
    const std::vector<CloseAnswer> answers{
        {"ANNULER", [](Session& session) { session.click(*find_text("ANNULER")); }, false, false},
        {"Esc", [](Session& session) { session.press(Key::escape); }, false, false},
        {"NON", [](Session& session) { session.type("n\r"); }, true, false},
        {"OUI", [](Session& session) { session.press(Key::enter); }, true, true},
    };
    const Text question = "Voulez-vous sauvegarder DEFAUT (O/N) ?";
    const Path results_file = program_folder() / "DEFAUT.RZE";
    for (const DeskLeaving& leaving : leavings) {
        for (const CloseAnswer& answer : answers) {
            // Sixteen runs, four leavings by four answers, share one folder, so its files are set
            // back before each.
            install_first_desks();  // the desk list names DEFAUT again
            write_file(program_folder() / "CLASSE.ZEP", other);
            remove_file(results_file);
            in_own_process([&] {
                Session session(trainer);
                pass_title_with_unsaved_result(session);
                leaving.ask(session);
                ASSERT_TRUE(session.wait_for(question + " OUI")) << leaving.what << screen_text();
                answer.give(session);
                session.wait(1s);
                const std::string where = std::string(leaving.what) + ", " + answer.what;
                EXPECT_EQ(leaving.went_on(session), answer.leaves) << where << screen_text();
                EXPECT_EQ(exists(results_file), answer.saves) << where;
                if (answer.leaves) return;

                // After a cancel nothing may have changed: same desk, still unsaved, its result
                // kept.
                EXPECT_FALSE(shows(question)) << where;
                EXPECT_EQ(desk().name, "DEFAUT.ZEP") << where;
                EXPECT_TRUE(desk().modified) << where;
                EXPECT_EQ(desk().results.stored.size(), 1) << where;
                // The selector must offer the open desk's own name, so that Enter alone saves it,
                // even after a cancelled opening of CLASSE.
                session.press_ctrl('W');
                session.press(Key::enter);
                EXPECT_TRUE(exists(results_file)) << where << ": the desk saves under its name";
            });
        }
    }
}

TEST_F(Frame, TheWindowStaysOpenWhenItsLastSaveFails) {
    Session session(trainer);
    session.press(Key::enter);
    // A folder that bears the results file's name makes writing that file fail.
    create_directory(program_folder() / "DEFAUT.RZE");
    desk().modified = true;
    session.close_window();
    session.press(Key::enter);
    EXPECT_SHOWS("Bureau non sauvegardé !");
    session.press(Key::enter);
    // Leaves the program time to end, so that finding it still running means something.
    session.wait(2s);
    EXPECT_FALSE(session.ended());
    session.close_window();
    // The failed save does not trap the user: NON still leaves, with exit code 0.
    session.type("n\r");
    EXPECT_EQ(world().exit_code, 0);
}

}  // namespace
}  // namespace brindolet::test
