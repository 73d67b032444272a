// Whatever is written in the script face must stay whole and inside its area.

#include <map>
#include <set>

#include "desk/desk.h"
#include "frame/mark.h"
#include "frame/trainer.h"
#include "numberwords/entry/word_display.h"
#include "numberwords/french.h"
#include "numberwords/screen_layout.h"
#include "numberwords/screens/exercise_screen.h"
#include "numberwords/trainer.h"
#include "numberwords/words/spelling.h"
#include "support/session.h"
#include "toolkit/port.h"

namespace brindolet::tolba {
namespace {

using namespace test;

// In French each of the three lower classes reads "quatre cent quatre-vingt-quatorze", which makes
// a long text out of ten digits.
constexpr std::int64_t WIDE_NUMBER = 4'494'494'494;
// Marks the pixels that no drawing may touch. The check counts this colour, so it works only as
// long as the screens do not draw with it themselves.
constexpr Colour OUTSIDE = Colour::magenta;

class Fit : public testing::Test {
protected:
    // Sets up the toolkit, the style and the desk without running the trainer, so that the tests
    // can call the drawing functions directly.
    Fit() {
        start_toolkit();
        program_hooks().style = make_trainer().style;
        init_desk(make_trainer().desk_format);
    }

    // The `count` classes of three digits whose words are the widest.
    static std::vector<std::int64_t> widest_classes(int count) {
        // Sorted from the widest down; a multimap, because classes of equal width must all be
        // kept. There are 999 entries, so `count` must not exceed that or the loop below runs off
        // the end.
        std::multimap<int, int, std::greater<>> by_width;
        for (int n = 1; n < 1000; ++n) by_width.emplace(gfx::text_width(french(n)), n);
        std::vector<std::int64_t> classes;
        for (auto it = by_width.begin(); std::ssize(classes) < count; ++it) {
            classes.push_back(it->second);
        }
        return classes;
    }

    // Gathers the different texts that `pick` gives over 1000 calls with 0 to 999. The set drops
    // repeats, so each text is checked once.
    template <typename Pick>
    static std::set<std::string> all_texts(Pick pick) {
        std::set<std::string> texts;
        for (int i = 0; i < 1000; ++i) texts.insert(pick(i).to_utf8());
        return texts;
    }

    // Runs `write` on empty work areas, and checks that it leaves the rest of the screen alone.
    static void write_inside(const ExerciseScreen& screen, const std::function<void()>& write) {
        // The order matters: the whole screen is marked, the work areas are cleared of the mark,
        // and only then is the rest counted. A stroke that strays covers marked pixels and lowers
        // the count.
        fill_rect_solid(SCREEN_RECT, OUTSIDE);
        screen.clear_work_areas();
        const int outside = count_pixels(SCREEN_RECT, OUTSIDE);
        write();
        EXPECT_EQ(count_pixels(SCREEN_RECT, OUTSIDE), outside) << stroked_text();
    }

    // The notepad's lines `first` to `last`.
    static Text notepad_lines(int first, int last) {
        return stroked_text({NOTEPAD_TEXT.left, NOTEPAD_TEXT.top + 24 * first, NOTEPAD_TEXT.right,
                             NOTEPAD_TEXT.top + 24 * last + 23});
    }
};

TEST_F(Fit, TheWidestNumbersAreWrittenWholeAndFitOnTheSlate) {
    const std::vector<std::int64_t> classes = widest_classes(150);
    Random random;
    for (int i = 0; i < 150; ++i) {
        std::int64_t number = 1 + random.below(9);
        // The choice widens with i: the first number takes the widest class three times, the last
        // draws from all 150. One digit and three classes make ten digits.
        for (int k = 0; k < 3; ++k) number = number * 1000 + classes[random.below(i % 150 + 1)];
        ASSERT_TRUE(fits_on_slate(digits_to_words(number))) << number;
        for (const PixelRect area : {BOARD_TEXT, SOLUTION_TEXT}) {
            fill_rect_solid(area, Colour::black);
            draw_number_words(number, area, 0, WordColours::plain);
            ASSERT_EQ(stroked_text(area), number_words_text(number));
        }
    }
}

TEST_F(Fit, AQuestionThatGetsAHeadingLeavesItsLineFree) {
    const std::vector<std::int64_t> classes = widest_classes(600);
    // The strip from 48 to 71 pixels below the top of the board, where the heading is expected.
    const PixelRect heading_line{BOARD_TEXT.left, BOARD_TEXT.top + 48, BOARD_TEXT.right,
                                 BOARD_TEXT.top + 71};
    Random random;
    int headings = 0;
    for (int i = 0; i < 200; ++i) {
        std::int64_t number = 0;
        for (int k = 0; k < 3; ++k) number = number * 1000 + classes[random.below(600)];
        BOARD_SCREEN.show_question({number});
        BOARD_SCREEN.show_wrong_answer({number}, {.digits = "1", .value = 1}, {});
        // Not every question gets the heading, so the others are skipped; the count at the end
        // proves that some were checked. Any word of the question on the same strip would be read
        // along with the heading and fail the comparison.
        if (!shows("Votre nombre se lit :")) continue;
        ++headings;
        ASSERT_EQ(stroked_text(heading_line), "Votre nombre se lit :") << number;
    }
    EXPECT_GT(headings, 0);
}

TEST_F(Fit, TheBoardHoldsALongQuestionAboveALongWrongAnswer) {
    const Answer answer{.digits = "9497497497", .value = 9'497'497'497};
    write_inside(BOARD_SCREEN, [&] {
        BOARD_SCREEN.show_question({WIDE_NUMBER});
        BOARD_SCREEN.show_wrong_answer({WIDE_NUMBER}, answer, {});
    });
    EXPECT_EQ(stroked_text(BOARD_TEXT), french(WIDE_NUMBER) + "." + french(*answer.value) + ".");
}

TEST_F(Fit, AFullSlateRefusesFurtherWords) {
    WordList words;
    while (fits_on_slate(words)) words.push_back({50, WordLink::et});
    // The loop stops with one word too many, and this takes it off, leaving the longest list of
    // this word that still fits. The empty list has to fit, or there would be nothing to remove.
    words.pop_back();
    write_inside(NOTEBOOK_SCREEN, [&] { draw_slate(lay_out_slate(words)); });
}

TEST_F(Fit, RemarksLeaveRoomForTheAdviceOnTheNotepad) {
    std::set<std::string> remarks = all_texts([](int) { return pick_blame(program_random()); });
    remarks.merge(all_texts([](int) { return pick_praise(program_random()); }));
    // The remarks about time do not come from the two random picks, so they are added by hand.
    remarks.insert(
        {"Réfléchissez plus vite !", "Validez votre réponse !", "Travaillez plus vite !"});
    for (const std::string& remark : remarks) {
        write_inside(BOARD_SCREEN, [&] { BOARD_SCREEN.show_right_answer({}, remark); });
        EXPECT_EQ(notepad_lines(3, 4), remark);
        // French sets a blank before "!", where a line may break; the mark must not end up alone
        // on the second line.
        EXPECT_NE(notepad_lines(4, 4), "!");
    }
    // Unlike the remarks, these have to fit on a single line.
    for (const char* line : {"Vous avez tapé : ", "Il fallait taper :"}) {
        write_inside(BOARD_SCREEN, [&] { BOARD_SCREEN.show_right_answer({}, line); });
        EXPECT_EQ(notepad_lines(3, 3), line);
    }
    EXPECT_LT(10 + gfx::text_width(format_digit_classes(WIDE_NUMBER)), NOTEPAD_TEXT.width());
    EXPECT_LT(gfx::text_width("30 septembre 2030"), NOTEPAD_TEXT.width());
}

TEST_F(Fit, EveryMarkCommentFitsOnBothScreens) {
    // Goes through the marks 0 to 20 in turn, each at least 47 times in the 1000 calls, since a
    // mark may have several comments.
    const auto pick = [](int i) { return pick_mark_comment(i % 21, program_random()); };
    for (const std::string& comment : all_texts(pick)) {
        for (const ExerciseScreen* screen : {&BOARD_SCREEN, &NOTEBOOK_SCREEN}) {
            write_inside(*screen, [&] { screen->show_mark("20 sur 20", comment); });
            EXPECT_SHOWS("Votre note :20 sur 20" + comment);
        }
    }
}

TEST_F(Fit, TheNotebookHoldsTheQuestionBesideEveryMessage) {
    // The question and the message are read back as one text, so a word cut off, overwritten or
    // added on either side fails the comparison.
    const auto expect_beside_question = [](const Answer& answer, const Verdict& verdict,
                                           const Text& message) {
        write_inside(NOTEBOOK_SCREEN, [&] {
            NOTEBOOK_SCREEN.show_question({WIDE_NUMBER});
            NOTEBOOK_SCREEN.show_wrong_answer({WIDE_NUMBER}, answer, verdict);
        });
        EXPECT_EQ(stroked_text(NOTEBOOK_TEXT), "Ecrivez en lettres :4 494 494 494" + message);
    };
    expect_beside_question({.value = LARGEST_NUMBER}, {}, "Votre nombre s'écrit :999 999 999 999");
    expect_beside_question({}, {}, "Traduction impossible !");
    // An answer without a value normally gets "Traduction impossible !"; running out of time, or a
    // link fault in the verdict, puts its own message in that place.
    expect_beside_question({.timed_out = true}, {}, "Travail trop lent !");
    for (const char* fault : {"Pas de trait d'union !", "Mais... pas de 'et' !",
                              "Attention : ...et..!", "Les traits d'union ?"}) {
        expect_beside_question({}, {.link_fault = fault}, fault);
    }
}

}  // namespace
}  // namespace brindolet::tolba
