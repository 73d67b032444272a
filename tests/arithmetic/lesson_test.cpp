// Whole lessons, played on the screen.
#include "arithmetic/keypad/answer_display.h"
#include "arithmetic/pupil.h"
#include "arithmetic/questions.h"
#include "desk/desk.h"

namespace brindolet::vask {
namespace {

using namespace std::chrono_literals;
using parameter::INSISTENCE;
using parameter::QUESTION_COUNT;
using Settings = std::initializer_list<std::pair<ParameterId, int>>;

class Lesson : public testing::Test {
protected:
    void SetUp() override { test::install_first_desks(); }
};

void set(Settings settings) {
    for (const auto& [id, value] : settings) set_parameter(id, value);
}

void ask_only_seven_times_eight() {
    choices() = only(Operation::multiplication, QuestionKind::result, terms({7}), terms({8}));
}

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
    while (x < band.right &&
           test::count_pixels({x, band.top, x, 455}, Colour::cyan) == 456 - band.top)
        ++x;
    return x;
}

const ResultRecord& only_result() {
    EXPECT_EQ(desk().results.stored.size(), 1);
    return desk().results.stored.at(0);
}

class LessonBy : public Lesson, public testing::WithParamInterface<Hands> {};
INSTANTIATE_TEST_SUITE_P(KeyboardAndMouse, LessonBy,
                         testing::Values(Hands::keyboard, Hands::mouse));

TEST_P(LessonBy, FullMarksOnEveryKindOfQuestionLeaveACleanScreen) {
    Pupil pupil(GetParam());
    constexpr PixelRect WORK_AREA{0, 48, 639, 479};
    const auto main_screen = test::screen_pixels(WORK_AREA);
    set({{QUESTION_COUNT, 24}, {POSITIVE_ANSWERS, CHOICE_NO}});
    choices().operation_choices = {true, true, true, true, false, true};
    for (OperationLevel& level : choices().level_tables) level.kinds.fill(true);
    ExpressionOptions& options = choices().expression_options;
    options.operators = options.depths = options.kinds = {true, true, true};

    pupil.start_exercise("zoé");
    for (int i = 0; i < 24; ++i) pupil.answer_right();
    EXPECT_SHOWS("Votre note :20 sur 20");
    pupil.go_on();
    EXPECT_EQ(only_result().name, "Zoé");
    EXPECT_EQ(only_result().right_answers, 24);
    EXPECT_EQ(only_result().fuse_level, 5);

    pupil.press(Key::escape);
    ASSERT_SHOWS("Tapez votre nom :");
    pupil.press(Key::escape);
    EXPECT_TRUE(test::screen_pixels(WORK_AREA) == main_screen);
}

TEST_F(Lesson, AMissedQuestionIsCorrectedAskedAgainReviewedAndPrinted) {
    Pupil pupil;
    set({{QUESTION_COUNT, 4}, {INSISTENCE, 2}, {REPEAT_INTERVAL, 2}});
    pupil.start_exercise("Léo");
    const Text missed = pupil.answer_wrong();
    const Text corrected = missed.first(4) + solve(missed);
    EXPECT_SHOWS("Essayez une autre fois :");
    pupil.answer("0");
    pupil.wait(5s);
    EXPECT_SHOWS("Il fallait taper :");
    EXPECT_EQ(question_line(), corrected);
    pupil.go_on();
    pupil.answer_right();
    EXPECT_EQ(pupil.answer_right(), missed);
    const Text last = pupil.answer_wrong();
    pupil.answer_right();

    const Text last_corrected = last.first(4) + solve(last);
    EXPECT_SHOWS(corrected + last_corrected);
    test::world().printer_accepts_jobs = false;
    pupil.press(Key::enter);
    EXPECT_SHOWS("L'imprimante ne fonctionne pas !");
    pupil.go_on();
    test::world().printer_accepts_jobs = true;
    test::world().printed.clear();
    pupil.press(Key::enter);
    EXPECT_TRUE(test::world().printed.ends_with("\r\n" + corrected.bytes() + " (2), " +
                                                last_corrected.bytes() + " (1), \r\n"))
        << test::world().printed;

    pupil.press(Key::escape);
    EXPECT_SHOWS("12 sur 20");
    pupil.go_on();
    EXPECT_EQ(only_result().right_answers, 2);
    EXPECT_EQ(only_result().wrong_answers, 3);
}

TEST_F(Lesson, LearningModeExplainsAndComesBackToWhatWasMissed) {
    Pupil pupil;
    set({{QUESTION_COUNT, 2},
         {INSISTENCE, 1},
         {LEARNING_MODE, CHOICE_YES},
         {parameter::COMMENTS, CHOICE_YES}});
    pupil.start_exercise("Léo");
    const Text missed = question_line();
    pupil.answer("0");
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
    pupil.wait(6s);
    EXPECT_SHOWS("Tapez le résultat");
    EXPECT_GT(fuse_start(), 510);
    ASSERT_TRUE(pupil.wait_for("Réfléchissez plus vite !", 2s));
    EXPECT_EQ(question_line(), "7*8=56");
    pupil.go_on();
    EXPECT_TRUE(test::screen_pixels({480, 380, 639, 479}) == fresh_fuse);

    pupil.type("56");
    ASSERT_TRUE(pupil.wait_for("Validez votre réponse !", 9s));
    pupil.go_on();
    pupil.type("5");
    pupil.press(Key::f10);
    ASSERT_TRUE(pupil.wait_for("Travaillez plus vite !", 9s));
    EXPECT_FALSE(test::shows("Fin d'un exercice"));
    EXPECT_EQ(desk().results.working.wrong_answers, 9);
}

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

TEST_F(Lesson, RightAnswersShortenTheRopeDownToAStub) {
    Pupil pupil;
    set({{FUSE_SPEED, 0}, {FUSE_LENGTH, 2}, {EVOLUTION, 0}, {WAIT_WHEN_RIGHT, CHOICE_NO}});
    ask_only_seven_times_eight();
    pupil.start_exercise("Léo");
    pupil.wait(60s);
    for (const int start : {495, 519, 546}) {
        EXPECT_EQ(test::count_pixels({0, 400, start - 1, 450}, Colour::black), 0) << start;
        EXPECT_GT(test::count_pixels({start, 400, start, 450}, Colour::black), 0) << start;
        pupil.answer("56");
        pupil.wait(1s);
    }
}

TEST_F(Lesson, GivingUpLeavesAnUnmarkedResultAndEndsTheSeries) {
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
            EXPECT_EQ(only_result().duration_text, "arrêt");
            pupil.press(Key::escape);
            EXPECT_FALSE(test::shows("Tapez votre nom :"));
        });
    }
}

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
        press({down, down, space, page_up, right});
    }
    press({up, right, space, right, space});  // the first term in tenths instead of units
    press({down, space, right, space});       // a missing term instead of the result
    press({enter});

    pupil.start_exercise("Léo");
    for (int i = 0; i < 3; ++i) {
        const Text line = question_line();
        ASSERT_TRUE(line == "|||*29=84,1" || line == "2,9*||=84,1") << line;
        pupil.answer("1");
        EXPECT_SHOWS("40+18+18+8,1=84,1");
        pupil.go_on();
    }
}

TEST_F(Lesson, LevelsThatAllowNoQuestionAreReported) {
    Pupil pupil;
    choices() = only(Operation::division, QuestionKind::result, terms({6}), terms({0}));
    pupil.start_exercise("Léo");
    EXPECT_SHOWS("Choisissez d'autres facteurs dans 'NIVEAUX' !");
    pupil.go_on();
    EXPECT_TRUE(desk().results.stored.empty());
}

TEST_F(Lesson, TheResultAndTheTickedOperationsOutliveTheProgram) {
    test::in_own_process([] {
        Pupil pupil;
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
    EXPECT_TRUE(menus()[1].items[2].checked);
}

TEST_F(Lesson, UntickingTheLastOperationBringsMultiplicationBack) {
    Pupil pupil;
    choices() = only(Operation::addition);
    make_trainer().set_menu_check_marks();
    for (const Key key : {Key::f10, Key::right, Key::home, Key::enter}) pupil.press(key);
    EXPECT_EQ(choices().operation_choices, only(Operation::multiplication).operation_choices);
    EXPECT_TRUE(menus()[1].items[2].checked);
    EXPECT_TRUE(desk().modified);
}

TEST_F(Lesson, TheKeypadCanBeWalkedWithTheArrows) {
    Pupil pupil;
    ask_only_seven_times_eight();
    pupil.start_exercise("Léo");
    EXPECT_EQ(lit_keys(), "7");
    for (const Key key : {Key::down, Key::right, Key::enter, Key::enter}) pupil.press(key);
    EXPECT_EQ(lit_keys(), "5");
    EXPECT_EQ(question_line(), "7*8=55");
    for (const Key key : {Key::backspace, Key::right, Key::enter, Key::home, Key::left, Key::up}) {
        pupil.press(key);
    }
    EXPECT_EQ(lit_keys(), "\r");
    pupil.press(Key::enter);
    EXPECT_EQ(desk().results.working.right_answers, 1);
    EXPECT_EQ(lit_keys(), "");
}

TEST(AnswerDisplay, AQuestionTooLongForTheCalculatorDoesNotLookLikeAShorterOne) {
    test::start_toolkit();
    const auto calculator = [](QuestionKind kind, const std::string& text) {
        draw_answer_line(question_from(kind, text), "", Cursor::none);
        return test::screen_pixels(LAYOUT.keypad_line);
    };
    using enum QuestionKind;
    EXPECT_FALSE(calculator(comparison, "78-(99-(65-87-78))[>]-132") ==
                 calculator(comparison, "78-(99-(65-87-78))[<]-13"));
    EXPECT_FALSE(calculator(result, "12+34+56*78*90=[393166]") ==
                 calculator(result, "+34+56*78*90=[393154]"));
}

TEST_F(Lesson, TheCalculatorWorksOutFreeExpressions) {
    Pupil pupil;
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
    };
    for (const auto& [typed, shown, message] : cases) {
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
    pupil.click(key_rect(DEL_TOKEN).centre());
    EXPECT_EQ(question_line(), "");
}

}  // namespace
}  // namespace brindolet::vask
