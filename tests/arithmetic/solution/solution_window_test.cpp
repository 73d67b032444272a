/*
 * Opens worked solutions in their window and judges them by what reaches the screen: stroked text,
 * text rows, single pixels and the bands of ink on the paper. A `Session` runs the window call
 * while the test looks at the screen between two keys, so the order is toolkit first, then
 * session, then checks, then the key that closes the window. `WINDOW` and the `PAPER` inside it
 * fix where to look. The last test runs a series of large solutions through one session and
 * compares all that lies outside the paper from one to the next.
 */
#include "arithmetic/solution/solution_window.h"

#include <gtest/gtest.h>

#include <vector>

#include "arithmetic/solution/examples.h"
#include "platform/graphics.h"
#include "support/session.h"
#include "toolkit/windows.h"

namespace brindolet::vask {
namespace {

using enum Operation;
using enum ScaleIndex;
using test::count_pixels;
using test::question;

constexpr PixelRect WINDOW{192, 224, 447, 419};
// Eight pixels in from each side: x from 200 to 439, y from 232 to 411, edges included.
constexpr PixelRect PAPER = inflate_rect(WINDOW, -8, -8);

// The colours of everything around the paper, frame included.
std::vector<Colour> surroundings() {
    std::vector<Colour> pixels = test::screen_pixels();
    for (int y = PAPER.top; y <= PAPER.bottom; ++y) {
        // `width()` is right minus left, 239 here, so a full row takes one pixel more. Blacking
        // the paper out leaves only what no solution may touch.
        std::fill_n(&pixels[y * SCREEN_WIDTH + PAPER.left], PAPER.width() + 1, Colour::black);
    }
    return pixels;
}

// The number of things written or drawn one under the other, with bare paper between them.
int count_bands() {
    int bands = 0;
    bool was_bare = true;
    for (int y = PAPER.top; y <= PAPER.bottom; ++y) {
        // Bare means that all 240 pixels are light grey; a count of 239 already means ink.
        const bool bare =
            count_pixels({PAPER.left, y, PAPER.right, y}, Colour::light_grey) > PAPER.width();
        // Counts where ink begins after bare paper. As `was_bare` starts true, ink on the very
        // first row counts too.
        if (was_bare && !bare) ++bands;
        was_bare = bare;
    }
    return bands;
}

TEST(SolutionWindow, ClosesOnAKeyAndLeavesScreenAndFontAsTheyWere) {
    test::start_toolkit();
    const OpenWindow outer({20, 10, 60, 25}, Colour::green, Colour::white);
    const auto screen = test::screen_pixels();
    const int script_width = gfx::text_width("Bravo");

    test::Session pupil([] { show_worked_solution(question("67+58=125", addition, 67, 58)); });
    // The lines come back joined: 58 is taken as 60-2, then 67+60 gives 127 and 127-2 gives 125.
    EXPECT_EQ(test::stroked_text(WINDOW), "67+58=12567+(60-2)=...(67+60)-2=...127-2=125");
    pupil.type("a");

    EXPECT_TRUE(pupil.ended());
    EXPECT_TRUE(test::screen_pixels() == screen);
    EXPECT_EQ(gfx::text_width("Bravo"), script_width);
}

TEST(SolutionWindow, ColumnsLineUpTheirUnits) {
    test::start_toolkit();
    const test::Session pupil([] {
        show_worked_solution(question("95+0,07=95,07", addition, 95, 7, units, hundredths));
    });
    // The same cut for every row, so equal positions mean equal screen columns: the units digit
    // stands fifth in 95, 0,07 and 95,07.
    const auto row = [](int number) { return test::row_text(number).from(34).first(9); };
    EXPECT_EQ(row(22), "   95    ");
    EXPECT_EQ(row(23), " +  0,07 ");
    EXPECT_EQ(row(24), "   ----- ");
    EXPECT_EQ(row(25), "   95,07 ");
}

TEST(SolutionWindow, BlocksOfTheSecondTermRunOnFromThoseOfTheFirst) {
    test::start_toolkit();
    const test::Session pupil([] { show_worked_solution(question("7+8=15", addition, 7, 8)); });

    std::string faces;
    for (int block = 0; block < 20; ++block) {
        // Ten blocks a row, 14 pixels apart: block 12 is third in the second row, probed at 282,
        // 340.
        const Colour face = test::window_pixel({254 + 14 * (block % 10), 326 + 14 * (block / 10)});
        faces += face == Colour::white ? 'w' : face == Colour::yellow ? 'y' : '.';
    }
    EXPECT_EQ(faces, "wwwwwwwyyyyyyyy.....");
}

struct Extreme {
    Question question;
    int bands;
};

TEST(SolutionWindow, TheLargestSolutionsStayOnThePaperAndApart) {
    const std::vector<Extreme> extremes{
        {question("0*0=0", multiplication, 0, 0), 1},  // the bare window, to compare with
        {question("50+50<101", addition, 50, 50), 12},
        {question("90*10>100", multiplication, 90, 10), 3},
        {question("10*10>99", multiplication, 10, 10), 12},
        {question("990*990<1960199", multiplication, 99, 99, tens, tens), 6},
        {question("0,99*0,99>0,01", multiplication, 99, 99, hundredths, hundredths), 6},
        {question("0,81/0,9<1", division, 90, 90, hundredths, hundredths), 5},
        {question("990,99-0,99<999", subtraction, 99, 99, tens, hundredths), 6},
        {question("99*99*99*99*99<19019800997", expression), 6},
        {question("(1-99*99*99)*99>-96059502", expression), 6},
        {question("((99*99)*(99*99))*99=9509900499", expression), 5},
    };
    test::start_toolkit();
    test::Session pupil([&extremes] {
        // One window after another in a single session, so each Enter below closes one and brings
        // up the next.
        for (const Extreme& extreme : extremes) show_worked_solution(extreme.question);
    });
    // Taken with the first window already open, so the frame is part of the comparison.
    const std::vector<Colour> untouched = surroundings();

    for (const Extreme& extreme : extremes) {
        SCOPED_TRACE(extreme.question.record.text);
        EXPECT_TRUE(surroundings() == untouched);
        EXPECT_EQ(count_bands(), extreme.bands);
        pupil.press(Key::enter);
    }
    EXPECT_TRUE(pupil.ended());
}

}  // namespace
}  // namespace brindolet::vask
