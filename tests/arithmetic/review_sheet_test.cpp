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
            listed += questions.back().record.text;
        }
        test::in_own_process([&] {
            gfx::set_text_justify(gfx::Justify::left_bottom);
            const test::Session pupil([&] { show_exercise_review(questions); });
            EXPECT_EQ(test::stroked_text(), listed + "IMPRIMESUITE");
            EXPECT_GT(test::count_pixels(SCREEN_RECT, Colour::white) / listed.length(),
                      INK_OF_A_LEGIBLE_CHARACTER);
        });
    }
}

}  // namespace
}  // namespace brindolet::vask
