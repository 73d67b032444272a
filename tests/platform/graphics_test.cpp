/*
 * Draws through gfx on a freshly reset screen and judges the outcome by pixel counts, single
 * pixels or comparison of two areas, without stored images. The drawing settings last from call to
 * call within a test, so the order of the set calls matters. The last test works on a font file
 * instead and leaves it one byte short.
 */
#include "platform/graphics.h"

#include <climits>

#include "platform/video.h"
#include "support/session.h"

namespace brindolet {
namespace {

using test::count_pixels;

class Graphics : public testing::Test {
    void SetUp() override { gfx::reset(test::program_folder()); }
};

TEST_F(Graphics, NothingReachesOutsideTheViewport) {
    constexpr PixelRect VIEW{100, 100, 199, 149};
    gfx::set_viewport(VIEW);
    gfx::set_text_style(Font::script, 10);
    // INT_MAX makes sums and differences of coordinates overflow if they are done in plain int,
    // while -INT_MAX itself is still representable.
    for (const int far : {700, INT_MAX}) {
        gfx::set_line_style(gfx::SOLID_LINE, 3);
        gfx::line({-far, -far}, {far, far});
        gfx::bar_3d({-far, 10, far, 20}, far, true);
        gfx::fill_ellipse({0, 0}, far, 30);
        gfx::fill_polygon(std::array<Point, 3>{{{-far, 0}, {far, 5}, {0, far}}});
        gfx::move_to({far == INT_MAX ? far : 90, -5});
        gfx::out_text("Bravo");
        gfx::flood_fill({far, far}, Colour::red);
    }
    // Coordinates count from the viewport's corner, so this is its middle. Nothing above was drawn
    // in red, so no border stops the fill before the viewport's edge.
    gfx::flood_fill({50, 25}, Colour::red);
    EXPECT_EQ(count_pixels(VIEW, Colour::white), 100 * 50);
    EXPECT_EQ(count_pixels(SCREEN_RECT, Colour::white), 100 * 50);
}

TEST_F(Graphics, ExclusiveOrOutlinesAreWholeAndUndoThemselves) {
    gfx::set_fill(Colour::blue);
    gfx::bar({0, 0, 31, 31});
    gfx::set_write_mode(gfx::WriteMode::exclusive_or);
    gfx::rectangle({5, 5, 8, 9});
    // White (15) over blue (1) gives yellow (14). The outline is 4 wide and 5 high, so 2 * 4 + 2 *
    // 5 - 4 = 14 pixels; a corner drawn twice would turn blue again.
    EXPECT_EQ(count_pixels(SCREEN_RECT, Colour::yellow), 14);
    gfx::rectangle({5, 5, 8, 9});
    gfx::line({1, 2}, {30, 11});
    // Drawn backwards, the line must hit exactly the same pixels, or some would stay yellow.
    gfx::line({30, 11}, {1, 2});
    EXPECT_EQ(count_pixels(SCREEN_RECT, Colour::blue), 32 * 32);
}

TEST_F(Graphics, AFloodFillStaysInsideAnyClosedOutline) {
    gfx::set_colour(Colour::red);
    gfx::set_fill(Colour::green);
    gfx::fill_ellipse({100, 100}, 40, 9);
    gfx::fill_polygon(
        std::array<Point, 5>{{{200, 10}, {260, 80}, {230, 45}, {205, 90}, {180, 33}}});
    const int interiors = count_pixels(SCREEN_RECT, Colour::green);

    gfx::set_fill(Colour::white);
    gfx::flood_fill({0, 0}, Colour::red);
    EXPECT_EQ(count_pixels(SCREEN_RECT, Colour::green), interiors);
    // No black left means that the fill reached everything outside the two outlines.
    EXPECT_EQ(count_pixels(SCREEN_RECT, Colour::black), 0);
    EXPECT_EQ(video::pixel({100, 100}), Colour::green);
    EXPECT_EQ(video::pixel({230, 70}), Colour::white) << "the polygon's notch";
}

TEST_F(Graphics, PatternsDotLinesAndFills) {
    gfx::set_line_style(0xAAAA);
    gfx::line({0, 0}, {31, 0});
    EXPECT_EQ(count_pixels({0, 0, 31, 0}, Colour::white), 16);
    gfx::set_fill(Colour::red, {0xF0, 0, 0, 0, 0, 0, 0, 0});
    gfx::bar({3, 8, 18, 23});
    // The bar is 16 by 16. One pattern row in eight has ink, so two rows of 8 red pixels remain,
    // wherever the pattern is anchored.
    EXPECT_EQ(count_pixels(SCREEN_RECT, Colour::red), 16);
}

TEST_F(Graphics, TextAdvancesThePenAndHangsFromItsJustification) {
    gfx::set_text_style(Font::small, 4);
    EXPECT_EQ(gfx::text_height(), 9);
    gfx::move_to({10, 20});
    gfx::out_text("12");
    gfx::out_text("3");
    EXPECT_EQ(gfx::pen(), (Point{10 + gfx::text_width("123"), 20}));

    gfx::set_text_justify(gfx::Justify::left_bottom);
    // With a height of 9, a bottom at 129 puts the top at 120, exactly 100 below the first text.
    gfx::move_to({10, 129});
    gfx::out_text("123");
    EXPECT_GT(count_pixels({0, 20, 99, 29}, Colour::white), 0);
    EXPECT_EQ(test::screen_pixels({0, 0, 99, 49}), test::screen_pixels({0, 100, 99, 149}));
}

TEST_F(Graphics, ADamagedFontFileCountsAsMissing) {
    const Path path = test::program_folder() / font_file_name(Font::gothic);
    const Bytes whole = test::read_file(path);
    ASSERT_TRUE(decode_stroke_font(whole));
    for (std::size_t size = 0; size < whole.size(); size += 37) {
        EXPECT_FALSE(decode_stroke_font(ByteView(whole).first(size))) << size;
    }
    test::write_file(path, ByteView(whole).first(whole.size() - 1));
    // Script is chosen first so that the refused gothic has a known font to leave in place.
    gfx::set_text_style(Font::script, 4);
    gfx::set_text_style(Font::gothic, 4);
    EXPECT_EQ(gfx::text_settings().font, Font::script);
}

}  // namespace
}  // namespace brindolet
