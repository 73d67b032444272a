/*
 * Drives the level dialog through a simulated user session and compares the stored choices, the
 * screen and the desk's modified flag with what should result. The fixture copies the default
 * choices into a second set; a test opens the dialog, sends keys or clicks, edits that copy to
 * match, then closes and compares. The last two tests open no dialog and call the layout and the
 * draft functions directly.
 */
#include "arithmetic/level_dialog.h"

#include <gtest/gtest.h>

#include "arithmetic/level_dialog/draft.h"
#include "arithmetic/level_dialog/layout.h"
#include "arithmetic/settings.h"
#include "desk/desk.h"
#include "platform/graphics.h"
#include "support/session.h"
#include "toolkit/stroked_text.h"

namespace brindolet::vask {
namespace {

using test::count_pixels;

// Corners are inclusive: 172 to 188 is 17 pixels and 137 to 148 is 12. Rows are 12 pixels apart,
// so 12 lies right under 2, and 99, nine rows below the top one, starts at 137 + 9 * 12 = 245.
constexpr PixelRect CELL_OF_2{172, 137, 188, 148};
constexpr PixelRect CELL_OF_12{172, 149, 188, 160};
constexpr PixelRect SECOND_CELL_OF_99{483, 245, 499, 256};
constexpr Point FIRST_HEADER{145, 142};
constexpr Point SECOND_TENTHS{398, 277};
constexpr Point COMPARISON_KIND{340, 315};

class LevelDialog : public testing::Test {
protected:
    void SetUp() override {
        test::start_toolkit();
        init_desk(make_desk_format());
        set_default_level_tables(choices().level_tables, choices().expression_options);
        // Copied only once the defaults are in place, so that a test need change just the entries
        // its input affects.
        expected = choices();
    }

    void open(Operation operation) {
        // The operation is captured by value because the session goes on after this function has
        // returned.
        user.emplace([operation] { run_level_settings_dialog(operation); });
    }

    // Needs open() first, since the session does not exist before it.
    void press(std::initializer_list<Key> keys) {
        for (const Key key : keys) user->press(key);
    }

    // Call it after the input that closes the dialog and after editing the expected copy. Both
    // sets of choices are compared whole, so a change to another operation's level fails too.
    void expect_closed_with_expected_levels() {
        user->wait(std::chrono::milliseconds(300));
        EXPECT_TRUE(user->ended());
        EXPECT_TRUE(choices().level_tables == expected.level_tables);
        EXPECT_TRUE(choices().expression_options == expected.expression_options);
    }

    Choices expected;
    std::optional<test::Session> user;
};

TEST_F(LevelDialog, KeysSetTheLevelOfOneOperation) {
    open(Operation::subtraction);
    // The header takes the place of number 0, and Space on it leaves the levels unchanged.
    press({Key::space, Key::right, Key::right, Key::space});  // the header, then 2
    press({Key::down, Key::space});                           // 12
    // End lands on 99 in the second grid, and Down from there reaches the last scale, index 3.
    press({Key::end, Key::down, Key::space});                 // tens for the second term
    press({Key::enter});

    // Bound by reference, so the edits below land in the expected choices.
    auto& [first, second] = expected.level_tables[1].terms;
    first.numbers[2] = false;
    first.numbers[12] = true;
    second.scales[3] = true;
    expect_closed_with_expected_levels();
    EXPECT_TRUE(desk().modified);
}

TEST_F(LevelDialog, ClicksToggleWithoutMovingTheFocus) {
    open(Operation::division);
    press({Key::right});
    for (const Point point : {FIRST_HEADER, SECOND_CELL_OF_99.centre(), SECOND_TENTHS,
                              COMPARISON_KIND, Point{5, 400}}) {
        user->click(point);
    }
    // Space still acts on number 1, where Right had put the focus, which shows that none of the
    // five clicks moved it. The header and the point at the left edge change no level.
    press({Key::space});
    user->click(test::find_text("CONFIRMER").value());

    OperationLevel& level = expected.level_tables[3];
    level.terms[0].numbers[1] = level.terms[1].numbers[99] = true;
    level.terms[1].scales[1] = level.kinds[2] = true;
    expect_closed_with_expected_levels();
}

TEST_F(LevelDialog, ExpressionOptionsAreSetRowByRow) {
    open(Operation::expression);
    // The four rows of options are 22 pixels apart; x 410 hits index 1 of a row and x 475 index 2.
    for (const Point point : {Point{410, 180}, {475, 202}, {410, 224}, {475, 246}}) {
        user->click(point);
    }
    // End goes to row 4, column 2 of the grid, which is number 42.
    press({Key::end, Key::space, Key::enter});

    ExpressionOptions& options = expected.expression_options;
    options.operators[1] = options.lengths[2] = options.depths[1] = options.kinds[2] = true;
    options.numbers[42] = true;
    expect_closed_with_expected_levels();
}

TEST_F(LevelDialog, CancellingLeavesNoTrace) {
    // Taken before the dialog opens, to prove later that every pixel it covered has been restored.
    const auto screen = test::screen_pixels();
    open(Operation::addition);
    // Gives the draft a change, so that cancelling has something to discard.
    user->click(CELL_OF_12.centre());
    user->click(test::find_text("ANNULER").value());

    expect_closed_with_expected_levels();
    EXPECT_FALSE(desk().modified);
    EXPECT_TRUE(test::screen_pixels() == screen);
    EXPECT_EQ(gfx::text_settings().font, Font::script);
}

TEST_F(LevelDialog, ColoursShowWhatIsSetAndWhereTheFocusIs) {
    // Ink and paper together must fill all 204 pixels of the cell, so a stray third colour fails,
    // as does a cell with no ink.
    const auto looks = [](PixelRect cell, Colour ink, Colour paper) {
        const int inked = count_pixels(cell, ink);
        return inked > 0 && inked + count_pixels(cell, paper) == 17 * 12;
    };
    open(Operation::addition);
    EXPECT_TRUE(looks(CELL_OF_12, Colour::red, Colour::light_grey));
    EXPECT_TRUE(looks(SECOND_CELL_OF_99, Colour::blue, Colour::light_grey));

    press({Key::right, Key::right});
    EXPECT_TRUE(looks(CELL_OF_2, Colour::yellow, Colour::dark_grey));
    press({Key::down});
    // Yellow ink marks a number that is set, with or without the focus. The focus changes the
    // paper: dark grey under the set 2, blue under the unset 12.
    EXPECT_TRUE(looks(CELL_OF_2, Colour::yellow, Colour::light_grey));
    EXPECT_TRUE(looks(CELL_OF_12, Colour::white, Colour::blue));

    // Space changes 12 in the draft, and Escape must drop that change.
    press({Key::space, Key::escape});
    expect_closed_with_expected_levels();
}

TEST_F(LevelDialog, EveryLabelLiesInsideItsHighlight) {
    // The style has to be set before the layout is computed, which takes the current text height.
    set_text_style_checked(Font::small, 4);
    for (const Operation operation : {Operation::addition, Operation::expression}) {
        for (const ItemPlace& place :
             lay_out_level_dialog({16, 10, 65, 25}, gfx::text_height(), operation)) {
            const Text label = item_label(place.item, operation);
            // text_pixels is given no position, so the pen must first be moved to where the label
            // is drawn.
            gfx::move_to(place.text_origin);
            for (const Point pixel : gfx::text_pixels(label)) {
                ASSERT_TRUE(point_in_rect(pixel, place.focus_area)) << label;
            }
        }
    }
}

TEST_F(LevelDialog, EmptyGroupsAreFilledInOneByOne) {
    // Number 0 does not count: the dialog has no cell to clear it with.
    Choices stored;
    stored.level_tables[2].terms[0] = {.numbers = {true}, .scales = {true}};
    stored.level_tables[2].terms[1].numbers[50] = true;
    stored.expression_options.numbers[0] = true;
    for (const Operation operation : {Operation::multiplication, Operation::expression}) {
        // Loading and storing with no edit in between is enough to fill the empty groups.
        store_level_draft(load_level_draft(stored, operation), stored);
    }

    const NumberFlags two_to_nine = expected.expression_options.numbers;
    OperationLevel level{.kinds = {false, true}};
    level.terms[0] = {two_to_nine, {true}};
    // The second term keeps its only number, 50, and gains just a scale: a group is filled only
    // when nothing in it is set.
    level.terms[1].numbers[50] = level.terms[1].scales[2] = true;
    EXPECT_TRUE(stored.level_tables[2] == level);
    EXPECT_TRUE((stored.expression_options == ExpressionOptions{.numbers = two_to_nine,
                                                                .operators = {true, false, true},
                                                                .lengths = {true},
                                                                .depths = {false, true},
                                                                .kinds = {false, true}}));
}

}  // namespace
}  // namespace brindolet::vask
