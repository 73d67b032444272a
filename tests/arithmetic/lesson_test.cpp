// Whole lessons, played on the screen.
#include "arithmetic/keypad/answer_display.h"
#include "arithmetic/pupil.h"
#include "arithmetic/questions.h"
#include "desk/desk.h"
#include "toolkit/dot_matrix.h"
#include "toolkit/formats.h"
#include "toolkit/port.h"
#include "toolkit/stroked_text.h"

namespace brindolet::vask {
namespace {

using namespace std::chrono_literals;
using parameter::INSISTENCE;
using parameter::QUESTION_COUNT;
using Settings = std::initializer_list<std::pair<ParameterId, int>>;

// SetUp runs before the body of each test, so the first desks are in place by the time a body
// creates its Pupil or changes a setting.
class Lesson : public testing::Test {
protected:
    void SetUp() override { test::install_first_desks(); }
};

// Applies the pairs in the order given. A parameter that is not listed keeps the value it had, so
// a test whose outcome depends on one has to name it or rely on the default.
void set(Settings settings) {
    for (const auto& [id, value] : settings) set_parameter(id, value);
}

// With one term on each side the question is known in advance, so a test can type 56 for a right
// answer and compare whole lines such as "7*8=5|". The tests call it before start_exercise.
void ask_only_seven_times_eight() {
    choices() = only(Operation::multiplication, QuestionKind::result, terms({7}), terms({8}));
}

// Finds the lit keys on the screen itself: a key counts as lit once its rectangle holds a single
// light green pixel. Tokens come back in the order of the layout, "\r" for OK, and the text is
// empty when no key is lit.
Text lit_keys() {
    Text lit;
    for (const auto& row : KEYPAD_LAYOUT) {
        for (const KeypadToken key : row) {
            if (test::count_pixels(key_rect(key), Colour::light_green) > 0) lit += key;
        }
    }
    return lit;
}

// The column where the rope, with its spark, begins.
int fuse_start() {
    const PixelRect band = LAYOUT.bottom_band;
    int x = band.left;
    // A column counts as burnt away while it is cyan from band.top down to 455. Both ends are
    // included, which makes 456 - band.top pixels. The first column with another colour in it
    // stops the search, and band.right is returned if there is none.
    while (x < band.right &&
           test::count_pixels({x, band.top, x, 455}, Colour::cyan) == 456 - band.top)
        ++x;
    return x;
}

// EXPECT_EQ reports a wrong number of results without leaving the function, so at(0) is reached
// even when the list is empty. The reference is to the desk's own list, not to a copy.
const ResultRecord& only_result() {
    EXPECT_EQ(desk().results.stored.size(), 1);
    return desk().results.stored.at(0);
}

// Each TEST_P of this fixture runs twice, once for each kind of Hands, and hands GetParam() to its
// Pupil. The same steps must therefore work by keyboard and by mouse.
class LessonBy : public Lesson, public testing::WithParamInterface<Hands> {};
INSTANTIATE_TEST_SUITE_P(KeyboardAndMouse, LessonBy,
                         testing::Values(Hands::keyboard, Hands::mouse));

TEST_P(LessonBy, FullMarksOnEveryKindOfQuestionLeaveACleanScreen) {
    Pupil pupil(GetParam());
    constexpr PixelRect WORK_AREA{0, 48, 639, 479};
    // Taken before the lesson begins and compared at the very end, so anything that a lesson
    // leaves behind below the first 48 rows makes the test fail.
    const auto main_screen = test::screen_pixels(WORK_AREA);
    set({{QUESTION_COUNT, 24}, {POSITIVE_ANSWERS, CHOICE_NO}});
    choices().operation_choices = {true, true, true, true, false, true};
    // Together with the operations ticked above and the expression options below, this lets all
    // kinds of questions come up, so solving has to work for more than a missing result.
    for (OperationLevel& level : choices().level_tables) level.kinds.fill(true);
    ExpressionOptions& options = choices().expression_options;
    options.operators = options.depths = options.kinds = {true, true, true};

    pupil.start_exercise("zoé");
    for (int i = 0; i < 24; ++i) pupil.answer_right();
    EXPECT_SHOWS("Votre note :20 sur 20");
    pupil.go_on();
    // The name was typed as "zoé": its first letter is turned into a capital before the result is
    // stored.
    EXPECT_EQ(only_result().name, "Zoé");
    EXPECT_EQ(only_result().right_answers, 24);
    EXPECT_EQ(only_result().fuse_level, 5);

    // The series goes on after a result, so the first Escape comes back to the prompt for a name,
    // and the second leaves it for the main screen.
    pupil.press(Key::escape);
    ASSERT_SHOWS("Tapez votre nom :");
    pupil.press(Key::escape);
    EXPECT_TRUE(test::screen_pixels(WORK_AREA) == main_screen);
}

// Four questions are asked in all: one missed at both tries, another answered right, the missed
// one again, and a last one set right at its second try. That makes 2 + 1 = 3 wrong answers. Two
// count as right, because an answer at the second try does not.
TEST_F(Lesson, AMissedQuestionIsCorrectedAskedAgainReviewedAndPrinted) {
    Pupil pupil;
    set({{QUESTION_COUNT, 4}, {INSISTENCE, 2}, {REPEAT_INTERVAL, 2}});
    pupil.start_exercise("Léo");
    const Text missed = pupil.answer_wrong();
    // The first four signs are a line such as "7*8=", to which the solution is added. This holds
    // for terms of one digit with the result left blank.
    const Text corrected = missed.first(4) + solve(missed);
    EXPECT_SHOWS("Essayez une autre fois :");
    pupil.answer("0");
    pupil.wait(5s);
    EXPECT_SHOWS("Il fallait taper :");
    EXPECT_EQ(question_line(), corrected);
    pupil.go_on();
    pupil.answer_right();
    // With a repeat interval of 2, one other question comes between the miss and its return.
    EXPECT_EQ(pupil.answer_right(), missed);
    const Text last = pupil.answer_wrong();
    pupil.answer_right();

    const Text last_corrected = last.first(4) + solve(last);
    EXPECT_SHOWS(as_written(corrected) + as_written(last_corrected));
    // The printer refuses the first job and then accepts the second. `printed` is cleared in
    // between, so the check below sees the successful job alone.
    test::world().printer_accepts_jobs = false;
    pupil.press(Key::enter);
    EXPECT_SHOWS("L'imprimante ne fonctionne pas !");
    pupil.go_on();
    test::world().printer_accepts_jobs = true;
    test::world().printed.clear();
    pupil.type("i");
    // The number in brackets is the count of wrong tries at that question: 2 for the first and 1
    // for the last, which add up to the 3 wrong answers checked at the end.
    EXPECT_TRUE(test::world().printed.ends_with("\r\n" + as_printed(corrected) + " (2), " +
                                                as_printed(last_corrected) + " (1), \r\n"))
        << test::world().printed;

    pupil.press(Key::escape);
    EXPECT_SHOWS("12 sur 20");
    pupil.go_on();
    EXPECT_EQ(only_result().right_answers, 2);
    EXPECT_EQ(only_result().wrong_answers, 3);
}

// Whether the print works or fails, it is tried once, and the next Enter goes on to the mark.
// The blank's dots are for what is still to type, and go once the answer is given.
TEST_F(Lesson, AWrongAnswerStandsAloneInTheBlankWhileTheBlameWaits) {
    Pupil pupil;
    set({{QUESTION_COUNT, 2}, {INSISTENCE, 2}});
    ask_only_seven_times_eight();
    pupil.start_exercise("Léo");
    pupil.type("4");
    // Each "|" is a dot of the blank that is still to be filled. The answer 56 has two digits, so
    // one typed digit leaves one dot.
    EXPECT_EQ(question_line(), "7*8=4|");
    pupil.press(Key::enter);
    // The blame comes first, and the invitation to try again must not show until it has been put
    // away. Until then the 4 stands without the dot that followed it.
    ASSERT_FALSE(test::shows("Essayez une autre fois :"));
    EXPECT_EQ(question_line(), "7*8=4");
    pupil.go_on();
    EXPECT_SHOWS("Essayez une autre fois :");
    EXPECT_EQ(question_line(), "7*8=||");
}

TEST_F(Lesson, EnterPrintsTheReviewSheetOnceAndThenGoesOn) {
    // `message` is null where printing succeeds. In the other rows it is the one message that the
    // first Enter must bring up.
    const struct {
        bool printer_ready;
        bool printer_accepts_jobs;
        const char* message;
    } cases[] = {
        {true, true, nullptr},
        {false, true, "Pas d'imprimante !"},
        {true, false, "L'imprimante ne fonctionne pas !"},
    };
    for (const auto& [ready, accepts_jobs, message] : cases) {
        test::in_own_process([&] {
            Pupil pupil;
            set({{QUESTION_COUNT, 1}, {INSISTENCE, 1}});
            ask_only_seven_times_eight();
            pupil.start_exercise("Léo");
            pupil.answer("0");
            pupil.go_on();
            ASSERT_SHOWS("IMPRIME");

            test::world().printer_ready = ready;
            test::world().printer_accepts_jobs = accepts_jobs;
            // The first Enter tries to print and stays on the review sheet, with a message to put
            // away if it failed. The second, further down, leads on to the mark.
            pupil.press(Key::enter);
            if (message != nullptr) {
                ASSERT_SHOWS(message);
                pupil.go_on();
                // One message says it all.
                EXPECT_FALSE(test::shows("L'imprimante ne fonctionne pas !")) << message;
                EXPECT_SHOWS("IMPRIME");
            }
            pupil.press(Key::enter);
            EXPECT_SHOWS("0 sur 20");
            const std::string& printed = test::world().printed;
            const std::string date = format_today_french().to_utf8();
            // The printed sheet bears today's date, so finding it tells whether a job went
            // through. It must be there exactly when no message was expected.
            EXPECT_EQ(printed.find(date) != std::string::npos, message == nullptr) << printed;
            // Looking from both ends finds the same place if the date stands there once, and npos
            // twice if it is absent. A sheet printed again by the second Enter would make the two
            // differ.
            EXPECT_EQ(printed.find(date), printed.rfind(date)) << printed;
        });
    }
}

// With one try for each question, the "0" misses the first one at once. The next question is then
// answered right, and the missed one comes back although two had already been asked. That makes
// three answers, two of them right.
TEST_F(Lesson, LearningModeExplainsAndComesBackToWhatWasMissed) {
    Pupil pupil;
    set({{QUESTION_COUNT, 2},
         {INSISTENCE, 1},
         {LEARNING_MODE, CHOICE_YES},
         {parameter::COMMENTS, CHOICE_YES}});
    pupil.start_exercise("Léo");
    const Text missed = question_line();
    pupil.answer("0");
    // The worked solution writes "x" where the question line has "*". The pieces turn a line such
    // as "7*8=||" into "7x8=56".
    EXPECT_SHOWS(missed.first(1) + "x" + missed.from(2).first(2) + solve(missed));
    pupil.press(Key::escape);  // closes the worked solution, and no more
    pupil.answer_right();
    EXPECT_EQ(pupil.answer_right(), missed);
    pupil.press(Key::escape);
    EXPECT_SHOWS("13 sur 20");
}

TEST_F(Lesson, ABurntFuseCostsTheQuestionEvenUnderAnOpenMenu) {
    Pupil pupil;
    set({{FUSE_SPEED, 4}});  // 45 steps of 156 ms
    ask_only_seven_times_eight();
    pupil.start_exercise("Léo");
    const auto fresh_fuse = test::screen_pixels({480, 380, 639, 479});
    // 45 steps of 156 ms make about 7 s. After 6 s the question must still be open with the rope
    // mostly gone, and the 2 s allowed below reach just past the end.
    pupil.wait(6s);
    EXPECT_SHOWS("Tapez le résultat");
    EXPECT_GT(fuse_start(), 510);
    ASSERT_TRUE(pupil.wait_for("Réfléchissez plus vite !", 2s));
    // Once the fuse has burnt out, the right answer is shown in the blank, though nothing was
    // typed.
    EXPECT_EQ(question_line(), "7*8=56");
    pupil.go_on();
    // The next question starts with a whole rope again, pixel for pixel the same as the first.
    EXPECT_TRUE(test::screen_pixels({480, 380, 639, 479}) == fresh_fuse);

    // The message depends on how far the pupil had got: nothing typed asks for quicker thinking, a
    // whole answer left without OK asks to validate it, and a part of one asks for quicker work.
    pupil.type("56");
    ASSERT_TRUE(pupil.wait_for("Validez votre réponse !", 9s));
    pupil.go_on();
    pupil.type("5");
    // The menu is open when the fuse ends. The burning goes on behind it, and the message must
    // also have closed the menu, which the check for its first item shows.
    pupil.press(Key::f10);
    ASSERT_TRUE(pupil.wait_for("Travaillez plus vite !", 9s));
    EXPECT_FALSE(test::shows("Fin d'un exercice"));
    // Three fuses burnt out, and each cost all three tries of its question: 3 * 3 = 9.
    EXPECT_EQ(desk().results.working.wrong_answers, 9);
}

// The first question is lost without an answer and costs its 3 tries. At the second, one wrong
// answer is followed by a burnt fuse, which costs the 2 tries left. Both questions therefore cost
// 3 each, and the result holds 6.
TEST_F(Lesson, APupilWhoLetsTheFuseBurnOutScoresNothing) {
    Pupil pupil;
    set({{QUESTION_COUNT, 2}, {INSISTENCE, 3}, {FUSE_SPEED, 10}});
    ask_only_seven_times_eight();
    pupil.start_exercise("Léo");
    ASSERT_TRUE(pupil.wait_for("Réfléchissez plus vite !"));
    EXPECT_EQ(desk().results.working.wrong_answers, 3);
    pupil.go_on();
    pupil.answer_wrong();
    ASSERT_TRUE(pupil.wait_for("Réfléchissez plus vite !"));
    pupil.go_on();
    pupil.press(Key::escape);  // the review sheet
    EXPECT_SHOWS("Votre note :0 sur 20");
    pupil.go_on();
    EXPECT_EQ(only_result().wrong_answers, 6);
}

// Twelve questions of 99 tries each make 1188 wrong answers, more than the 999 at which the bar
// stops. The full number must still reach the printed sheet and the stored result.
TEST_F(Lesson, EveryTryLetBurnCountsAgainstTheMarkBeyondWhatTheBarShows) {
    Pupil pupil;
    set({{QUESTION_COUNT, 12}, {INSISTENCE, 99}, {FUSE_SPEED, 10}});
    ask_only_seven_times_eight();
    pupil.start_exercise("Léo");
    for (int question = 0; question < 12; ++question) {
        ASSERT_TRUE(pupil.wait_for("Réfléchissez plus vite !", 30s)) << question;
        pupil.go_on();
    }
    EXPECT_TRUE(test::row_text(MENU_TITLE_ROW).contains("999")) << "the bar stops there";

    // The review sheet, on paper: each time the question was asked, 99 tries lost.
    test::world().printed.clear();
    pupil.press(Key::enter);
    int reviewed = 0;
    const std::string& printed = test::world().printed;
    // Adds up the numbers that follow each " (" on the sheet. stoi reads the digits and stops at
    // the closing bracket, and starting again at `at + 1` moves on to the next entry.
    for (std::size_t at = printed.find(" ("); at != std::string::npos;
         at = printed.find(" (", at + 1)) {
        reviewed += std::stoi(printed.substr(at + 2));
    }
    EXPECT_EQ(reviewed, 12 * 99) << printed;

    pupil.press(Key::escape);
    EXPECT_SHOWS("Votre note :0 sur 20");
    pupil.go_on();
    EXPECT_EQ(only_result().wrong_answers, 12 * 99);
}

// Eighteen right answers out of nineteen make 18,947 out of 20. If a bonus of nearly 0,1 for speed
// were simply added to that, the result would pass the 19,03 stored for Zoé. Léo has to come
// second all the same, with 18 announced and 18,9 in the table.
TEST_F(Lesson, SpeedOrdersEqualMarksAndLiftsNone) {
    Pupil pupil;
    set({{QUESTION_COUNT, 19}, {INSISTENCE, 1}});
    ask_only_seven_times_eight();
    desk().results.stored.push_back({.name = "Zoé", .place = 1, .mark = 19.03F});  // 19, slowly
    pupil.start_exercise("Léo");
    pupil.answer_wrong();
    for (int i = 1; i < 19; ++i) pupil.answer_right();
    pupil.press(Key::escape);  // the review sheet
    EXPECT_SHOWS("Votre note :18 sur 20");
    pupil.go_on();
    EXPECT_SHOWS("18,9");
    EXPECT_EQ(desk().results.stored.at(1).name, "Léo");
}

TEST_F(Lesson, ANewResultRanksAmongThoseStoredBeforeByTheirScale) {
    Pupil pupil;
    set({{QUESTION_COUNT, 2}, {INSISTENCE, 1}});
    ask_only_seven_times_eight();
    // Perfect lessons of no time at all and of five minutes, as results have always been stored.
    desk().results.stored = {{.name = "Ana", .place = 1, .mark = 20.1F},
                             {.name = "Zoé", .place = 2, .mark = 20.097F}};
    // Two right answers make a perfect lesson that takes some time, but far less than five
    // minutes. Its mark must fall between 20,097 and 20,1, which puts it between the two stored
    // results.
    pupil.start_exercise("Léo");
    pupil.answer_right();
    pupil.answer_right();
    EXPECT_SHOWS("Votre note :20 sur 20");
    pupil.go_on();
    EXPECT_EQ(desk().results.stored.at(1).name, "Léo") << "quicker than Zoé, and later than Ana";
    EXPECT_LT(desk().results.stored.at(1).mark, 20.1F);
}

// The rope begins further to the right after each right answer, at 495, 519 and then 546. With a
// speed of 0 it does not burn, so a change of its start can come from the answers alone.
TEST_F(Lesson, RightAnswersShortenTheRopeDownToAStub) {
    Pupil pupil;
    set({{FUSE_SPEED, 0}, {FUSE_LENGTH, 2}, {EVOLUTION, 0}, {WAIT_WHEN_RIGHT, CHOICE_NO}});
    ask_only_seven_times_eight();
    pupil.start_exercise("Léo");
    // A minute without an answer must leave the rope where it was, since the first pass of the
    // loop still expects it at 495.
    pupil.wait(60s);
    for (const int start : {495, 519, 546}) {
        // The rope is drawn in black. No black to the left of `start` and some in that very column
        // together fix where it begins.
        EXPECT_EQ(test::count_pixels({0, 400, start - 1, 450}, Colour::black), 0) << start;
        EXPECT_GT(test::count_pixels({start, 400, start, 450}, Colour::black), 0) << start;
        pupil.answer("56");
        // There is no wait after a right answer here, so the next question and its shorter rope
        // come up without a key. A key pressed to go on would be taken by that question.
        pupil.wait(1s);
    }
}

TEST_F(Lesson, GivingUpLeavesAnUnmarkedResultAndEndsTheSeries) {
    // Three ways to stop early: Escape, the shortcut Ctrl+F, and Escape after a right answer while
    // other questions remain. All three must end alike.
    const std::function<void(Pupil&)> ways[] = {
        [](Pupil& pupil) { pupil.press(Key::escape); },
        [](Pupil& pupil) { pupil.press_ctrl('F'); },
        [](Pupil& pupil) {
            pupil.answer(solve(question_line()));
            pupil.press(Key::escape);
        },
    };
    for (const auto& give_up : ways) {
        test::in_own_process([&] {
            Pupil pupil;
            pupil.start_exercise("Léo");
            give_up(pupil);
            ASSERT_SHOWS("Travail inachevé !");
            pupil.go_on();
            // A lesson given up is stored too, with "arrêt" where its duration would stand.
            EXPECT_EQ(only_result().duration_text, "arrêt");
            // After a finished lesson the prompt for a name comes back for the next pupil. After
            // one given up it must not.
            pupil.press(Key::escape);
            EXPECT_FALSE(test::shows("Tapez votre nom :"));
        });
    }
}

TEST_F(Lesson, AMenuCommandDuringAnAnswerLeavesTheTryAsItWas) {
    // Each entry opens something over the lesson and closes it again: the About box by its
    // shortcut and through the menu, and the screen that Ctrl+G brings.
    const std::function<void(Pupil&)> commands[] = {
        [](Pupil& pupil) {
            pupil.press_ctrl('Z');
            ASSERT_SHOWS("MIRELUNE vPC1.23");
            pupil.go_on();
        },
        [](Pupil& pupil) {
            pupil.click(*test::find_text("Utilitaires"));
            pupil.click(*test::find_text("A propos de..."));
            ASSERT_SHOWS("MIRELUNE vPC1.23");
            pupil.click({20, 200});
        },
        [](Pupil& pupil) {
            pupil.press_ctrl('G');
            ASSERT_SHOWS("Heure");
            pupil.press(Key::escape);
        },
    };
    for (const auto& command : commands) {
        test::in_own_process([&] {
            Pupil pupil;
            set({{QUESTION_COUNT, 2}, {parameter::STATUS_LINE, CHOICE_YES}});
            ask_only_seven_times_eight();
            desk().results.stored.push_back({.name = "Zoé", .mark = 15});
            pupil.start_exercise("Léo");
            pupil.type("5");
            command(pupil);
            // The half-typed answer, the lit key and the help line must all be back as they were
            // before the command.
            EXPECT_EQ(question_line(), "7*8=5|");
            EXPECT_EQ(lit_keys(), "\r");
            EXPECT_TRUE(test::row_text(SCREEN_ROWS).contains(EXERCISE_HELP));
            // The 6 joins the 5 typed before the command and completes 56. One right answer and no
            // wrong one show that the interruption did not cost a try.
            pupil.type("6");
            pupil.press(Key::enter);
            EXPECT_EQ(desk().results.working.right_answers, 1);
            EXPECT_EQ(desk().results.working.wrong_answers, 0);
        });
    }
}

TEST_F(Lesson, ClosingTheWindowInALessonAsksFirst) {
    // The question is compared together with its proposed answer, OUI, which Enter alone accepts.
    // Refusing takes "n" and then Enter.
    const Text question = "Voulez-vous sauvegarder DEFAUT (O/N) ? OUI";
    const Path results_file = test::program_folder() / "DEFAUT.RZE";
    // Both ways of cancelling are tried on the same half-typed answer, one after the other, so the
    // first must leave the question fit for the second.
    const std::pair<const char*, std::function<void(Pupil&)>> going_back[] = {
        {"ANNULER", [](Pupil& pupil) { pupil.click(*test::find_text("ANNULER")); }},
        {"Esc", [](Pupil& pupil) { pupil.press(Key::escape); }},
    };
    // The case that does not save runs first. The file written by the other one would otherwise
    // already be there when its absence is checked.
    for (const bool saves : {false, true}) {
        test::in_own_process([&] {
            Pupil pupil;
            set({{QUESTION_COUNT, 2}, {INSISTENCE, 2}});
            ask_only_seven_times_eight();
            pupil.start_exercise("Léo");
            pupil.answer("4");
            // While the blame waits, too.
            pupil.close_window();
            ASSERT_TRUE(pupil.wait_for(question)) << test::screen_text();
            pupil.press(Key::escape);
            EXPECT_FALSE(test::shows(question));
            // Cancelling brings back the wrong answer with its blame still waiting. Putting that
            // away then opens the second try.
            EXPECT_EQ(question_line(), "7*8=4");
            pupil.go_on();
            EXPECT_EQ(question_line(), "7*8=||") << "the second try";
            pupil.type("5");
            for (const auto& [what, give] : going_back) {
                pupil.close_window();
                ASSERT_TRUE(pupil.wait_for(question)) << what << test::screen_text();
                give(pupil);
                EXPECT_FALSE(test::shows(question)) << what;
                EXPECT_EQ(question_line(), "7*8=5|") << what << ": the try goes on as it was";
                // Nothing may be stored while the pupil can still go back to the lesson.
                EXPECT_TRUE(desk().results.stored.empty()) << what;
            }
            // Completes 56 at the second try, which ends the question. The wrong answers stay at
            // 1, the 4 typed at the start.
            pupil.type("6\r");
            pupil.go_on();
            EXPECT_EQ(desk().results.working.wrong_answers, 1);
            EXPECT_EQ(question_line(), "7*8=||") << "the second question";

            pupil.close_window();
            ASSERT_TRUE(pupil.wait_for(question)) << test::screen_text();
            pupil.type(saves ? "\r" : "n\r");
            pupil.wait(2s);
            EXPECT_TRUE(pupil.ended());
            // The interrupted lesson becomes a result in memory whichever answer is given. The
            // answer decides only whether the file is written.
            EXPECT_EQ(only_result().duration_text, "arrêt");
            EXPECT_EQ(exists(results_file), saves);
        });
    }
}

// Whatever a lesson shows comes back whole when the question is cancelled, and its time stood
// still meanwhile.
TEST_F(Lesson, ClosingTheWindowInALessonKeepsEveryScreenAndTheFuseAsTheyWere) {
    const Text question = "Voulez-vous sauvegarder DEFAUT (O/N) ? OUI";
    // `reach` takes the lesson from its first question to the screen named by `where`, and `shown`
    // is a text found on that screen. It is checked before the window is closed and again after
    // the cancel.
    const struct {
        const char* where;
        std::function<void(Pupil&)> reach;
        Text shown;
    } places[] = {
        {"an open menu", [](Pupil& pupil) { pupil.press(Key::f10); }, "Fin d'un exercice"},
        {"the sheet of missed questions",
         [](Pupil& pupil) {
             pupil.answer("5");
             pupil.press_ctrl('F');
         },
         "SUITE"},
        {"the mark",
         [](Pupil& pupil) {
             pupil.answer("56");
             pupil.go_on();
         },
         "Votre note :"},
    };
    for (const auto& [where, reach, shown] : places) {
        test::in_own_process([&] {
            // Under the bar, where the clock turns.
            constexpr PixelRect WORK_AREA{0, 48, 639, 479};
            Pupil pupil;
            set({{QUESTION_COUNT, 1}, {INSISTENCE, 3}, {FUSE_SPEED, 0}});
            ask_only_seven_times_eight();
            pupil.start_exercise("Léo");
            reach(pupil);
            ASSERT_SHOWS(shown) << where;
            // The picture has to be taken before close_window, since the question is drawn over
            // it.
            const auto before = test::screen_pixels(WORK_AREA);
            pupil.close_window();
            ASSERT_TRUE(pupil.wait_for(question)) << where;
            pupil.press(Key::escape);
            EXPECT_TRUE(test::screen_pixels(WORK_AREA) == before) << where << test::screen_text();
            EXPECT_SHOWS(shown) << where;
        });
    }

    // A minute would burn the whole rope.
    Pupil pupil;
    set({{QUESTION_COUNT, 1}, {FUSE_SPEED, 4}});
    ask_only_seven_times_eight();
    // The same cancel is now tried with a burning fuse. At this speed the rope lasts about 7 s, so
    // the 5 could not still be waiting after a minute if the time had run on.
    pupil.start_exercise("Léo");
    pupil.type("5");
    pupil.close_window();
    ASSERT_TRUE(pupil.wait_for(question));
    pupil.wait(60s);
    pupil.press(Key::escape);
    EXPECT_EQ(question_line(), "7*8=5|") << "the fuse waited with the question";
    pupil.type("6\r");
    EXPECT_EQ(desk().results.working.right_answers, 1);
    EXPECT_EQ(desk().results.working.wrong_answers, 0);
}

// The rope lasts 45 * 156 ms, about 7 s, so it ends during the 10 s spent in the box. The message
// comes within a second of closing it and is the one for a half-typed answer. All three tries are
// lost.
TEST_F(Lesson, TheFuseBurnsOnWhileTheAboutBoxIsOpen) {
    Pupil pupil;
    set({{INSISTENCE, 3}, {FUSE_SPEED, 4}});  // 45 steps of 156 ms
    ask_only_seven_times_eight();
    pupil.start_exercise("Léo");
    pupil.type("5");
    pupil.press_ctrl('Z');
    ASSERT_SHOWS("MIRELUNE vPC1.23");
    pupil.wait(10s);
    pupil.go_on();
    EXPECT_TRUE(pupil.wait_for("Travaillez plus vite !", 1s));
    EXPECT_EQ(desk().results.working.wrong_answers, 3);
}

// No question is left once the only one is answered, so Escape leaves the praise for the mark.
// With other questions still to come, the same keys would give the lesson up.
TEST_F(Lesson, EscapeAfterTheLastAnswerKeepsTheMark) {
    Pupil pupil;
    set({{QUESTION_COUNT, 1}});
    pupil.start_exercise("Léo");
    pupil.answer(solve(question_line()));
    pupil.press(Key::escape);
    EXPECT_SHOWS("20 sur 20");
}

TEST_F(Lesson, LevelsSetInTheDialogAreAskedAndExplained) {
    Pupil pupil;
    set({{INSISTENCE, 1}, {parameter::COMMENTS, CHOICE_YES}});
    // Presses the whole sequence `times` times over, so that {right, space} with 8 moves to eight
    // cells and toggles each of them.
    const auto press = [&pupil](std::initializer_list<Key> keys, int times = 1) {
        for (int i = 0; i < times; ++i) {
            for (const Key key : keys) pupil.press(key);
        }
    };
    using enum Key;
    press({f10, right, right, home, down, down, enter});  // "Niveau", "Multiplication"
    ASSERT_SHOWS("CONFIRMER");
    for (int grid = 0; grid < 2; ++grid) {  // 2 to 9 off, and 29 on
        press({right});
        press({right, space}, 8);
        // Two rows down, 29 is ticked. Page Up and Right then lead to the other grid, where the
        // second pass of the loop does the same.
        press({down, down, space, page_up, right});
    }
    press({up, right, space, right, space});  // the first term in tenths instead of units
    press({down, space, right, space});       // a missing term instead of the result
    press({enter});

    pupil.start_exercise("Léo");
    for (int i = 0; i < 3; ++i) {
        const Text line = question_line();
        // One term is 29 and the other 2,9, which is 29 in tenths. Either may be the blank, with a
        // dot for each sign: three for "2,9" and two for "29".
        ASSERT_TRUE(line == "|||*29=84,1" || line == "2,9*||=84,1") << line;
        // 1 is neither 2,9 nor 29, so it is wrong whichever term is missing. With a single try the
        // worked solution follows at once.
        pupil.answer("1");
        // The partial products of 29 and 2,9: 20*2 = 40, 20*0,9 = 18, 9*2 = 18 and 9*0,9 = 8,1,
        // which add up to 84,1.
        EXPECT_SHOWS("40+18+18+8,1=84,1");
        pupil.go_on();
    }
}

TEST_F(Lesson, LevelsThatAllowNoQuestionAreReported) {
    Pupil pupil;
    // 6 divided by 0 is the one question that these choices leave, and it cannot be asked.
    // Starting must give a message and store no result.
    choices() = only(Operation::division, QuestionKind::result, terms({6}), terms({0}));
    pupil.start_exercise("Léo");
    EXPECT_SHOWS("Choisissez d'autres facteurs dans 'NIVEAUX' !");
    pupil.go_on();
    EXPECT_TRUE(desk().results.stored.empty());
}

TEST_F(Lesson, TheResultAndTheTickedOperationsOutliveTheProgram) {
    // The lesson is played in a process of its own, which ends with the block. What the checks
    // find afterwards has therefore been stored outside that process.
    test::in_own_process([] {
        Pupil pupil;
        // Opens the second menu and toggles its first item, the one checked below as items[0].
        for (const Key key : {Key::f10, Key::right, Key::home, Key::enter}) pupil.press(key);
        set({{QUESTION_COUNT, 1}});
        pupil.start_exercise("Léo");
        pupil.answer_right();
        pupil.go_on();
        pupil.press(Key::escape);
        pupil.press(Key::escape);
        pupil.press_ctrl('W');
        pupil.press(Key::enter);
    });
    const Pupil pupil;
    EXPECT_EQ(only_result().name, "Léo");
    EXPECT_TRUE(menus()[1].items[0].checked);
    // This is multiplication, which was ticked from the start: ticking another operation must not
    // have cleared it.
    EXPECT_TRUE(menus()[1].items[2].checked);
}

TEST_F(Lesson, UntickingTheLastOperationBringsMultiplicationBack) {
    Pupil pupil;
    choices() = only(Operation::addition);
    // The choices were changed directly, so the marks in the menu have to be brought into line
    // with them before the keys untick addition there.
    make_trainer().set_menu_check_marks();
    for (const Key key : {Key::f10, Key::right, Key::home, Key::enter}) pupil.press(key);
    // Leaving no operation ticked would leave nothing to ask. The choice falls back to
    // multiplication, in the settings as well as in the menu, and the desk counts as modified.
    EXPECT_EQ(choices().operation_choices, only(Operation::multiplication).operation_choices);
    EXPECT_TRUE(menus()[1].items[2].checked);
    EXPECT_TRUE(desk().modified);
}

TEST_F(Lesson, TheKeypadCanBeWalkedWithTheArrows) {
    Pupil pupil;
    ask_only_seven_times_eight();
    pupil.start_exercise("Léo");
    EXPECT_EQ(lit_keys(), "7");
    // The walk begins on the lit 7. Down and Right lead to 5, and each Enter then types that key,
    // which gives 55.
    for (const Key key : {Key::down, Key::right, Key::enter, Key::enter}) pupil.press(key);
    EXPECT_EQ(lit_keys(), "5");
    EXPECT_EQ(question_line(), "7*8=55");
    // Backspace takes off the second 5, Right moves on to 6 and Enter types it, making 56. Home,
    // Left and Up then bring the light to OK.
    for (const Key key : {Key::backspace, Key::right, Key::enter, Key::home, Key::left, Key::up}) {
        pupil.press(key);
    }
    EXPECT_EQ(lit_keys(), "\r");
    pupil.press(Key::enter);
    EXPECT_EQ(desk().results.working.right_answers, 1);
    // Once the answer has been validated, no key stays lit.
    EXPECT_EQ(lit_keys(), "");
}

void click_key(Pupil& pupil, KeypadToken key) {
    pupil.click(key_rect(key).centre());
}

void press_all(Pupil& pupil, std::initializer_list<Key> keys) {
    for (const Key key : keys) pupil.press(key);
}

// A key reached with the arrows stays chosen for Enter, until a typed key, a click or DEL.
TEST_F(Lesson, AKeyChosenWithTheArrowsIsPressedByEveryEnter) {
    // The counters tell typing from validating. A line such as "7*8=55" with both at 0 means that
    // Enter went on typing, and "7*8=||" with a count of 1 means that it validated and the second
    // question is now up.
    const struct {
        std::function<void(Pupil&)> keys;
        Text line;  // shown once the keys are played
        int right_answers;
        int wrong_answers;
    } cases[] = {
        {[](Pupil& pupil) {
             press_all(pupil, {Key::down, Key::right, Key::enter, Key::enter});
         },
         "7*8=55", 0, 0},
        {[](Pupil& pupil) {
             // The chosen key goes on typing past the two dots of the blank, up to 555.
             press_all(pupil, {Key::down, Key::right, Key::enter, Key::enter, Key::enter});
         },
         "7*8=555", 0, 0},
        {[](Pupil& pupil) {
             // DEL gives up the chosen key, so the next Enter validates the single 5 that is left,
             // which is wrong.
             press_all(pupil, {Key::down, Key::right, Key::enter, Key::enter, Key::backspace});
             pupil.press(Key::enter);
         },
         "7*8=||", 0, 1},
        {[](Pupil& pupil) {
             press_all(pupil, {Key::down, Key::right, Key::enter});
             pupil.type("6");
             pupil.press(Key::enter);
         },
         "7*8=||", 1, 0},
        {[](Pupil& pupil) {
             press_all(pupil, {Key::down, Key::right, Key::enter});
             click_key(pupil, '6');
             pupil.press(Key::enter);
         },
         "7*8=||", 1, 0},
        {[](Pupil& pupil) {
             // End moves the choice to OK, so Enter validates the 5 and does not type it again.
             press_all(pupil, {Key::down, Key::right, Key::enter, Key::end, Key::enter});
         },
         "7*8=||", 0, 1},
    };
    for (const auto& [keys, line, right_answers, wrong_answers] : cases) {
        test::in_own_process([&] {
            Pupil pupil;
            set({{QUESTION_COUNT, 2}, {INSISTENCE, 1}, {parameter::COMMENTS, CHOICE_NO}});
            ask_only_seven_times_eight();
            pupil.start_exercise("Léo");
            keys(pupil);
            // A validated answer leaves its blame or praise on the screen, and that has to be put
            // away before the second question shows. Where nothing was validated there is nothing
            // to put away, and a key would reach the answer.
            if (wrong_answers > 0) pupil.go_on();
            if (right_answers > 0) pupil.go_on();
            EXPECT_EQ(question_line(), line);
            EXPECT_EQ(desk().results.working.right_answers, right_answers) << line;
            EXPECT_EQ(desk().results.working.wrong_answers, wrong_answers) << line;
        });
    }
}

TEST_F(Lesson, EnterValidatesWhatThePupilChoseAndTypesNothingOfItsOwn) {
    using enum QuestionKind;
    // `right_answers` is 0 where the pupil chose nothing. Enter must then leave the question open,
    // without even a wrong answer.
    const struct {
        QuestionKind kind;
        std::function<void(Pupil&)> answer;
        int right_answers;
    } cases[] = {
        {result,
         [](Pupil& pupil) {
             click_key(pupil, '5');
             click_key(pupil, '6');
         },
         1},
        {operation_sign, [](Pupil& pupil) { click_key(pupil, '*'); }, 1},
        {operation_sign, [](Pupil& pupil) { pupil.type("*"); }, 1},
        {result, [](Pupil&) {}, 0},
        {comparison, [](Pupil&) {}, 0},
    };
    for (const auto& [kind, answer, right_answers] : cases) {
        test::in_own_process([&] {
            Pupil pupil;
            choices() = only(Operation::multiplication, kind, terms({7}), terms({8}));
            pupil.start_exercise("Léo");
            answer(pupil);
            pupil.press(Key::enter);
            EXPECT_EQ(desk().results.working.right_answers, right_answers);
            EXPECT_EQ(desk().results.working.wrong_answers, 0);
            if (right_answers == 0) {
                if (kind == result) {
                    EXPECT_EQ(question_line(), "7*8=||");
                }
                // The light is still on 7, where it stands at the start, but the pupil did not
                // move it there. Enter must not take it for a chosen key.
                EXPECT_EQ(lit_keys(), "7");
            }
            // A refused key changes nothing, not even the light.
            if (kind == comparison) {
                // The number to compare with is not fixed by the choices, so the line is read
                // first and compared with itself after the refused digit.
                const Text line = question_line();
                pupil.type("5");
                EXPECT_EQ(lit_keys(), "7");
                EXPECT_EQ(question_line(), line);
            }
        });
    }
}

TEST_F(Lesson, TheSignsDrawnOnTheKeypadAreTypedByTheirOwnKeys) {
    // The keypad draws its signs as × and as two dots, while the lines use "*" and "/". The keys
    // x, X and : must be taken for them.
    const struct {
        Operation operation;
        const char* typed;
    } answers[] = {{Operation::multiplication, "x"},
                   {Operation::multiplication, "X"},
                   {Operation::division, ":"}};
    for (const auto& [operation, typed] : answers) {
        test::in_own_process([&] {
            Pupil pupil;
            set({{QUESTION_COUNT, 1}});
            choices() = only(operation, QuestionKind::operation_sign, terms({7}), terms({8}));
            pupil.start_exercise("Léo");
            pupil.answer(typed);
            EXPECT_EQ(desk().results.working.right_answers, 1) << typed;
        });
    }

    Pupil pupil;
    // The first pair is written out in full to give the list its type, and the others are
    // converted to it. In a free expression the typed signs turn into "*" and "/", and 7/2 gives 3
    // as at school.
    for (const auto& [typed, shown] :
         {std::pair{"7:2=", "7/2=3"}, {"3x4=", "3*4=12"}, {"3X4:2=", "3*4/2=6"}}) {
        pupil.type(typed);
        EXPECT_EQ(question_line(), shown);
    }
}

TEST_F(Lesson, OnlyWhatIsPressedOnceTheQuestionStandsAnswersIt) {
    Pupil pupil;
    set({{QUESTION_COUNT, 3}});
    ask_only_seven_times_eight();
    pupil.start_exercise("Léo");
    pupil.answer("56");
    ASSERT_EQ(desk().results.working.right_answers, 1);

    // Sends one mouse event without waiting for its effect. LEFT_BUTTON presses on the 5, and 0
    // lets go.
    const auto press_at = [&pupil](int buttons) {
        pupil.send({.kind = host::Input::Kind::mouse,
                    .position = key_rect('5').centre(),
                    .buttons = buttons});
    };
    // These events are queued at once. The first Enter puts the praise away, and the rest arrive
    // before the new question stands, so neither the keys nor the click may leave a trace on it.
    pupil.send({.key = key_word(Key::enter)});  // leaves the praise
    pupil.send({.key = key_word(Key::enter)});
    pupil.send({.key = key_word('5')});
    press_at(LEFT_BUTTON);
    press_at(0);
    pupil.wait(1s);
    EXPECT_EQ(question_line(), "7*8=||");
    EXPECT_EQ(lit_keys(), "7");

    // Sent just as fast, but to a question that already stands, so all of it counts. Down and
    // Right choose 5, Enter types it, 6 completes 56 and the last Enter validates, since typing 6
    // gave up the chosen key.
    for (const Key key : {Key::down, Key::right}) pupil.send({.key = key_word(key)});
    for (const char key : {'\r', '6', '\r'}) pupil.send({.key = key_word(key)});
    pupil.wait(1s);
    EXPECT_EQ(desk().results.working.right_answers, 2);
}

TEST_F(Lesson, TheKeyOrClickThatPutsTheBlameAwayBeginsTheNextTry) {
    Pupil pupil;
    set({{QUESTION_COUNT, 1}, {INSISTENCE, 9}});
    ask_only_seven_times_eight();
    pupil.start_exercise("Léo");
    pupil.answer("5");
    pupil.type("56");  // without putting the blame away first
    EXPECT_EQ(question_line(), "7*8=56");
    // Back to a single 5, so that the Enter below gives another wrong answer. Validating 56 would
    // have ended the only question.
    pupil.press(Key::backspace);
    pupil.press(Key::enter);

    // Typed before the blame showed, the 6 answers nothing.
    for (const char key : {'5', '\r', '6'}) pupil.send({.key = key_word(key)});
    pupil.wait(1s);
    // This Enter puts the blame away and does nothing more. Had the 6 been kept, it would now
    // stand in the blank.
    pupil.press(Key::enter);
    EXPECT_EQ(question_line(), "7*8=||");

    // The blame was put away already, so this click simply types. The next pair begins with a
    // click that does both.
    pupil.click(key_rect('4').centre());
    EXPECT_EQ(question_line(), "7*8=4|");
    pupil.press(Key::enter);
    // The click after it is the try's second, however quick.
    pupil.click(key_rect('4').centre());
    pupil.wait(250ms);
    pupil.click(key_rect('4').centre());
    EXPECT_EQ(question_line(), "7*8=44");
    pupil.press(Key::enter);
    // A double click beside the keys only puts the blame away.
    pupil.click({20, 200});
    pupil.click({20, 200});
    // The clicks beside the keypad must not be joined to this one. It types a single 2, and the
    // blank keeps its second dot.
    pupil.click(key_rect('2').centre());
    EXPECT_EQ(question_line(), "7*8=2|") << "a click of its own";
    pupil.press(Key::enter);
    // Enter and the space bar put the blame away without beginning an answer, unlike a digit.
    for (const char go_on : {'\r', ' '}) {
        pupil.type(std::string(1, go_on));
        EXPECT_EQ(question_line(), "7*8=||") << "after " << static_cast<int>(go_on);
        pupil.answer("3");
    }
    // The validated answers are 5, 5, 5, 4, 44, 2, 3 and 3. That makes 8, one below the 9 tries
    // allowed, so the same question stays open throughout.
    EXPECT_EQ(desk().results.working.wrong_answers, 8);
}

TEST_F(Lesson, TwoClicksOnOneKeyAfterTheBlameTypeItTwice) {
    Pupil pupil(Hands::mouse);
    set({{QUESTION_COUNT, 3}, {INSISTENCE, 2}});
    // 20+2 makes 22, an answer that needs the same key twice. A second click swallowed as part of
    // a double click would leave "2|".
    choices() = only(Operation::addition, QuestionKind::result, terms({20}), terms({2}));
    for (int question = 0; question < 3; ++question) {
        if (question == 0) pupil.start_exercise("Léo");
        pupil.answer("5");
        click_key(pupil, '2');  // puts the blame away, and is the first digit
        pupil.wait(250ms);
        click_key(pupil, '2');
        EXPECT_EQ(question_line(), "20+2=22");
        click_key(pupil, OK_TOKEN);
        // Puts the praise away and brings the next question. The round is then repeated, so the
        // outcome does not rest on the first question alone.
        pupil.go_on();
    }
    EXPECT_EQ(desk().results.working.wrong_answers, 3);
    EXPECT_EQ(desk().results.working.right_answers, 0) << "right at the second try only";
}

TEST_F(Lesson, AClickOnOkPutsTheBlameAwayAsEnterDoes) {
    // 7 × 8 is not 17, and a comparison takes OK for "=": the click must not answer it again.
    for (const QuestionKind kind : {QuestionKind::comparison, QuestionKind::result}) {
        test::in_own_process([kind] {
            Pupil pupil;
            set({{QUESTION_COUNT, 1}, {INSISTENCE, 9}});
            choices() = only(Operation::multiplication, kind, terms({7}), terms({8}));
            pupil.start_exercise("Léo");
            // Both answers are wrong: 7 × 8 is neither equal to 17 nor 5.
            pupil.answer(kind == QuestionKind::comparison ? "=" : "5");
            pupil.click(key_rect(OK_TOKEN).centre());
            pupil.click(key_rect(OK_TOKEN).centre());  // nor does a double click
            pupil.wait(1s);
            // A click on OK that answered the comparison again would give "=" once more and raise
            // this count to 2.
            EXPECT_EQ(desk().results.working.wrong_answers, 1) << question_line();
            EXPECT_TRUE(question_line().contains("|")) << "the next try waits";
        });
    }
}

// Many children double-click by habit: the second click must not put away what the first brought.
TEST_F(Lesson, ADoubleClickOnOkLeavesTheBlameAndThePraiseToBeRead) {
    Pupil pupil;
    set({{QUESTION_COUNT, 2}, {INSISTENCE, 3}, {WAIT_WHEN_RIGHT, CHOICE_YES}});
    choices() = only(Operation::addition, QuestionKind::result, terms({20}), terms({2}));
    pupil.start_exercise("Léo");
    // Reads the prompt off the screen. It tells the blame apart from the next try, whose prompt is
    // "Essayez une autre fois :".
    const auto prompt = [] { return test::stroked_text(LAYOUT.prompt_text); };
    // The two clicks follow each other without a pause. The second of waiting then gives the
    // lesson time to go on by itself, if it were to do so wrongly.
    const auto double_click_ok = [&pupil] {
        click_key(pupil, OK_TOKEN);
        click_key(pupil, OK_TOKEN);
        pupil.wait(1s);
    };
    pupil.type("1");
    double_click_ok();
    EXPECT_EQ(question_line(), "20+2=1") << "the blame stands";
    EXPECT_NE(prompt(), "Essayez une autre fois :");

    // A typed key between two clicks ends any double click: OK, 22 and OK within 0.3 s.
    const auto quick_click_ok = [&pupil] {
        // Press and release are 50 ms apart, and each is sent as an event of its own to keep the
        // timing exact.
        for (const int buttons : {LEFT_BUTTON, 0}) {
            pupil.send({.kind = host::Input::Kind::mouse,
                        .position = key_rect(OK_TOKEN).centre(),
                        .buttons = buttons});
            pupil.wait(50ms);
        }
    };
    // This click puts the blame away and so begins the second try. The digits follow at once, and
    // the second click must validate them.
    quick_click_ok();
    for (const char digit : {'2', '2'}) pupil.send({.key = key_word(digit)});
    pupil.wait(100ms);
    quick_click_ok();
    pupil.wait(1s);
    EXPECT_EQ(question_line(), "20+2=22");
    EXPECT_NE(prompt(), "Essayez une autre fois :") << "validated at once";
    pupil.go_on();

    pupil.type("22");
    double_click_ok();
    EXPECT_EQ(question_line(), "20+2=22") << "the praise stands";
    pupil.go_on();
    // The first question was missed once, so the sheet comes before the mark. It counts as wrong
    // and not as right, since 22 came at its second try, and the second question gives the one
    // right answer.
    pupil.press(Key::escape);  // the review sheet
    ASSERT_SHOWS("Votre note :");
    pupil.go_on();
    EXPECT_EQ(only_result().right_answers, 1);
    EXPECT_EQ(only_result().wrong_answers, 1);
}

TEST_F(Lesson, AShortcutThatPutsTheBlameAwayRunsItsCommand) {
    Pupil pupil;
    set({{QUESTION_COUNT, 1}, {INSISTENCE, 9}});
    ask_only_seven_times_eight();
    pupil.start_exercise("Léo");
    pupil.answer("5");
    // Ctrl+F does two things here: it puts the blame away and ends the lesson. The missed question
    // is therefore shown for review before the message about unfinished work.
    pupil.press_ctrl('F');
    ASSERT_SHOWS("SUITE") << "the missed question, for review";
    pupil.press(Key::escape);
    ASSERT_SHOWS("Travail inachevé !");
    pupil.go_on();
    EXPECT_EQ(only_result().duration_text, "arrêt");
}

TEST_F(Lesson, APointerAtRestOnTheMenuBarTakesNoKeyAndEndsNoWait) {
    Pupil pupil;
    set({{QUESTION_COUNT, 2}, {INSISTENCE, 2}, {WAIT_WHEN_RIGHT, CHOICE_YES}});
    ask_only_seven_times_eight();
    // Outside a lesson, an item lit only because the pointer rests on it must not be chosen by
    // Enter, which would open the prompt for a name.
    pupil.move_mouse(*test::find_text("Exercices"));
    pupil.press(Key::enter);
    EXPECT_FALSE(test::shows("Tapez votre nom :")) << "Enter chose the lit item";
    pupil.press(Key::escape);

    pupil.start_exercise("Léo");
    // Moving from one title to the other opens the menu under the pointer, which then stays there
    // while the answers are typed.
    pupil.move_mouse(*test::find_text("Niveau"));
    pupil.move_mouse(*test::find_text("Exercices"));
    ASSERT_SHOWS("Fin d'un exercice");
    // Two seconds must pass without the blame or the praise going away by itself. Only then does
    // the pupil go on.
    const auto waits = [&pupil](const Text& line) {
        pupil.wait(2s);
        EXPECT_EQ(question_line(), line);
        pupil.go_on();
    };
    pupil.answer("5");
    waits("7*8=5");  // the blame
    pupil.answer("56");
    waits("7*8=56");  // the praise
    pupil.answer("56");
    waits("7*8=56");
    pupil.press(Key::escape);  // the review sheet
    ASSERT_SHOWS("Votre note :");
    pupil.wait(2s);
    EXPECT_SHOWS("Votre note :");
    pupil.go_on();
    // The first question was right at its second try and counts as a wrong answer only. The
    // second, right at once, gives the one right answer.
    EXPECT_EQ(only_result().right_answers, 1);
    EXPECT_EQ(only_result().wrong_answers, 1);
}

TEST_F(Lesson, AShortcutEndsAFreeExpressionAndRunsItsCommand) {
    Pupil pupil;
    const std::pair<char, const char*> shortcuts[] = {
        {'D', "Tapez votre nom :"},
        {'Q', "Confirmez-vous votre sortie du programme (O/N) ?"},
        {'Z', "MIRELUNE vPC1.23"},
    };
    for (const auto& [letter, shown] : shortcuts) {
        // The expression is left unfinished, so the shortcut has to end it before its command can
        // run. After Escape the next round types a new one.
        pupil.type("5+");
        pupil.press_ctrl(letter);
        EXPECT_SHOWS(shown) << "Ctrl+" << letter;
        pupil.press(Key::escape);
        EXPECT_FALSE(test::shows(shown)) << "Ctrl+" << letter;
    }
}

TEST(AnswerDisplay, AQuestionTooLongForTheCalculatorDoesNotLookLikeAShorterOne) {
    test::start_toolkit();
    const auto calculator = [](QuestionKind kind, const std::string& text) {
        // Draws the question with an empty answer and no cursor, so the pictures differ only
        // through the text of the question.
        draw_answer_line(question_from(kind, text), "", Cursor::none);
        return test::screen_pixels(LAYOUT.keypad_line);
    };
    using enum QuestionKind;
    // The sign is the blank, so it is not what tells the two apart. What remains is the last
    // digit: -132 cut at its end must not look like a whole -13.
    EXPECT_FALSE(calculator(comparison, "78-(99-(65-87-78))[>]-132") ==
                 calculator(comparison, "78-(99-(65-87-78))[<]-13"));
    // Here the difference lies at the beginning. Showing just the last signs that fit would lose
    // the 12 and draw both questions alike.
    EXPECT_FALSE(calculator(result, "12+34+56*78*90=[393166]") ==
                 calculator(result, "+34+56*78*90=[393154]"));
}

// Pieces of ink that touch nowhere, even at a corner.
int count_blots(PixelRect area, Colour ink) {
    // Gathers the pixels of the wanted ink, asking for each one with a rectangle of a single
    // point. The borders of the area are included.
    std::vector<Point> unseen;
    for (int y = area.top; y <= area.bottom; ++y) {
        for (int x = area.left; x <= area.right; ++x) {
            if (test::count_pixels({x, y, x, y}, ink) == 1) unseen.push_back({x, y});
        }
    }
    int blots = 0;
    // Each round takes one pixel and spreads from it until nothing touches any more, so the number
    // of rounds is the number of pieces.
    while (!unseen.empty()) {
        ++blots;
        std::vector<Point> blot{unseen.back()};
        unseen.pop_back();
        while (!blot.empty()) {
            // A copy is needed, because the pop below and the pushes further down would leave a
            // reference into the vector dangling.
            const Point point = blot.back();
            blot.pop_back();
            // Moves the touching pixels from `unseen` to `blot` in one pass. Taking them out at
            // the same moment means that none is counted or spread from twice.
            std::erase_if(unseen, [&](Point other) {
                const bool touches =
                    std::abs(other.x - point.x) <= 1 && std::abs(other.y - point.y) <= 1;
                if (touches) blot.push_back(other);
                return touches;
            });
        }
    }
    return blots;
}

TEST(AnswerDisplay, TheDivisionSignIsTwoDotsOnTheNotebookAndOnTheCalculator) {
    test::start_toolkit();
    select_scaled_font(Font::script);
    constexpr PixelRect AREA{100, 100, 140, 160};
    fill_rect_solid(AREA, Colour::white);
    draw_text_at({105, 140}, Colour::black, "/");
    EXPECT_EQ(count_blots(AREA, Colour::black), 2);

    // Wipes the script sign away, or its two dots would be counted along with those of the dot
    // matrix.
    fill_rect_solid(AREA, Colour::white);
    draw_dot_matrix_char({105, 110}, '/', Colour::black);
    EXPECT_EQ(count_blots(AREA, Colour::black), 2);
}

TEST(AnswerDisplay, AResultCutShortOnTheCalculatorDoesNotLookLikeAWholeOne) {
    test::start_toolkit();
    const auto calculator = [](const Text& line) {
        draw_free_expression(line);
        return test::screen_pixels(LAYOUT.keypad_line);
    };
    // The second text is what the first might shrink to if its beginning were dropped. It reads as
    // a whole but false sum, so the two pictures must differ.
    EXPECT_FALSE(calculator("9999999*9999999*9=899999820000009") ==
                 calculator("9999*9=899999820000009"));

    draw_free_expression("1/0,3=3,3333333333...");
    const PixelRect line = LAYOUT.keypad_line;
    // The area is the last 25 columns of the line, and three separate pieces of ink there are the
    // three dots. A digit in the same strip would change the count.
    EXPECT_EQ(count_blots({line.right - 24, line.top, line.right, line.bottom}, Colour::black), 3)
        << "one cell of three dots";
}

TEST_F(Lesson, TheCalculatorWorksOutFreeExpressionsAndDividesAsAtSchool) {
    Pupil pupil;
    // `shown` is the line after the last key, and `message` is null unless a complaint comes
    // first. A refused expression keeps its "=" with nothing after it. In the second row the point
    // becomes a comma, and the space ends the expression as "=" does.
    const struct {
        const char* typed;
        const char* shown;
        const char* message;
    } cases[] = {
        {"12+7*3=", "12+7*3=33"},
        {"-0.1-0,2 ", "-0,1-0,2=-0,3"},
        {"9999999*9999999*9=", "9999999*9999999*9=899999820000009"},
        {"5/0=", "5/0=", "Division par zéro impossible !"},
        {"0/0=", "0/0=", "Résultat indéterminé !"},
        {"-999999*9999999*9=", "-999999*9999999*9=-89999901000009"},
        // Numbers written without a comma divide as at school; any other quotient is exact, even
        // where its terms come to whole values.
        {"7/2=", "7/2=3"},
        {"1/3=", "1/3=0"},
        {"10/4*2=", "10/4*2=4"},
        {"7,5/2=", "7,5/2=3,75"},
        {"2,1/3=", "2,1/3=0,7"},
        {"7/0,5=", "7/0,5=14"},
        {"(7,5-0,5)/2=", "(7,5-0,5)/2=3,5"},
        {"5,0/3=", "5,0/3=1,6666666666..."},
        {"(1,5+1,5)/2=", "(1,5+1,5)/2=1,5"},
        {"2,5*2/4=", "2,5*2/4=1,25"},
        // Digits that the line cannot hold are left out, and it says so.
        {"1/0,3=", "1/0,3=3,3333333333..."},
        {"-2/0,3=", "-2/0,3=-6,666666666..."},
        {"0,00001/1024=", "0,00001/1024=0,0000000097..."},
        {"1/0,3*3=", "1/0,3*3=", "Ce quotient ne finit pas : calculez-le à part !"},
        {"5-1/0,3=", "5-1/0,3=", "Ce quotient ne finit pas : calculez-le à part !"},
        {"9999999*9999/0,7=", "9999999*9999/0,7=", "Nombre trop long !"},
        // However many digits the value has, and wherever the zero divisor stands.
        {"0,58369/4096+136=", "0,58369/4096+136=136,00014250..."},
        {"1+238,321/8192=", "1+238,321/8192=1,0290919189..."},
        {"(2/822,45)/0=", "(2/822,45)/0=", "Division par zéro impossible !"},
    };
    for (const auto& [typed, shown, message] : cases) {
        // The line is not cleared between cases. The first key of each must therefore begin a new
        // expression and replace the finished one.
        pupil.type(typed);
        if (message != nullptr) {
            EXPECT_SHOWS(message);
            pupil.go_on();
        }
        EXPECT_EQ(question_line(), shown);
    }

    pupil.type("12+3");
    pupil.press_ctrl('Z');
    pupil.go_on();
    EXPECT_EQ(question_line(), "12+3");
    // One DEL clears the whole line and not just the 3: after the About box, 12+3 is still shown
    // but no longer being typed.
    pupil.click(key_rect(DEL_TOKEN).centre());
    EXPECT_EQ(question_line(), "");
}

// On an empty line, Backspace wipes the last expression off the calculator as DEL does.
TEST_F(Lesson, BackspaceAndDelEraseAlikeOnTheCalculator) {
    Pupil pupil;
    for (const bool by_click : {false, true}) {
        pupil.type("7/2=");
        ASSERT_EQ(question_line(), "7/2=3");
        if (by_click) {
            pupil.click(key_rect(DEL_TOKEN).centre());
        } else {
            pupil.press(Key::backspace);
        }
        EXPECT_EQ(question_line(), "") << "by click: " << by_click;
        // A new expression begins on the wiped line. Backspace then takes off its one sign, as it
        // does while typing.
        pupil.type("5");
        EXPECT_EQ(question_line(), "5");
        pupil.press(Key::backspace);
        EXPECT_EQ(question_line(), "");
        // Leaves the empty expression, so that the second round, by click, begins like the first.
        pupil.press(Key::escape);
    }
}

}  // namespace
}  // namespace brindolet::vask
