/*
 * Plays number lessons as a pupil would, by keys, typing and mouse, and checks the screen, the
 * slate and the stored results. The fixture starts a trainer and passes its title; a test then
 * sets the parameters, picks words instead of digits if it needs them, starts an exercise and
 * answers. Numbers drawn at random are read off the screen, while ask_30030 lets a test name its
 * answers beforehand. The expected marks are 20 times the share of the allowed tries that were not
 * lost, cut to a whole number on the mark page. right_answers counts the questions solved at the
 * first try, wrong_answers the tries lost.
 */
#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>

#include "desk/desk.h"
#include "desk/desk_commands.h"
#include "numberwords/pupil.h"
#include "numberwords/settings.h"
#include "numberwords/trainer.h"

namespace brindolet::tolba {
namespace {

using namespace test;

class Tolba : public testing::Test {
protected:
    // Both members exist by now, so each test body begins past the title.
    Tolba() { pupil.pass_title(); }

    // Leaves a single level ticked, digits counting from 1, since the flags are indexed by digits
    // - 1. Other parameters, such as the time limit or the comments, stay as they were.
    static void ask(int questions, int tries, int digits) {
        set_parameter(parameter::QUESTION_COUNT, questions);
        set_parameter(parameter::INSISTENCE, tries);
        choices().level_flags() = {};
        choices().level_flags()[digits - 1] = true;
    }

    // Settings that leave one number to draw.
    static void ask_30030(int questions, int tries) {
        // 30030 has five digits, three of them zeros. A later call to ask alone would not undo the
        // three limits set here.
        ask(questions, tries, 5);
        set_parameter(MIN_ZEROS, 3);
        set_parameter(MIN_TENS, 3);
        set_parameter(MAX_TENS, 3);
    }

    // at() throws while nothing is stored, so a lesson that recorded no result fails its test
    // here.
    static const ResultRecord& best_result() { return desk().results.stored.at(0); }

    void enter() { session.press(Key::enter); }

    void press(std::initializer_list<Key> keys) {
        for (const Key key : keys) session.press(key);
    }

    // Enter, then, once the next question stands, the digits and Enter again in one go, as quick
    // hands would.
    void go_on_and_answer_at_once(const std::string& digits) {
        // The first Enter is pressed on its own so that the next question is up before the burst
        // begins.
        enter();
        for (const char digit : digits) session.send({.key = key_word(digit)});
        session.send({.key = key_word(Key::enter)});
        session.wait(2s);
    }

    // To put the praise or the blame away, as a pupil who means it does: the second Enter comes
    // once the next try stands, or in one go with the first, before it stands.
    void enter_twice(bool at_once) {
        if (!at_once) return press({Key::enter, Key::enter});
        session.send({.key = key_word(Key::enter)});
        session.send({.key = key_word(Key::enter)});
        session.wait(1s);
    }

    // Twenty questions, the first try of every fifth one wrong.
    void answer_with_enter_twice(const std::function<void(bool right)>& answer) {
        // Questions 2, 7, 12 and 17 get a wrong first try, which gives the 4 wrong and 16 right
        // below. Among those four, 2 and 12 send both Enters in one go and 7 and 17 press them one
        // by one, so the blame is put away both ways. A second Enter taken for an empty answer
        // would show up as further lost tries.
        ask_30030(20, 2);
        pupil.start_exercise("Zoé");
        for (int question = 0; question < 20; ++question) {
            if (question % 5 == 2) {
                answer(false);
                enter_twice(question % 2 == 0);
            }
            answer(true);
            // After the last question there is no next try to wait for, and a second Enter would
            // put the mark away before it is checked.
            if (question < 19) enter_twice(question % 2 == 1);
        }
        enter();
        EXPECT_SHOWS("Votre note :");
        enter();
        EXPECT_EQ(best_result().right_answers, 16);
        EXPECT_EQ(best_result().wrong_answers, 4);
    }

    // Declared before pupil, which is built from it: members are initialised in the order of their
    // declaration.
    Session session{[] {
        install_first_desks();
        run_trainer(make_trainer());
    }};
    NumberPupil pupil{session};
};

// One whole lesson with ten-digit numbers: a wrong try, the same number again, four right answers,
// then the mark and the ranking. The name is typed in lower case and comes back as "Zoé".
TEST_F(Tolba, ALessonInDigitsRunsFromTheNameToTheRankedMark) {
    ask(4, 2, 10);
    set_parameter(parameter::COMMENTS, CHOICE_YES);
    pupil.start_exercise("zoé");
    const std::int64_t first = pupil.number_on_board();
    EXPECT_EQ(count_pixels(BOARD_TEXT, Colour::yellow), 0);

    // 71 has two digits against the ten of the number asked, hence the remark on its length.
    pupil.answer_digits(71);
    EXPECT_SHOWS("soixante et onze.");
    EXPECT_SHOWS("Votre nombre est trop court !");
    enter();
    EXPECT_SHOWS("Ecrivez un autre nombre.");
    EXPECT_EQ(pupil.number_on_board(), first) << "the wrong answer's words are wiped";
    EXPECT_GT(count_pixels(BOARD_TEXT, Colour::yellow), 0);
    // The first round is the second try at the first question; the other three rounds are
    // questions of their own.
    for (int question = 0; question < 4; ++question) {
        pupil.answer_digits(pupil.number_on_board());
        EXPECT_GT(count_pixels(KEYPAD_DISPLAY, Colour::blue), 0);
        enter();
    }

    session.wait(5s);
    // Four questions of two tries make 8, and one was lost: 20 × 7 / 8 = 17.5, shown as 17. The
    // first question, solved only at its second try, is missing from the right answers.
    EXPECT_SHOWS("17 sur 20");
    enter();
    EXPECT_SHOWS("Zoé");
    EXPECT_EQ(best_result().right_answers, 3);
    EXPECT_EQ(best_result().wrong_answers, 1);
    EXPECT_EQ(best_result().category, 1);
    EXPECT_TRUE(desk().modified);
}

// Each of the three questions is answered by another route: the pupil helper, plain typing and
// clicks on the keys. One try each means that a slip in any of them would lower the mark of 20.
TEST_F(Tolba, ALessonInWordsIsPlayedByTypingAndByMouse) {
    pupil.choose_digits_to_words();
    ask(3, 1, 9);
    set_parameter(COUNT_ET, CHOICE_YES);
    set_parameter(COUNT_HYPHENS, CHOICE_YES);
    pupil.start_exercise("Léo");

    std::string words = french(pupil.number_in_notebook());
    pupil.answer_words(words);
    EXPECT_EQ(pupil.slate(), words);
    enter();

    words = french(pupil.number_in_notebook());
    // Plain typing validates nothing, unlike answer_words, so one Enter validates and a second
    // puts the praise away.
    session.type(words);
    enter();
    EXPECT_EQ(pupil.slate(), words) << "typed in full, and Enter validates";
    enter();

    words = french(pupil.number_in_notebook());
    pupil.click_words(words);
    pupil.click_key(KEYBOARD_VALIDATE);
    EXPECT_EQ(pupil.slate(), words);
    enter();

    EXPECT_SHOWS("20 sur 20");
    enter();
    EXPECT_EQ(best_result().right_answers, 3);
    EXPECT_EQ(best_result().category, 2);
}

// The next pupil's name is asked over clean pages, as in Mirelune.
TEST_F(Tolba, TheNextPupilsNameIsAskedWithoutTheLastMarkOrAnswer) {
    // Digits come first because that is the type a fresh trainer starts with; the second pass
    // switches to words.
    for (const bool in_words : {false, true}) {
        if (in_words) pupil.choose_digits_to_words();
        ask(1, 1, 2);
        pupil.start_exercise("Zoé");
        if (in_words) {
            pupil.answer_words(french(pupil.number_in_notebook()));
        } else {
            pupil.answer_digits(pupil.number_on_board());
        }
        enter();
        ASSERT_SHOWS("Votre note :20 sur 20");
        enter();
        session.press(Key::escape);
        // Asserted, since the checks for missing text below would prove nothing if the name were
        // not being asked.
        ASSERT_SHOWS("Tapez votre nom :");
        EXPECT_FALSE(shows("Votre note :")) << screen_text();
        if (in_words) {
            EXPECT_EQ(stroked_text(NOTEBOOK_TEXT), "");
            EXPECT_EQ(pupil.slate(), "");
        } else {
            EXPECT_EQ(stroked_text(BOARD_TEXT), "");
            EXPECT_FALSE(shows("Vous avez tapé"));
        }
        session.press(Key::escape);
    }
}

// "de" is enough for "deux", and the space after it only ends the word. Right then lights "trois",
// which the next space presses; Home lights the first key, "un", pressed by the last space.
TEST_F(Tolba, SpaceEndsATypedWordButPressesAKeyLitByTheArrows) {
    pupil.choose_digits_to_words();
    session.type("de ");
    session.press(Key::right);
    session.type(" cent");
    session.press(Key::home);
    session.type(" ");
    EXPECT_EQ(pupil.slate(), "deux trois cent un");
}

// Each of the three tries fails in its own way: a hyphen too many, a number cut short at 30 000,
// and words that make no number. The solution comes with the third, the last one allowed.
TEST_F(Tolba, WrongWordsGetTheirCommentAndAtLastTheSolution) {
    pupil.choose_digits_to_words();
    ask_30030(1, 3);
    set_parameter(COUNT_HYPHENS, CHOICE_YES);
    set_parameter(parameter::COMMENTS, CHOICE_YES);
    pupil.start_exercise("Léo");

    pupil.answer_words("trente-mille trente");
    EXPECT_SHOWS("Pas de trait d'union !");
    EXPECT_FALSE(shows("rajouté"));
    EXPECT_EQ(pupil.slate(), "trente-mille trente") << "it waits";
    enter();

    pupil.answer_words("trente mille");
    EXPECT_EQ(stroked_text(NOTEBOOK_MESSAGE), "Votre nombre s'écrit :30 000");
    EXPECT_SHOWS("Votre réponse est incomplète !");
    enter();

    // Taken before the solution is written in this area, so that the end of the test can tell
    // whether its yellow letters are gone.
    const auto keyboard = screen_pixels(SOLUTION_TEXT);
    pupil.answer_words("trente trente");
    EXPECT_SHOWS("Traduction impossible !");
    EXPECT_EQ(stroked_text(SOLUTION_TEXT), "trente mille trente.");
    enter();
    EXPECT_SHOWS("0 sur 20");
    EXPECT_EQ(count_pixels(SOLUTION_TEXT, Colour::yellow),
              std::ranges::count(keyboard, Colour::yellow));
}

// The limit is 10 s, yet the first question takes two waits of 8 s: it can only be solved if the
// clock starts again with the second try.
TEST_F(Tolba, EachTryHasTheTimeLimitAndATimeoutEndsTheQuestion) {
    ask_30030(3, 3);
    set_parameter(DELAY_SECONDS, 10);
    pupil.start_exercise("Zoé");
    session.wait(8s);
    pupil.answer_digits(3);
    enter();
    session.wait(8s);
    session.type("30030");
    enter();
    EXPECT_GT(count_pixels(KEYPAD_DISPLAY, Colour::blue), 0);
    enter();

    // Right but never validated: the pupil is told so, and the question is still lost.
    session.type("30030");
    EXPECT_TRUE(session.wait_for("Validez votre réponse !", 12s));
    enter();  // a moment too late, and not meant for what follows
    EXPECT_SHOWS("Votre réponse était juste !");
    enter();

    // Nothing is typed for the third question, so the remark differs from the one for an answer
    // left unvalidated.
    EXPECT_TRUE(session.wait_for("Réfléchissez plus vite !", 12s));
    EXPECT_SHOWS("Pas de réponse !");
    EXPECT_TRUE(session.wait_for("Il fallait taper :30 030"));
    enter();
    // Of 9 tries, one went to the wrong answer and three to each timeout, which leaves 2: 20 × 2 /
    // 9 = 4.4, shown as 4.
    EXPECT_SHOWS("4 sur 20") << "each timeout costs all three tries";
}

TEST_F(Tolba, APupilWhoLetsTheTimeRunOutScoresNothing) {
    pupil.choose_digits_to_words();
    ask_30030(2, 3);
    set_parameter(DELAY_SECONDS, 5);
    pupil.start_exercise("Léo");
    EXPECT_TRUE(session.wait_for("Travail trop lent !", 8s));
    // A single timeout has used up all three tries of the question. The count is read from the
    // working results, as the lesson is still running.
    EXPECT_EQ(desk().results.working.wrong_answers, 3);
    session.wait(1s);  // keys right after a timeout are taken for the end of the answer
    enter();
    // This wrong try costs one and the timeout after it the two that remain, so the total goes
    // from 3 to 6 and not to 7.
    pupil.answer_words("trente");
    enter();
    EXPECT_TRUE(session.wait_for("Travail trop lent !", 8s));
    session.wait(1s);
    enter();
    EXPECT_SHOWS("Votre note :0 sur 20");
    enter();
    EXPECT_EQ(best_result().wrong_answers, 6);
}

TEST_F(Tolba, EveryTryLetRunOutCountsAgainstTheMarkUpToWhatTheFileHolds) {
    set_parameter(DELAY_SECONDS, 1);
    // 2 questions of 999 tries lose 1 998, which is stored as it is; 66 of them lose 65 934 and
    // meet the cap.
    for (const int questions : {2, 66}) {
        ask_30030(questions, 999);
        pupil.start_exercise("Léo");
        for (int question = 0; question < questions; ++question) {
            ASSERT_TRUE(session.wait_for("Il fallait taper :30 030", 5s)) << question;
            enter();
        }
        EXPECT_TRUE(row_text(MENU_TITLE_ROW).contains("999")) << "the bar stops there";
        EXPECT_SHOWS("Votre note :0 sur 20");
        enter();
        // 65 934 tries lost, beyond the 16 bits of the results file.
        EXPECT_EQ(desk().results.stored.back().wrong_answers,
                  std::min(questions * 999, MOST_COUNTED));
        session.press(Key::escape);
    }
}

// The first letter both puts the blame away and begins the next word: were it swallowed, "ro"
// would be left and not "trois".
TEST_F(Tolba, AWordTypedAtOnceAfterTheBlameIsTheNextTry) {
    pupil.choose_digits_to_words();
    ask_30030(1, 3);
    pupil.start_exercise("Léo");
    pupil.answer_words("trente");
    session.type("tro");  // without putting the blame away first
    EXPECT_EQ(pupil.slate(), "trois");

    set_parameter(parameter::COMMENTS, CHOICE_YES);
    // End lights the validate key and Enter presses it. The comments were turned on after the
    // first blame, so this second one is the first to carry a remark.
    press({Key::end, Key::enter});
    EXPECT_SHOWS("Votre réponse est fausse dès le premier mot : 'trois'");
    pupil.type_words("trente mille trente");
    EXPECT_EQ(pupil.slate(), "trente mille trente");
    press({Key::end, Key::enter});
    EXPECT_FALSE(shows("Votre nombre s'écrit")) << "right at the third try";
}

TEST_F(Tolba, EnterOrSpacePutsTheBlameAwayAndWritesNothing) {
    pupil.choose_digits_to_words();
    ask_30030(1, 3);
    pupil.start_exercise("Léo");
    // The two rounds use two of the three tries, so a next try stands each time and a stray word
    // could be seen on the slate.
    for (const char* go_on : {"\r", " "}) {
        pupil.answer_words("trente");
        session.type(go_on);
        EXPECT_EQ(pupil.slate(), "") << "after " << (go_on[0] == ' ' ? "Space" : "Enter");
    }
}

TEST_F(Tolba, DigitsTypedAtOnceAfterTheBlameAreTheNextTry) {
    ask_30030(2, 2);
    pupil.start_exercise("Zoé");
    // Tried with and without comments, as the blame on the screen differs. Each question loses one
    // of its two tries, hence 10 out of 20.
    for (const int comments : {CHOICE_NO, CHOICE_YES}) {
        set_parameter(parameter::COMMENTS, comments);
        pupil.answer_digits(3);
        pupil.answer_digits(30030);
        EXPECT_GT(count_pixels(KEYPAD_DISPLAY, Colour::blue), 0) << screen_text();
        enter();
    }
    EXPECT_SHOWS("Votre note :10 sur 20");
}

TEST_F(Tolba, ABurstTypedAtTheBlameIsTheNextTryWhole) {
    ask_30030(1, 2);
    pupil.start_exercise("Zoé");
    pupil.answer_digits(3);
    // As fast as a child types: the first key puts the blame away, the others follow it.
    for (const char digit : std::string("30030\r")) session.send({.key = key_word(digit)});
    // The whole burst must be worked through before the Enter below, which is meant for the
    // praise.
    session.wait(2s);
    enter();
    EXPECT_SHOWS("Votre note :10 sur 20");
}

// After a blame, the click that puts it away also writes its word. A second quick click on the
// same key is therefore a real word and not the tail of a double click, unlike after the praise.
TEST_F(Tolba, AKeyClickedToPutTheBlameAwayIsTheNextTrysFirst) {
    pupil.choose_digits_to_words();
    ask_30030(1, 3);
    pupil.start_exercise("Léo");
    pupil.answer_words("trente");
    pupil.click_words("trente");
    EXPECT_EQ(pupil.slate(), "trente");

    // The click after it is the try's second, however quick.
    pupil.answer_words("trente");
    pupil.click_words("trente");
    pupil.click_words("trente");
    EXPECT_EQ(pupil.slate(), "trente trente");
    session.wait(1s);
    pupil.click_words("mille");
    EXPECT_EQ(pupil.slate(), "trente trente mille") << "a click of its own";
}

// Whatever puts the blame away and adds nothing, the next try starts with its first key lit.
TEST_F(Tolba, ATryStartedByAKeyOrClickThatAddsNothingLightsItsFirstKey) {
    for (const bool in_words : {false, true}) {
        if (in_words) pupil.choose_digits_to_words();
        const PixelRect home = in_words ? keyboard_key_rect(0) : keypad_key_rect(0, 0);
        const Colour lit = in_words ? Colour::light_blue : Colour::light_green;
        const PixelRect away = in_words ? NOTEBOOK_MESSAGE : BOARD_TEXT;
        ask_30030(1, 3);
        pupil.start_exercise("Léo");
        // The click falls outside the keys and Backspace has nothing to erase, so neither adds
        // anything to the new try.
        for (const bool click : {true, false}) {
            if (in_words) {
                pupil.answer_words("trente");
            } else {
                pupil.answer_digits(3);
            }
            if (click) {
                session.click(away.centre());
            } else {
                session.press(Key::backspace);
            }
            EXPECT_GT(count_pixels(home, lit), 0) << in_words << click;
        }
        // Leaves the lesson with its third try unused, so that the next pass can pick the other
        // exercise type.
        session.press(Key::escape);
        enter();
        session.press(Key::escape);
    }
}

// The pointer stays on the bar with its menu open for the whole lesson. The digits must still
// reach the answer, and both the praise and the mark must still be there after 2 s without a key.
TEST_F(Tolba, APointerAtRestOnTheMenuBarTakesNoDigitAndEndsNoWait) {
    ask_30030(1, 2);
    pupil.start_exercise("Zoé");
    session.move_mouse(*find_text("Exercices"));
    ASSERT_SHOWS("Fin d'un exercice");
    pupil.answer_digits(3);
    pupil.answer_digits(30030);
    for (const char* waiting : {"Vous avez tapé", "Votre note :"}) {
        session.wait(2s);
        EXPECT_SHOWS(waiting);
        enter();
    }
    EXPECT_EQ(best_result().wrong_answers, 1);
}

TEST_F(Tolba, KeysTypedQuicklyAfterThePraiseOrATimeoutAnswerTheNextQuestion) {
    ask_30030(4, 1);
    set_parameter(DELAY_SECONDS, 5);
    pupil.start_exercise("Zoé");
    pupil.answer_digits(30030);
    go_on_and_answer_at_once("30030");
    EXPECT_GT(count_pixels(KEYPAD_DISPLAY, Colour::blue), 0) << screen_text();
    enter();
    EXPECT_TRUE(session.wait_for("Il fallait taper :30 030", 8s));
    // Keys that come right after a timeout are dropped as the end of the late answer, so the burst
    // waits until that moment is over.
    session.wait(1s);
    go_on_and_answer_at_once("30030");
    enter();
    // Three of four single-try questions are right and the third ran out of time: 20 × 3 / 4 = 15.
    EXPECT_SHOWS("Votre note :15 sur 20");
    enter();
    EXPECT_EQ(best_result().right_answers, 3);
}

TEST_F(Tolba, EnterTwiceAfterThePraiseOrTheBlameCostsNoTryInDigits) {
    answer_with_enter_twice([&](bool right) { pupil.answer_digits(right ? 30030 : 3); });
}

TEST_F(Tolba, EnterTwiceAfterThePraiseOrTheBlameCostsNoTryInWords) {
    pupil.choose_digits_to_words();
    answer_with_enter_twice(
        [&](bool right) { pupil.answer_words(right ? "trente mille trente" : "trente"); });
}

// Nothing is written by the click that puts the praise away, nor by the second one close behind
// it. After a pause of 1 s the same key writes its word again.
TEST_F(Tolba, ADoubleClickThatPutsThePraiseAwayWritesNoWord) {
    pupil.choose_digits_to_words();
    ask_30030(2, 1);
    pupil.start_exercise("Léo");
    pupil.answer_words("trente mille trente");
    pupil.click_key(0);
    pupil.click_key(0);
    EXPECT_EQ(pupil.slate(), "");
    session.wait(1s);
    pupil.click_key(0);
    EXPECT_EQ(pupil.slate(), "un") << "a click of its own";
}

// Many children double-click by habit: the second click must not put away what the first brought,
// and a typed key between two clicks ends any double click.
TEST_F(Tolba, ADoubleClickOnTheValidateKeyLeavesTheBlameAndThePraiseToBeRead) {
    // The middle of the keypad's validate key.
    const Point validate = keypad_key_rect(2, 3).centre();
    const auto double_click = [&] {
        session.click(validate);
        session.click(validate);
        session.wait(1s);
    };
    ask_30030(1, 3);
    pupil.start_exercise("Zoé");
    session.type("3");
    // The first click validates the 3 and brings the blame. Had the second put it away, the
    // invitation to write another number would be on the screen.
    double_click();
    EXPECT_SHOWS("trois.") << "the blame stands";
    EXPECT_FALSE(shows("Ecrivez un autre nombre."));

    // OK, 84 and OK within 0.3 s.
    const auto quick_click = [&] {
        // The button goes down and up, 50 ms each, so a click lasts 100 ms; two of them and the
        // pause after the digits make the 0.3 s.
        for (const int buttons : {LEFT_BUTTON, 0}) {
            session.send(
                {.kind = host::Input::Kind::mouse, .position = validate, .buttons = buttons});
            session.wait(50ms);
        }
    };
    quick_click();
    for (const char digit : {'8', '4'}) session.send({.key = key_word(digit)});
    session.wait(100ms);
    quick_click();
    session.wait(1s);
    EXPECT_SHOWS("quatre-vingt-quatre.") << "validated at once";
    enter();

    session.type("30030");
    double_click();
    EXPECT_GT(count_pixels(KEYPAD_DISPLAY, Colour::blue), 0) << "the praise stands";
    enter();
    EXPECT_SHOWS("Votre note :");
    enter();
    // The errors are 3 and 84; none of the extra clicks counted as a try.
    EXPECT_EQ(best_result().wrong_answers, 2);
}

TEST_F(Tolba, ADoubleClickOnOkLeavesTheBlameAndThePraiseToBeReadInWords) {
    pupil.choose_digits_to_words();
    ask_30030(2, 3);
    pupil.start_exercise("Léo");
    const auto double_click = [&] {
        pupil.click_key(KEYBOARD_VALIDATE);
        pupil.click_key(KEYBOARD_VALIDATE);
        session.wait(1s);
    };
    pupil.type_words("trente");
    double_click();
    EXPECT_EQ(pupil.slate(), "trente") << "the blame stands";

    // This click comes after the pause inside double_click, so it stands by itself and puts the
    // blame away.
    pupil.click_key(KEYBOARD_VALIDATE);
    EXPECT_EQ(pupil.slate(), "");
    pupil.type_words("trente mille trente");
    pupil.click_key(KEYBOARD_VALIDATE);
    enter();  // puts the praise away, and would validate what waited
    EXPECT_EQ(pupil.slate(), "") << "the next question";

    pupil.type_words("trente mille trente");
    double_click();
    EXPECT_EQ(pupil.slate(), "trente mille trente") << "the praise stands";
    enter();
    EXPECT_SHOWS("Votre note :");
    enter();
    EXPECT_EQ(best_result().wrong_answers, 1);
    // The first question took two tries, so only the second counts as right.
    EXPECT_EQ(best_result().right_answers, 1);
}

TEST_F(Tolba, TheMarkCountsEveryTryAllowed) {
    ask(66, 999, 1);
    pupil.start_exercise("Zoé");
    // Of 65 934 tries; counted in 16 bits they would be 398, and the list would show 19,8.
    for (int answer = 0; answer < 3 + 66; ++answer) {
        pupil.answer_digits(answer < 3 ? 0 : pupil.number_on_board());
        enter();
    }
    EXPECT_SHOWS("Votre note :19 sur 20") << "three errors are not nothing";
    enter();
    EXPECT_SHOWS("19,9");
}

// As a desk file may hold it, though the editor never gives it.
TEST_F(Tolba, AnInsistanceOfZeroGivesOneTry) {
    ask(4, 0, 1);
    pupil.start_exercise("Zoé");
    // Picks a wrong answer whatever number was drawn.
    pupil.answer_digits(pupil.number_on_board() == 0 ? 1 : 0);
    EXPECT_SHOWS("Votre nombre se lit :") << "at once";
    press({Key::enter, Key::enter});
    for (int question = 1; question < 4; ++question) {
        pupil.answer_digits(pupil.number_on_board());
        enter();
    }
    EXPECT_SHOWS("Votre note :15 sur 20");
}

TEST_F(Tolba, SpeedOrdersEqualMarksAndLiftsNone) {
    ask(19, 1, 1);
    desk().results.stored.push_back({.name = "Zoé", .place = 1, .category = 1, .mark = 19.03F});
    pupil.start_exercise("Léo");
    pupil.answer_digits(0);
    enter();
    for (int question = 1; question < 19; ++question) {
        pupil.answer_digits(pupil.number_on_board());
        enter();
    }
    EXPECT_SHOWS("Votre note :18 sur 20");
    enter();
    EXPECT_SHOWS("18,9");
    EXPECT_EQ(desk().results.stored.at(1).name, "Léo");
}

TEST_F(Tolba, AMenuLeavesTheAnswerAloneAndItsEndCommandAbandons) {
    ask_30030(2, 1);
    pupil.start_exercise("Zoé");
    // The first three digits stay while the menu is opened and closed, and the 30 typed next
    // completes 30030.
    session.type("300");
    press({Key::f10, Key::escape});
    pupil.answer_digits(30);
    enter();
    session.press_ctrl('F');
    EXPECT_SHOWS("Travail inachevé !");
    enter();
    // The question already solved stays counted, though a lesson broken off gets a mark of 0.
    EXPECT_EQ(best_result().right_answers, 1);
    EXPECT_EQ(best_result().duration_text, "arrêt");
    EXPECT_EQ(best_result().mark, 0);
}

// One keystroke does two things here: it puts the blame away and its command still runs, though
// two tries are left.
TEST_F(Tolba, AShortcutThatPutsTheBlameAwayRunsItsCommand) {
    ask_30030(1, 3);
    pupil.start_exercise("Zoé");
    pupil.answer_digits(3);
    session.press_ctrl('F');
    EXPECT_SHOWS("Travail inachevé !");
    enter();
    EXPECT_EQ(best_result().duration_text, "arrêt");
}

TEST_F(Tolba, TheResultsChartCanBeOpenedInTheMiddleOfAnAnswer) {
    // The chart needs a result to show, and category 2 is the one for words, the type chosen
    // below.
    desk().results.stored.push_back({.name = "Zoé", .place = 1, .category = 2, .mark = 12});
    set_parameter(parameter::STATUS_LINE, CHOICE_YES);
    pupil.choose_digits_to_words();
    pupil.start_exercise("Léo");
    pupil.type_words("vingt-deux");
    const auto slate = screen_pixels(ANSWER_AREA);
    session.press_ctrl('R');
    enter();
    EXPECT_SHOWS("Niveaux :");
    // Backspace takes "deux" off "vingt-deux", and "de" brings it back, so the slate must match
    // its earlier picture to the pixel.
    press({Key::escape, Key::backspace});
    session.type("de");
    EXPECT_SHOWS("Ecrivez le nombre puis validez.");
    EXPECT_TRUE(screen_pixels(ANSWER_AREA) == slate) << screen_text();
}

TEST_F(Tolba, ShowingResultsThatAreNotThereKeepsNoKeyFromTheNext) {
    // A command left waiting for a key would swallow the next Ctrl+Q, so the question about
    // leaving proves that nothing waits.
    const auto expect_quit_offered = [&](const char* after) {
        session.press_ctrl('Q');
        EXPECT_SHOWS("Confirmez-vous votre sortie du programme (O/N) ?") << after;
        session.press(Key::escape);
    };
    session.press_ctrl('G');  // while the results menu is off
    expect_quit_offered("Ctrl+G");
    session.press_ctrl('R');
    expect_quit_offered("Ctrl+R");

    session.type("4");  // a translation, which leaves the results menu on
    session.move_mouse(*find_text("Résultats"));
    session.wait(1s);
    session.click(*find_text("Bureau/écran"));
    expect_quit_offered("the menu");
}

TEST_F(Tolba, ClosingTheWindowInALessonAsksFirstAndGoesBackToTheTryOnAnnuler) {
    const Text question = "Voulez-vous sauvegarder DEFAUT (O/N) ? OUI";
    ask_30030(1, 3);
    pupil.start_exercise("Zoé");
    pupil.answer_digits(0);
    enter();
    // Half of the second try: the window is then closed twice and the closing cancelled twice, by
    // mouse and by Escape. The "30" typed later completes 30030 only if these digits were kept.
    session.type("300");
    session.close_window();
    ASSERT_TRUE(session.wait_for(question)) << screen_text();
    session.click(*find_text("ANNULER"));
    EXPECT_FALSE(shows(question));
    session.close_window();
    ASSERT_TRUE(session.wait_for(question)) << screen_text();
    session.press(Key::escape);
    EXPECT_FALSE(shows(question));
    EXPECT_TRUE(desk().results.stored.empty()) << "nothing recorded";
    session.type("30\r");
    EXPECT_SHOWS("Vous avez tapé : 30 030") << "the typed answer came back";
    enter();
    session.wait(5s);
    enter();
    EXPECT_SHOWS("Zoé");
    // Only the 0 given at the start counts: cancelling costs no try and does not mark the lesson
    // as broken off.
    EXPECT_EQ(best_result().wrong_answers, 1);
    EXPECT_NE(best_result().duration_text, "arrêt");
    session.press(Key::escape);

    pupil.start_exercise("Léo");
    session.type("3");
    session.close_window();
    ASSERT_TRUE(session.wait_for(question)) << screen_text();
    enter();  // OUI: the lesson ends as it is, and the desk is saved
    session.wait(2s);
    EXPECT_TRUE(session.ended());
    // Zoé's finished lesson and Léo's, cut short by closing the window.
    EXPECT_EQ(desk().results.stored.size(), 2);
    EXPECT_TRUE(exists(program_folder() / "DEFAUT.RZE"));
}

TEST_F(Tolba, CancellingTheSaveQuestionKeepsTheDeskAndGoesBack) {
    pupil.choose_digits_to_words();  // which the desk keeps
    ASSERT_TRUE(desk().modified);
    session.press_ctrl('Q');
    ASSERT_SHOWS("Voulez-vous sauvegarder DEFAUT (O/N) ? OUI");
    session.click(*find_text("ANNULER"));
    // Cancelling must stop the whole way out, and not just skip the save and go on to this next
    // question.
    EXPECT_FALSE(shows("Confirmez-vous votre sortie du programme (O/N) ?"));
    EXPECT_TRUE(desk().modified);
    session.type("un");
    EXPECT_EQ(pupil.slate(), "un") << "back on the main screen";
}

// As characters, Backspace is Ctrl+H (8) and Tab is Ctrl+I (9), so the keys must be told apart by
// more than their codes. A stored result gives the shortcuts something to print.
TEST_F(Tolba, OnTheMainScreenBackspaceAndTabPrintNothingButCtrlHAndCtrlIPrint) {
    desk().results.stored.push_back({.name = "Zoé", .place = 1, .category = 1, .mark = 12});
    update_results_menu();
    press({Key::backspace, Key::escape, Key::tab, Key::escape});
    EXPECT_EQ(world().printed, "");
    for (const char letter : {'H', 'I'}) {
        world().printed.clear();
        session.press_ctrl(letter);
        EXPECT_NE(world().printed.find("Zoé"), std::string::npos) << letter;
    }
}

TEST_F(Tolba, OpeningADeskBringsBackItsExerciseType) {
    const PixelRect work_area{0, 50, SCREEN_RECT.right, 450};
    const auto board = screen_pixels(work_area);
    pupil.choose_digits_to_words();
    // With nothing left to save, Ctrl+O has no reason to ask about the changes first.
    desk().modified = false;
    session.press_ctrl('O');
    enter();
    session.wait(2s);
    EXPECT_TRUE(screen_pixels(work_area) == board) << screen_text();
    press({Key::f10, Key::right});
    EXPECT_SHOWS("►Lettres en chiffres");
}

// Enter ticks or unticks a level. Both types start with their first two levels ticked; here those
// of words are cleared and those of digits must stay. With no level left, no exercise can start.
TEST_F(Tolba, LevelsAreTickedForEachTypeAndOneIsNeeded) {
    pupil.choose_digits_to_words();
    EXPECT_TRUE(desk().modified);
    session.press(Key::f10);
    press({Key::right, Key::right, Key::enter, Key::down, Key::enter, Key::escape});
    EXPECT_EQ(choices().level_flags_2, LevelFlags{});
    EXPECT_EQ(choices().level_flags_1, (LevelFlags{true, true}));

    session.press_ctrl('E');
    EXPECT_SHOWS("Choisissez au moins un niveau");
    enter();
    EXPECT_FALSE(shows("Tapez votre nom"));
}

// "De 1O OOO à 99 999": digits in threes from the right, with capital Os for zeros, as the
// font's own zero is slashed.
std::string level_range(int digits) {
    const auto grouped = [](std::int64_t number) {
        std::string text = std::to_string(number);
        // Going from right to left, a space never shifts the places still to come: "10000" has 5
        // characters, so one goes in at 2 and the next place, -1, ends the loop. The signed type
        // is what lets it fall below zero.
        for (auto at = static_cast<std::ptrdiff_t>(text.size()) - 3; at > 0; at -= 3) {
            text.insert(text.begin() + at, ' ');
        }
        std::ranges::replace(text, '0', 'O');
        return text;
    };
    std::int64_t lowest = 1;
    // For 5 digits this gives 10 000, and ten times that less one is 99 999. Ten digits go past 32
    // bits, hence the 64-bit type.
    for (int digit = 1; digit < digits; ++digit) lowest *= 10;
    return "De " + grouped(lowest) + " à " + grouped(lowest * 10 - 1);
}

TEST_F(Tolba, TheLevelMenuGroupsTheDigitsOfEachRangeByThrees) {
    press({Key::f10, Key::right, Key::right});
    for (int digits = 1; digits <= 10; ++digits) EXPECT_SHOWS(level_range(digits)) << digits;
    // Checks the helper itself against a range written by hand.
    EXPECT_EQ(level_range(4), "De 1 OOO à 9 999");
}

TEST_F(Tolba, TheKeypadWorksByArrowsMouseAndTypingAndLeavesNoKeyLit) {
    // Only the keys, without the display above them, which changes with the digits.
    const PixelRect keys{KEYPAD_AREA.left, keypad_key_rect(0, 0).top, KEYPAD_AREA.right,
                         KEYPAD_AREA.bottom};
    const auto unlit = screen_pixels(keys);
    press({Key::end, Key::enter});  // nothing to validate: back to the 7
    press({Key::enter});            // which nobody chose, so Enter does not type it
    press({Key::home, Key::enter, Key::up, Key::enter, Key::left, Key::down, Key::enter});
    press({Key::space});
    session.click(keypad_key_rect(1, 1).centre());
    session.type("1234569");
    press({Key::backspace, Key::up, Key::enter});
    session.click(keypad_key_rect(2, 3).centre());
    EXPECT_SHOWS("Vous avez tapé : 71 051 234");
    EXPECT_SHOWS("soixante et onze millions cinquante et un mille deux cent trente-quatre.");
    EXPECT_TRUE(screen_pixels(keys) == unlit);

    session.type("4");
    // Escape drops a number that was begun: nothing is translated, and the typed key does not stay
    // lit.
    session.press(Key::escape);
    EXPECT_EQ(stroked_text(BOARD_TEXT), "");
    EXPECT_TRUE(screen_pixels(keys) == unlit);
}

TEST_F(Tolba, ErasingAWordBringsThePluralBackAndLeavesNoTrace) {
    pupil.choose_digits_to_words();
    const auto unlit = screen_pixels(KEYBOARD_AREA);
    pupil.click_words("deux cent");
    // At this point the slate reads "deux cents". The "vingt" that follows takes the s away, and
    // erasing must give back this very picture.
    const auto slate = screen_pixels(ANSWER_AREA);
    pupil.click_words("vingt-huit");
    EXPECT_EQ(pupil.slate(), "deux cent vingt-huit");
    session.press(Key::backspace);
    EXPECT_EQ(pupil.slate(), "deux cent vingt-");
    // One erasure removes "vingt" together with the hyphen after it.
    pupil.click_key(KEYBOARD_ERASE);
    EXPECT_EQ(pupil.slate(), "deux cents");
    EXPECT_TRUE(screen_pixels(ANSWER_AREA) == slate);

    press({Key::home, Key::up, Key::enter, Key::end, Key::enter});
    EXPECT_EQ(pupil.slate(), "deux cents millions");
    EXPECT_SHOWS("200 000 000");
    EXPECT_TRUE(screen_pixels(KEYBOARD_AREA) == unlit);
}

TEST_F(Tolba, AFreeTranslationReadsOnlyAFrenchWriting) {
    pupil.choose_digits_to_words();
    // A number with "un mille" is still understood: the remark comes first, then the value, 1 000
    // 000 + 1 000.
    pupil.answer_words("un million un mille");
    EXPECT_SHOWS("On dit 'mille' et non 'un mille' !");
    enter();
    EXPECT_SHOWS("1 001 000");

    pupil.answer_words("deux mille vingt cents");
    EXPECT_SHOWS("Traduction impossible !");
    // Reading word by word would give 2 000 + 20 × 100 = 4 000, and such a sum must not be
    // offered.
    EXPECT_FALSE(shows("4 000"));
}

TEST_F(Tolba, AShortcutEndsAFreeTranslationAndRunsItsCommand) {
    for (const bool in_words : {false, true}) {
        if (in_words) pupil.choose_digits_to_words();
        session.type(in_words ? "un" : "5");
        session.press_ctrl('E');
        EXPECT_SHOWS("Tapez votre nom :");
        session.press(Key::escape);
        EXPECT_FALSE(shows("Tapez votre nom :"));
    }
}

TEST_F(Tolba, AFreeTranslationGivesItsRemarksAndMakesWayForTheMenus) {
    pupil.choose_digits_to_words();
    pupil.answer_words("un mille");
    EXPECT_SHOWS("On dit 'mille' et non 'un mille' !");
    enter();
    EXPECT_SHOWS("1 000");

    // With a word begun, resting the pointer on the bar is enough to open its menu. A free
    // translation is no lesson, so no result is stored.
    pupil.type_words("un");
    session.move_mouse(*find_text("Menu"));
    session.wait(1s);
    EXPECT_SHOWS("Chiffres en lettres");
    EXPECT_TRUE(desk().results.stored.empty());
}

}  // namespace
}  // namespace brindolet::tolba
