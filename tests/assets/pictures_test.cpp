/*
 * Draws the programs' pictures on the test screen and checks that they fit the rectangles which
 * the layouts give for keys, text areas and boxes. `show` draws a picture and returns the
 * rectangle that it covers; the helpers then compare rectangles or count pixels of one colour. The
 * pixel checks need the picture on the screen first, and each test starts from a fresh toolkit.
 */
#include "toolkit/pictures.h"

#include "arithmetic/screen_layout.h"
#include "frame/exercise_clock.h"
#include "frame/trainer.h"
#include "launcher/screen_layout.h"
#include "numberwords/screen_layout.h"
#include "platform/video.h"
#include "support/session.h"
#include "toolkit/port.h"

namespace brindolet {
namespace {

// The first pixel row of the last text row; pictures have to end above it.
constexpr int HELP_LINE_TOP = (SCREEN_ROWS - 1) * CELL_HEIGHT;

// Draws the picture and tells what it covers.
PixelRect show(PicturePlace place) {
    const PlacedPicture placed = load_picture_silently(place).value();
    draw_picture(placed);
    // Rectangles include their right and bottom edges, so a picture 100 wide that starts at 0 ends
    // at 99.
    return offset_rect({0, 0, placed.picture.width - 1, placed.picture.height - 1}, placed.origin.x,
                       placed.origin.y);
}

bool holds(PixelRect outer, PixelRect inner) {
    // Two opposite corners are enough for upright rectangles.
    return point_in_rect(inner.top_left(), outer) &&
           point_in_rect({inner.right, inner.bottom}, outer);
}

bool overlap(PixelRect a, PixelRect b) {
    // Edges belong to the rectangle, so two that share a single column or row already overlap.
    return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}

int pixel_count(PixelRect rect) {
    // One more each way because both edges count: from 0 to 9 is 10 pixels, though `width()` says
    // 9.
    return (rect.width() + 1) * (rect.height() + 1);
}

// The key must turn to the new colour, hollows included, and nothing else may change.
void expect_lights_whole(PixelRect key, Point seed, Colour normal) {
    SCOPED_TRACE(testing::Message() << "key at " << key.left << ", " << key.top);
    constexpr Colour LIT = Colour::light_green;
    // Three pixels of surroundings are watched as well, so that colour running out of the key is
    // noticed.
    const PixelRect around = inflate_rect(key, 3, 3);
    const PixelRect face = inflate_rect(key, -1, -1);
    const std::vector<Colour> before = test::screen_pixels(around);
    const int face_pixels = test::count_pixels(face, normal);
    // The face may hold only its own colour and black; another shade would stay unlit and escape
    // the counts below.
    EXPECT_EQ(face_pixels + test::count_pixels(face, Colour::black), pixel_count(face));

    recolour_key(key, seed, LIT);
    // As many lit pixels as the face had of its normal colour means that no hollow was left out.
    // The same number over the wider area means that none is lit outside the face.
    EXPECT_EQ(test::count_pixels(face, LIT), face_pixels);
    EXPECT_EQ(test::count_pixels(around, LIT), face_pixels);

    recolour_key(key, seed, normal);
    // Recolouring back must restore every pixel, which also shows that nothing beside the key was
    // changed on the way.
    EXPECT_TRUE(test::screen_pixels(around) == before);
}

class Pictures : public testing::Test {
    void SetUp() override { test::start_toolkit(); }
};

TEST_F(Pictures, EveryKeyOfTheCalculatorLightsWhole) {
    using namespace vask;
    show(CALCULATOR_PICTURE);
    for (int row = 0; row < KEYPAD_ROWS; ++row) {
        for (int column = 0; column < KEYPAD_COLUMNS; ++column) {
            const PixelRect key = keypad_key_rect(row, column);
            // The fill starts six pixels in from the corner, and has to reach the whole face from
            // there.
            expect_lights_whole(key, key.top_left() + Point{6, 6},
                                keypad_key_colour(KEYPAD_LAYOUT[row][column]));
        }
    }
}

TEST_F(Pictures, EveryKeyOfThePocketCalculatorLightsWhole) {
    using namespace tolba;
    show(CALCULATOR_PICTURE);
    for (int row = 0; row < KEYPAD_ROWS; ++row) {
        for (int column = 0; column < KEYPAD_COLUMNS; ++column) {
            const PixelRect key = keypad_key_rect(row, column);
            expect_lights_whole(key, key.top_left() + Point{4, 4},
                                keypad_key_colour(KEYPAD_KEYS[row][column]));
        }
    }
}

TEST_F(Pictures, EveryKeyOfTheWordKeyboardLightsWhole) {
    using namespace tolba;
    show(KEYBOARD_PICTURE);
    // The validate key has the last index, so the loop includes it.
    for (int index = 0; index <= KEYBOARD_VALIDATE; ++index) {
        const PixelRect key = keyboard_key_rect(index);
        // The validate key is seeded from its top left corner, the others from just inside their
        // bottom right one.
        const Point seed = index == KEYBOARD_VALIDATE ? key.top_left() + Point{40, 60}
                                                      : Point{key.right - 2, key.bottom - 2};
        expect_lights_whole(key, seed, keyboard_key_colour(index));
    }
}

TEST_F(Pictures, ThoseOfOneScreenKeepClearOfEachOtherAndOfTheHelpLine) {
    // Each inner list holds the pictures that stand together on one screen.
    const std::vector<std::vector<PicturePlace>> screens{
        {LAUNCHER_PICTURE},
        {vask::TITLE_PICTURE},
        {LOGO_PICTURE, NOTEBOOK_PICTURE, vask::CALCULATOR_PICTURE, vask::BOMB_PICTURE},
        {vask::MARK_BOOK_PICTURE},
        {tolba::TITLE_PICTURE},
        {LOGO_PICTURE, tolba::BOARD_PICTURE, tolba::NOTEPAD_PICTURE, tolba::CALCULATOR_PICTURE},
        {LOGO_PICTURE, NOTEBOOK_PICTURE, tolba::SLATE_PICTURE, tolba::KEYBOARD_PICTURE},
        {tolba::SLATE_PICTURE, tolba::SOLUTION_PICTURE},
    };
    for (const auto& places : screens) {
        std::vector<PixelRect> earlier;
        for (const PicturePlace place : places) {
            SCOPED_TRACE(place.file_name);
            const PixelRect covered = show(place);
            EXPECT_TRUE(holds({0, 0, SCREEN_RECT.right, HELP_LINE_TOP - 1}, covered));
            // Comparing each picture with the earlier ones covers every pair of the screen once.
            for (const PixelRect other : earlier) EXPECT_FALSE(overlap(covered, other));
            earlier.push_back(covered);
        }
    }
}

TEST_F(Pictures, ThoseThatComeAndGoLeaveNothingBehind) {
    EXPECT_TRUE(holds(vask::LAYOUT.face_area, show(vask::HAPPY_FACE_PICTURE)));
    EXPECT_TRUE(holds(vask::LAYOUT.face_area, show(vask::SORRY_FACE_PICTURE)));
    EXPECT_TRUE(holds(vask::LAYOUT.bottom_band, show(vask::BOMB_PICTURE)));
    // The solution must cover the whole keyboard, so that no part of it shows beside the solution.
    EXPECT_TRUE(holds(show(tolba::SOLUTION_PICTURE), show(tolba::KEYBOARD_PICTURE)));
}

TEST_F(Pictures, ArePlainWhereTheProgramsClearAndWrite) {
    // Each area must lie inside its picture and be of one colour throughout, since text is written
    // there and cleared again with that colour.
    const struct {
        PicturePlace picture;
        PixelRect area;
        Colour colour;
    } cases[] = {
        {NOTEBOOK_PICTURE, vask::LAYOUT.question_band, Colour::white},
        {NOTEBOOK_PICTURE, vask::LAYOUT.face_area, Colour::white},
        {NOTEBOOK_PICTURE, tolba::NOTEBOOK_TEXT, Colour::white},
        {vask::CALCULATOR_PICTURE, vask::LAYOUT.keypad_line, Colour::light_grey},
        {vask::MARK_BOOK_PICTURE, vask::LAYOUT.message_area, Colour::white},
        {tolba::BOARD_PICTURE, tolba::BOARD_TEXT, Colour::black},
        {tolba::NOTEPAD_PICTURE, tolba::NOTEPAD_TEXT, Colour::white},
        {tolba::CALCULATOR_PICTURE, tolba::KEYPAD_DISPLAY, Colour::light_grey},
        {tolba::SLATE_PICTURE, inflate_rect(tolba::ANSWER_AREA, 9, 1), Colour::black},
        {tolba::SOLUTION_PICTURE, tolba::SOLUTION_TEXT, Colour::blue},
    };
    for (const auto& [picture, area, colour] : cases) {
        // `show` must come before the count: it draws the picture whose pixels are counted, over
        // whatever the earlier cases left.
        EXPECT_TRUE(holds(show(picture), area)) << picture.file_name;
        EXPECT_EQ(test::count_pixels(area, colour), pixel_count(area)) << picture.file_name;
    }
}

TEST_F(Pictures, TheNotepadHasRoomForTheLongestDate) {
    using tolba::NOTEPAD_TEXT;
    show(tolba::NOTEPAD_PICTURE);
    gfx::move_to(NOTEPAD_TEXT.top_left() + Point{5, -1});
    const std::vector<Point> ink = gfx::text_pixels("30 septembre 2088");
    // Without ink the loop below would pass with nothing checked.
    ASSERT_FALSE(ink.empty());
    // Only the pixels that the date would cover are looked at, and the date itself is not drawn.
    // White under all of them means that no line or edge of the picture is in its way.
    for (const Point point : ink) ASSERT_EQ(video::pixel(point), Colour::white) << point.x;
}

TEST_F(Pictures, TheLogoJoinsTheMenuBarAndTheClockHidesItsOwl) {
    for (const char* title : {"Exercices", "Menu", "Niveau", "Résultats", "Utilitaires"}) {
        add_menu({.title = title});
    }
    draw_menu_bar();
    const MenuBarBoxes boxes = layout_menu_bar_boxes();
    // Kept from before the logo is drawn, to show that the logo stops short of the name.
    const std::vector<Colour> name_box = test::screen_pixels(boxes.desk_name);

    EXPECT_TRUE(holds(show(LOGO_PICTURE), boxes.clock));
    EXPECT_TRUE(test::screen_pixels(boxes.desk_name) == name_box);
    // Brown in the clock's box shows that the owl is there first; otherwise its absence once the
    // clock runs would prove nothing.
    EXPECT_GT(test::count_pixels(boxes.clock, Colour::brown), 0);
    start_exercise_clock();
    EXPECT_EQ(test::count_pixels(boxes.clock, Colour::brown), 0);
}

}  // namespace
}  // namespace brindolet
