/*
 * Checks how text is formatted, drawn and edited. The drawing tests read the screen back, as
 * characters from the cells, as stroked text on a baseline, or as counts of coloured pixels. The
 * editing tests share the Field fixture: a Session runs the editor on the fixture's text while the
 * test types, and the verdict arrives once the editor returns.
 */
#include "toolkit/dot_matrix.h"
#include "toolkit/formats.h"
#include "toolkit/stroked_text.h"
#include "toolkit/text_field.h"
#include "toolkit/text_layer.h"
#include "toolkit/toolkit_fixture.h"

namespace brindolet::test {
namespace {

using Texts = Toolkit;

TEST(Formats, DecimalComma) {
    // Trailing zeros go, and the comma with them: 3.10 gives 3,1 and 9.99 at one decimal gives 10.
    // Small values keep their digits even when fewer decimals are asked for, as 0.0001 does at
    // one, and large ones are written without an exponent.
    const std::vector<std::tuple<double, int, const char*>> cases{
        {12.5, 1, "12,5"},
        {12, 1, "12"},
        {0.25, 1, "0,25"},
        {0.05, 4, "0,05"},
        {1000, 0, "1000"},
        {-5.5, 1, "-5,5"},
        {3.10, 2, "3,1"},
        {0, 2, "0"},
        {9.99, 1, "10"},
        {0.0001, 1, "0,0001"},
        {-96059599, 5, "-96059599"},
        {1234567890123456, 10, "1234567890123456"}};
    for (const auto& [value, decimals, text] : cases)
        EXPECT_EQ(format_decimal_comma(value, decimals), text);
    // This holds because the tests run against a clock with a fixed day.
    EXPECT_EQ(format_today_french(), "5 mars 1994");
}

TEST_F(Texts, CellsWrapInTheirWindowAndNeverScroll) {
    set_text_window({11, 5, 14, 6});
    set_text_colours(Colour::blue, Colour::white);
    // The window is four cells by two, and ten characters are put in it. After "élèv" and "esxy"
    // it is full, so A and B go back to the start of the last row, over e and s, while the row
    // above stays.
    put_text_at(1, 1, "élèvesxyAB");
    EXPECT_EQ(row_text(5).from(10).first(4), "élèv");
    EXPECT_EQ(row_text(6).from(10).first(4), "ABxy");

    const PixelRect cell = cell_rect_to_pixels({11, 5, 11, 5});
    // The glyph's own pixel count serves as the measure for the checks below, so they don't depend
    // on the shape of the letter.
    const int ink = count_pixels(cell, Colour::white);
    EXPECT_EQ(count_pixels(cell, Colour::blue), 8 * 14 - ink);
    // Inverting complements the colours: white ink turns black and the blue ground yellow.
    invert_cells(11, 5, 1);
    EXPECT_EQ(count_pixels(cell, Colour::black), ink);
    EXPECT_EQ(count_pixels(cell, Colour::yellow), 8 * 14 - ink);

    // Without a ground of its own, the same letter covers just the black ink, and the yellow
    // around it must survive.
    set_text_opaque(false);
    put_text_coloured_at(Colour::red, 1, 1, "é");
    EXPECT_EQ(count_pixels(cell, Colour::red), ink);
    EXPECT_EQ(count_pixels(cell, Colour::yellow), 8 * 14 - ink);
}

TEST_F(Texts, WrappedTextUsesThreeLinesAndDropsTheRest) {
    fill_rect_solid(SCREEN_RECT, Colour::white);
    gfx::set_colour(Colour::black);
    // The width holds two words and 25 pixels more, too little for a third. Seven words and a full
    // stop would need four lines.
    const PixelRect area{100, 100, 100 + gfx::text_width("1234 5678 ") + 25, 200};
    EXPECT_FALSE(draw_wrapped_text("1234 5678 1234 5678 1234 5678 1234 .", 0, 0, area));
    for (int line = 0; line < 4; ++line) {
        const int baseline = 117 + line * message_line_height();
        // The fourth baseline must be empty, since the text that does not fit is dropped and the
        // call returns false. The space that ends a line is still drawn.
        EXPECT_EQ(stroked_text({0, baseline, 639, baseline}), line < 3 ? "1234 5678 " : "");
    }
}

TEST_F(Texts, AMissingStrokedFontIsTold) {
    remove_file(program_folder() / font_file_name(Font::small));
    Session session([] { select_scaled_font(Font::small); });
    EXPECT_SHOWS("Police de caractères absente !");
}

TEST_F(Texts, DotMatrixCharactersAreMadeOfDots) {
    fill_rect_solid(SCREEN_RECT, Colour::white);
    draw_dot_matrix_char({100, 50}, '8', Colour::black);
    draw_dot_matrix_char({200, 50}, '?', Colour::black);
    // The 8 has 17 dots of 3 by 4 pixels, which accounts for all the black, so the question mark
    // leaves no dots.
    EXPECT_EQ(count_pixels(SCREEN_RECT, Colour::black), 17 * 12);
    EXPECT_EQ(count_pixels({108, 66, 110, 69}, Colour::black), 12);
}

// Runs the field editor inside a Session and keeps its outcome where the test can see it. The text
// changes while the editing goes on, so it can be checked before the field is accepted.
class Field : public Toolkit {
protected:
    std::function<void()> editing(TextField field) {
        return [this, field] { accepted = edit_text_field(field, text); };
    }

    Text text;
    // Empty while the editor is still running, so EXPECT_FALSE on it means "not finished", not
    // "refused".
    std::optional<bool> accepted;
};

TEST_F(Field, EditsAcrossRows) {
    Session session(editing({.cells = {11, 10, 15, 12}}));
    session.type("abcdefg");
    // The rows are five cells wide, so f opens the second. Backspace finds the caret just before
    // it and takes the e from the row above; Home and Del then take the first letter.
    for (const Key key : {Key::right, Key::page_up, Key::backspace, Key::home, Key::del})
        session.press(key);
    EXPECT_EQ(text, "bcdfg");
    session.type("z");
    // With "Zbcdfg" the caret goes down from after the Z to the end, then left to before the g.
    // Insert has switched to overwriting, so é replaces the g, x is appended and the tab adds
    // nothing.
    for (const Key key : {Key::down, Key::insert, Key::left}) session.press(key);
    session.type("éx\t");
    EXPECT_EQ(row_text(10).from(10).first(4), "Zbcd");
    session.press(Key::enter);
    EXPECT_EQ(text, "Zbcdféx");
    EXPECT_EQ(accepted, true);
}

TEST_F(Field, RefusesLongWordsAndWhatItCannotHold) {
    Session session(editing({.cells = {11, 10, 60, 10}, .capitalise = false, .max_length = 33}));
    session.type(Text::repeated('a', 31));
    EXPECT_SHOWS("Mot trop long ! Placez un espace !");
    // The Enter answers the message. The 31st a is refused and a space stands after the 30 that
    // were kept; b and c then fill the 33 places, and d is refused.
    session.type("\rbcd");
    EXPECT_EQ(text, Text::repeated('a', 30) + " bc");
}

TEST_F(Field, AClickAcceptsOnlyWhenThereIsText) {
    Session session(editing({.cells = {11, 10, 30, 10}}));
    session.click(cell_centre(15, 10));
    EXPECT_FALSE(accepted);
    session.type("a");
    session.click(cell_centre(15, 20));
    EXPECT_EQ(accepted, true);
}

TEST_F(Field, RunsCommandsAndEndsWithTheExercise) {
    // The menu command runs from inside the editor, which goes on afterwards. Ctrl+F, the shortcut
    // of "Fin", ends the editing with false instead.
    program_hooks().run_menu_command = [this](Command command) { commands.push_back(command); };
    set_menus_exercise_running();
    Session session(editing({.cells = {11, 10, 30, 10}}));
    session.press_ctrl('Z');
    EXPECT_EQ(commands, std::vector{Command::about});
    session.press_ctrl('F');
    EXPECT_EQ(accepted, false);
}

TEST_F(Field, TheCaretBlinksAtAHumanPace) {
    Session session(editing({.cells = {11, 10, 30, 10}}));
    const auto caret_shown = [] {
        return count_pixels(cell_rect_to_pixels({11, 10, 11, 10}), Colour::white) > 0;
    };
    int changes = 0;
    for (int i = 0; i < 120; ++i) {
        const bool before = caret_shown();
        // Samples 44 ms apart are much closer than the 0.3 s between changes, so none is missed.
        // The 120 samples span 5.28 s, or about 17 changes.
        session.wait(44ms);
        if (caret_shown() != before) ++changes;
    }
    EXPECT_NEAR(clock_time() / 1.0s / changes, 0.3, 0.04);
}

}  // namespace
}  // namespace brindolet::test
