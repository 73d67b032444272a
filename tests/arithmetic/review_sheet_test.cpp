/*
 * Runs the review sheet of an exercise in a simulated session and reads back what it draws and
 * prints. One test fills it with 99 questions, short and then very long, and measures the white
 * pixels; the other follows two questions from the screen to the printed page.
 */
#include "arithmetic/lesson/review_sheet.h"

#include <vector>

#include "platform/graphics.h"
#include "support/session.h"
#include "toolkit/formats.h"

namespace brindolet::vask {
namespace {

TEST(ReviewSheet, TheLongestListsAreShownWholeAndLegibly) {
    constexpr int INK_OF_A_LEGIBLE_CHARACTER = 12;  // pixels, on average
    test::start_toolkit();
    for (const char* const ending : {"*8=56", "*((99*99)*(99*9))=864536409"}) {
        std::vector<Question> questions;
        Text listed;
        for (int number = 1; number <= 99; ++number) {
            questions.push_back({{.wrong_answers = 1, .text = format_number(number) + ending}});
            // The sheet shows signs as pupils write them, so the expected list is converted in the
            // same way.
            listed += as_written(questions.back().record.text);
        }
        test::in_own_process([&] {
            gfx::set_text_justify(gfx::Justify::left_bottom);
            const test::Session pupil([&] { show_exercise_review(questions); });
            EXPECT_EQ(test::stroked_text(), listed + "IMPRIMESUITE");
            // Characters squeezed too small would leave fewer white pixels each, even if the whole
            // text were drawn.
            EXPECT_GT(test::count_pixels(SCREEN_RECT, Colour::white) / listed.length(),
                      INK_OF_A_LEGIBLE_CHARACTER);
        });
    }
}

TEST(ReviewSheet, ShowsAndPrintsTheSignsThatPupilsWrite) {
    const std::vector<Question> questions{{{.wrong_answers = 2, .text = "7*8=56"}},
                                          {{.wrong_answers = 1, .text = "56/8=7"}}};
    test::start_toolkit();
    gfx::set_text_justify(gfx::Justify::left_bottom);
    test::Session pupil([&] { show_exercise_review(questions); });
    EXPECT_EQ(test::stroked_text(), "7x8=5656:8=7IMPRIMESUITE");
    pupil.press(Key::enter);
    // The printout has its own multiplication sign, × where the screen shows x, and adds the count
    // of wrong answers in brackets.
    EXPECT_TRUE(test::world().printed.ends_with("\r\n7×8=56 (2), 56:8=7 (1), \r\n"))
        << test::world().printed;
}

}  // namespace
}  // namespace brindolet::vask
