/*
 * Prints stored results, browses them in a window, deletes them and draws them as a chart. The
 * tests fill desk().results, then call show_results or a delete function, inside a Session or Call
 * where keys and clicks must reach it while it waits. Printing is read back from world().printed,
 * and the screen is judged by its text and by the colours of pixels. List positions are checked
 * apart, as plain numbers.
 */
#include "desk/desk_fixture.h"
#include "desk/report/list_position.h"
#include "desk/report/result_lines.h"
#include "platform/graphics.h"
#include "platform/video.h"
#include "toolkit/program.h"

namespace brindolet::test {
namespace {

constexpr int TOP_ROW = 14;
constexpr PixelRect PLOT{198, 183, 553, 292};

Text name_on_row(int row) {
    const Text name = row_text(TOP_ROW + row).from(9).first(13);
    return name.first(static_cast<int>(name.bytes().find(' ')));
}

Text selected_name() {
    for (int row = 0; row < VISIBLE_ROWS; ++row) {
        // The chosen row is lit in black. Column 21 ends the name field, where a short name leaves
        // bare background.
        if (video::pixel(cell_centre(21, TOP_ROW + row)) == Colour::black) return name_on_row(row);
    }
    return "";
}

// Léa and Zoé of the first type, Tom of the second.
void start_with_both_types() {
    // Places follow the marks across both types: Léa 1, Tom 2, Zoé 3.
    start_desk(tolba::make_desk_format());
    add_result(make_result("Léa", 18.09F, 1));
    add_result(make_result("Tom", 12.9F, 2));
    add_result(make_result("Zoé", 4.5F, 1));
}

bool has_mean_line_at(int mean) {
    // A point is worth 4.07 pixels: a mean of 12 lies at 289 - 48.84, cut to 240.
    const int y = static_cast<int>(PLOT.bottom - 3 - 4.07 * mean);
    return video::pixel({PLOT.right - 5, y}) == Colour::blue;
}

TEST(ResultsPrintout, OfTheArithmeticTrainer) {
    start_desk();
    add_result(make_result("Marie-Charlotte2", 20.3F));
    add_result(make_result("Zoé", 12.47F));
    ResultRecord abandoned = make_result("Tom", 0);
    abandoned.duration_text = "arrêt";
    abandoned.fuse_level = 99;
    add_result(abandoned);

    // Marks are cut, not rounded, so 12.47 prints as 12,4, and a name ends after 14 characters.
    EXPECT_EQ(show_results(2), 3);
    EXPECT_EQ(world().printed,
              "Bureau : DEFAUT.ZEP\r\n"
              " N°: Nom           : Heure :  Jour  :jus.: Err.: Temps :Mèche: Note  \r\n"
              " --:---------------:-------:--------:----:-----:-------:-----:-------\r\n"
              "  1: Marie-Charlott: 14:30 :05\\03\\94: 18 :   3 : 02:05 :  5  : 20    :\r\n"
              "  2: Zoé           : 14:30 :05\\03\\94: 18 :   3 : 02:05 :  5  : 12,4  :\r\n"
              "  3: Tom           : 14:30 :05\\03\\94: 18 :   3 : arrêt : **  : 0     :\r\n"
              "\r\n");
}

TEST(ResultsPrintout, OfTheNumberWritingTrainerByTypeOrWhole) {
    start_with_both_types();
    tolba::choices().exercise_type = tolba::ExerciseType::digits_to_words;
    // 4 prints the current type and 5 the whole desk. Tom keeps place 2 of the whole list.
    EXPECT_EQ(show_results(4), 1);
    EXPECT_EQ(world().printed,
              "Bureau : DEFAUT.KIB\r\n"
              " N°: Nom           : T : Heure :   Jour   :jus.: Err.: temps : Note \r\n"
              " --:---------------:---:-------:----------:----:-----:-------:------\r\n"
              "  2: Tom           : 2 : 14:30 : 05\\03\\94 : 18 :   3 : 02:05 : 12,9  :\r\n"
              "\r\n");
    EXPECT_EQ(show_results(5), 3);
}

TEST(ResultsPrintout, ThousandsOfErrorsLeaveTheColumnsWhereTheyAre) {
    start_with_both_types();
    for (const int wrongs : {1'188, 65'535}) {
        // The marks differ so that the second result ranks fifth; a tie would put it before the
        // first.
        ResultRecord result = make_result("Tom", wrongs > 9'999 ? 0.08F : 0.09F, 2);
        result.wrong_answers = wrongs;
        add_result(result);
    }
    world().printed.clear();
    show_results(5);
    EXPECT_NE(world().printed.find(
                  "  4: Tom           : 2 : 14:30 : 05\\03\\94 : 18 :1188 : 02:05 : 0     :\r\n"),
              std::string::npos)
        << world().printed;
    EXPECT_NE(world().printed.find(
                  "  5: Tom           : 2 : 14:30 : 05\\03\\94 : 18 :65535: 02:05 : 0     :\r\n"),
              std::string::npos)
        << world().printed;
}

TEST(ResultsPrintout, AJobThatIsRefusedIsReported) {
    start_with_both_types();
    world().printer_accepts_jobs = false;
    // show_results waits on the message, so its answer, 0 for nothing printed, comes after Enter.
    Call<int> print([] { return show_results(5); });
    EXPECT_SHOWS(program_hooks().style.no_printer);
    print.press(Key::enter);
    EXPECT_EQ(print.answer(), 0);
}

TEST(ListPosition, FollowsKeysHighlightsAndRemovals) {
    // A position is the top row and the chosen row, both counted from 0. With 20 results and 9
    // visible rows the end is {11, 19}; from {0, 8} a step down scrolls to {1, 9}.
    const struct {
        int count;
        ListPosition before;
        Key key;
        ListPosition after;
    } cases[] = {
        {20, {5, 5}, Key::up, {4, 4}},          {20, {0, 0}, Key::left, {0, 0}},
        {20, {0, 8}, Key::down, {1, 9}},        {20, {11, 19}, Key::right, {11, 19}},
        {20, {8, 12}, Key::page_up, {0, 12}},   {20, {11, 15}, Key::page_up, {2, 2}},
        {20, {9, 9}, Key::page_down, {11, 17}}, {5, {0, 0}, Key::page_down, {0, 2}},
        {20, {3, 4}, Key::end, {11, 19}},       {20, {3, 4}, Key::home, {0, 0}},
        {0, {0, 0}, Key::end, {0, 0}},
    };
    for (const auto& [count, before, key, after] : cases) {
        EXPECT_EQ(position_after_key(before, key, count), after) << static_cast<int>(key);
    }
    // Row 14 comes in at the bottom of the window, 14 - 8 = 6 being the top; row 2 becomes the top
    // itself.
    EXPECT_EQ(position_showing(14, 20), (ListPosition{6, 14}));
    EXPECT_EQ(position_showing(2, 20), (ListPosition{2, 2}));
    EXPECT_EQ(position_after_removal({11, 19}, 19), (ListPosition{10, 18}));
    EXPECT_EQ(position_after_removal({0, 1}, 4), (ListPosition{0, 3}));
    EXPECT_EQ(resume_position({2, 10}, 5), (ListPosition{2, 4}));
}

TEST(ResultsWindow, ScrollsByMouseAndReopensWhereItWasLeft) {
    start_desk();
    desk().results.stored = ranked_results(20);
    Session session([] {
        // The first call opens on place 15, the second where the first was left. The third starts
        // from the top, as the position is not carried over to another desk name.
        show_results(RESULTS_ON_SCREEN, false, 15);
        show_results(RESULTS_ON_SCREEN);
        desk().name = "OTHER.ZEP";
        show_results(RESULTS_ON_SCREEN);
    });
    EXPECT_SHOWS("14:30 │05\\03\\94│ 18 │   3 │ 02:05 │  5  │ 5,7");
    EXPECT_EQ(name_on_row(0), "E7");
    EXPECT_EQ(selected_name(), "E15");
    // Held down, the button repeats the scroll, and two seconds bring the list to its end, with
    // E12 on top.
    session.hold(cell_centre(75, 22) + Point{0, 5});
    session.wait(2s);
    session.release();
    session.click(*find_text("E13"));
    // Nothing is deleted in this window: E13 is still there when it reopens.
    session.press(Key::del);
    session.click(cell_centre(40, 30));

    EXPECT_EQ(name_on_row(0), "E12");
    EXPECT_EQ(selected_name(), "E13");
    session.click(*find_text("E14"), RIGHT_BUTTON);

    EXPECT_EQ(selected_name(), "E1");
    const Point thumb = cell_centre(75, 15);
    session.hold(thumb);
    for (int dy = 10; dy <= 80; dy += 10) session.move_mouse(thumb + Point{0, dy});
    EXPECT_EQ(name_on_row(8), "E20");
    EXPECT_FALSE(desk().modified);
}

// The list shows its end, where the new result would have come; the arrows light a row again.
TEST(ResultsWindow, ANewResultThatAFullListDidNotKeepLightsNoRow) {
    // 3 results fit in the window and 12 must scroll. The mark 0.5 comes last, so place is count +
    // 1, a row the list does not have.
    for (const int count : {3, 12}) {
        in_own_process([count] {
            start_desk();
            desk().results.stored = ranked_results(count);
            desk().results.working = make_result("Last", 0.5F);
            const int place = insert_new_result(desk().results, count);
            Session session([place] { show_results(RESULTS_ON_SCREEN, false, place); });
            const Text last = "E" + std::to_string(count);
            EXPECT_EQ(selected_name(), "");
            EXPECT_EQ(name_on_row(std::min(count, VISIBLE_ROWS) - 1), last);
            session.press(Key::enter);
            EXPECT_GT(count_pixels(PLOT, Colour::black), 0);
            EXPECT_EQ(count_pixels(PLOT, Colour::brown), 0) << "the chart lights no bar either";
            session.press(Key::enter);
            EXPECT_EQ(selected_name(), "");
            session.press(Key::up);
            EXPECT_EQ(selected_name(), last);
        });
    }
}

TEST(ResultsWindow, DeletesWithinTheCurrentTypeAndRenumbers) {
    start_with_both_types();
    // Cleared so that the last check depends on the deletions alone.
    desk().modified = false;
    Session session(delete_chosen_results);
    EXPECT_FALSE(shows("Tom"));
    session.press(Key::down);
    session.press(Key::backspace);
    EXPECT_EQ(names_in_memory(), (Names{"Léa", "Tom"}));
    for (const Key key : {Key::enter, Key::enter, Key::down, Key::escape}) session.press(key);

    // The message concerns the current type. Tom, of the other type, remains and moves from place
    // 2 to 1.
    EXPECT_SHOWS("Pas de résultats relatifs à ce texte !");
    ASSERT_EQ(names_in_memory(), Names{"Tom"});
    EXPECT_EQ(desk().results.stored[0].place, 1);
    EXPECT_TRUE(desk().modified);
}

TEST(ResultsWindow, DeletingAllNeedsAYes) {
    start_with_both_types();
    Session session([] {
        // Neither Escape nor Enter counts as a yes, so the question has to come up again before
        // CONFIRMER is clicked.
        for (int round = 0; round < 3; ++round) delete_all_results();
    });
    session.press(Key::escape);
    ASSERT_SHOWS("Confirmez-vous l'effacement des résultats (O/N) ?");
    session.press(Key::enter);
    EXPECT_EQ(names_in_memory().size(), 3U);
    session.press(Key::escape);
    session.click(*find_text("CONFIRMER"));
    EXPECT_SHOWS("Pas de résultats relatifs à ce bureau !");
}

TEST(ResultsChart, HasItsBarsAndMeanOnAFreshDeskAndGivesTheFontBack) {
    start_desk();
    add_result(make_result("Léa", 12.9F, 3));
    Session session([] { show_results(RESULTS_ON_SCREEN); });
    session.click(*find_text("14:30"));
    EXPECT_SHOWS("Résultats");
    EXPECT_TRUE(has_mean_line_at(12));
    const int middle = PLOT.left + 160;
    // A one-pixel column through the bar. 12.9 counts as 12: 4.07 * 12 = 48.84 gives the 48, where
    // 12.9 would give 52.
    EXPECT_EQ(count_pixels({middle, PLOT.top, middle, PLOT.bottom}, Colour::green), 48 + 1 + 1);
    EXPECT_EQ(gfx::text_settings().font, Font::script);
    session.press(Key::enter);
    EXPECT_SHOWS("14:30");
}

TEST(ResultsChart, CoversTheCurrentTypeUnlessTheWholeDeskWasAskedFor) {
    start_with_both_types();
    add_result(make_result("Max", 1, 2));
    Session session([] {
        // These numbers depend on the desk format: here 1 and 2 show the current type and the
        // whole desk on the screen, while 2 prints for the arithmetic trainer.
        for (const int output : {1, 2}) show_results(desk().parameters.results_output = output);
    });
    session.press(Key::enter);
    EXPECT_SHOWS("Lettres en chiffres");
    EXPECT_TRUE(has_mean_line_at((18 + 4) / 2));
    for (const Key key : {Key::escape, Key::enter, Key::down}) session.press(key);
    // Marks are cut to whole numbers before the mean is taken: 35 / 4 gives 8, where the exact
    // marks would give 9.
    EXPECT_TRUE(has_mean_line_at((18 + 12 + 4 + 1) / 4));
    EXPECT_EQ(count_pixels(PLOT, Colour::brown), 0);
    EXPECT_GT(count_pixels(PLOT, Colour::blue), 1000);
}

}  // namespace
}  // namespace brindolet::test
