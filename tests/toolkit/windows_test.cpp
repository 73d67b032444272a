/*
 * Checks windows, message boxes, questions, button and scroll bars, the help line and device
 * errors. Most tests hand a body to a Session, which runs it up to its wait for input; the test
 * then sends keys or clicks and looks at the screen or at variables that the body captured by
 * reference. Such variables are declared before the Session, so that they outlive it. Several
 * tests finish by comparing the screen with the fixture's snapshot.
 */
#include "toolkit/windows.h"

#include <sys/stat.h>

#include "toolkit/button_bar.h"
#include "toolkit/device_errors.h"
#include "toolkit/dialogs.h"
#include "toolkit/formats.h"
#include "toolkit/help_line.h"
#include "toolkit/scroll_bar.h"
#include "toolkit/toolkit_fixture.h"

namespace brindolet::test {
namespace {

using Windows = Toolkit;

TEST_F(Windows, NestedWindowsPutBackEveryPixel) {
    Session session([] {
        const OpenWindow outer({10, 8, 70, 26}, Colour::blue, Colour::white, "Dehors");
        {
            const OpenWindow inner({20, 10, 40, 13}, Colour::green, Colour::white);
            put_text("Dedans");
        }
        wait_enter_or_click();
        message_box("Bureau absent ! Chargement du résident.");
        wait_enter_or_click();
    });
    EXPECT_SHOWS("Dehors");
    EXPECT_SHOWS("Dedans");
    // Taken during the first wait, before the message box opens, so that closing the box can be
    // checked apart from closing the window.
    const std::vector<Colour> with_windows = screen_pixels();
    session.press(Key::enter);
    // The message has 39 characters; centred in 80 columns it leaves 20 free on its left.
    EXPECT_EQ(row_text(17).from(20).first(15), "Bureau absent !");
    session.click({5, 400});
    EXPECT_EQ(screen_pixels(), with_windows);
    // Space ends the wait as Enter does, and leaving the body then closes the outer window.
    session.press(Key::space);
    EXPECT_TRUE(screen_restored());
}

TEST_F(Windows, WhatReachesPastTheScreenIsClipped) {
    Session session([] {
        // The screen has 80 columns, so a window that reaches to 84 has no pixels to save or put
        // back beyond its edge.
        const OpenWindow corner({70, 30, 84, 36}, Colour::blue, Colour::white);
        message_box(Text::repeated('x', 100));
    });
    // Of the 100 characters 78 are shown, which leaves one column on either side.
    EXPECT_EQ(row_text(17).from(1).first(78), Text::repeated('x', 78));
    session.press(Key::enter);
    EXPECT_TRUE(screen_restored());
}

TEST_F(Windows, NoMemoryForAWindowIsToldAndEndsTheProgram) {
    // Set before the Session is made, because the body already opens its window while the Session
    // is being constructed.
    world().failing_allocations = 1;
    Session session([] { const OpenWindow window({10, 8, 70, 26}, Colour::blue, Colour::white); });
    EXPECT_SHOWS("Pas de place mémoire !");
    session.press(Key::enter);
    EXPECT_EQ(world().exit_code, 0);
}

TEST_F(Windows, AQuestionIsAnsweredByKeysOrButtons) {
    using enum ConfirmResult;
    std::vector<ConfirmResult> answers;
    Session session([&] {
        while (true)
            answers.push_back(confirm_dialog(Placement::lower_right,
                                             "Confirmez-vous votre sortie du programme (O/N) ?",
                                             cancel));
    });
    // The answer stands after the question and starts from the default, here NON for cancel.
    EXPECT_EQ(row_text(22).from(16).first(52),
              "Confirmez-vous votre sortie du programme (O/N) ? NON");
    EXPECT_EQ(row_text(26).from(27).first(7), "ANNULER");
    EXPECT_EQ(row_text(26).from(50).first(9), "CONFIRMER");

    // Four answers: Enter alone takes the default; o then Enter confirms; n overrides the O typed
    // before it; Escape cancels although OUI was chosen.
    session.type(
        "\r"
        "o\r"
        "On\r"
        "o\x1B");
    // Left moves the choice to confirm. The click beside the buttons is not an answer, so Enter
    // gives the fifth one.
    session.press(Key::left);
    session.click({5, 400});
    session.press(Key::enter);
    session.click(*find_text("CONFIRMER"));
    // A click on a button counts for itself, whatever was chosen by key before.
    session.type("o");
    session.click(*find_text("ANNULER"));
    EXPECT_EQ(answers, (std::vector{cancel, confirm, cancel, cancel, confirm, confirm, cancel}));
}

// Input that the user gave before a question appeared: the first of it sets the question going.
struct EarlyInput {
    const char* what;
    std::function<void(Session&, Point button)> give;
};

const std::vector<EarlyInput> EARLY_INPUTS{
    {"keys typed ahead",
     [](Session& session, Point) {
         // The x starts the work; the o and the Enter behind it would confirm if they were kept
         // for the question.
         for (const char key : Text("xo\r")) session.send({.key = key_word(key)});
     }},
    {"a double click begun before",
     [](Session& session, Point button) {
         // The second press comes 280 ms after the first, when the 150 ms of work are over and the
         // question is already up. It must still count as part of the earlier double click.
         for (const int buttons : {LEFT_BUTTON, 0, LEFT_BUTTON, 0}) {
             session.send(
                 {.kind = host::Input::Kind::mouse, .position = button, .buttons = buttons});
             session.wait(buttons == 0 ? 200ms : 80ms);
         }
     }},
    {"a held Enter",
     [](Session& session, Point) {
         session.send({.key = key_word(Key::enter)});
         // The repeats go on for 400 ms, well past the appearance of the question, so being marked
         // as repeated is what tells them from a new Enter.
         for (int repeat = 0; repeat < 10; ++repeat) {
             session.wait(40ms);
             session.send({.key = key_word(Key::enter), .repeated = true});
         }
     }},
};

TEST_F(Windows, AQuestionOrAMessageAnswersOnlyWhatCameAfterIt) {
    // The button's place has to be known in advance, since the early clicks are sent before there
    // is a button to find on the screen.
    const Point confirm_button = cell_centre(65, 26);
    for (const bool is_question : {true, false}) {
        for (const EarlyInput& early : EARLY_INPUTS) {
            // A process for each of the six cases keeps input and state left by one from reaching
            // the next.
            in_own_process([&] {
                std::optional<ConfirmResult> answer;
                Session session([&] {
                    Event event;
                    while (get_event_shortcuts(event) != ReadResult::event) continue;
                    delay(150ms);  // the work that the first input started
                    if (is_question) {
                        answer = confirm_dialog(Placement::lower_right, "Effacer (O/N) ?",
                                                ConfirmResult::cancel);
                    } else {
                        message_box("Erreur d'écriture !");
                    }
                });
                early.give(session, confirm_button);
                // Long enough for the question to appear and for any early input to do its harm
                // before the check that nothing was answered.
                session.wait(1s);
                EXPECT_FALSE(session.ended()) << early.what;
                EXPECT_SHOWS(is_question ? "Effacer (O/N) ? NON" : "Erreur d'écriture !");

                // A fresh click must work at once. On the message it merely dismisses, so the
                // answer stays empty.
                session.click(confirm_button);
                EXPECT_TRUE(session.ended()) << early.what;
                EXPECT_EQ(answer,
                          is_question ? std::optional(ConfirmResult::confirm) : std::nullopt);
            });
        }
    }
}

TEST_F(Windows, TheButtonBarActsUntilItIsLeftAndOffersToLeaveOnceItHasActed) {
    const ButtonBar bar{{{100, 200, 200, 230}, "IMPRIME"}, {{220, 200, 320, 230}, "SUITE"}};
    int acted = 0;
    const auto run = [&] { run_button_bar(bar, [&] { ++acted; }); };
    // Leaving by the right button is tried apart, because it ends the bar and the rest needs one
    // that is still running.
    in_own_process([&] {
        Session session(run);
        session.click({5, 400}, RIGHT_BUTTON);
        EXPECT_TRUE(session.ended());
    });

    Session session(run);
    // Enter, the letter i and the click on IMPRIME act once each, while the click beside the bar
    // does nothing: three in all.
    session.type("\ri");
    session.click({150, 210});
    session.click({5, 400});
    EXPECT_EQ(acted, 3);
    // After acting, the bar offers SUITE, so Left is needed to reach IMPRIME again for the fourth
    // action. The last Enter falls on SUITE and leaves without acting.
    session.press(Key::left);
    session.type("\r");
    session.press(Key::right);
    session.type("c");
    EXPECT_FALSE(session.ended());
    session.type("\r");
    EXPECT_EQ(acted, 4);
    EXPECT_TRUE(session.ended());
}

TEST_F(Windows, AScrollBarRepeatsAtAHumanPaceAndItsThumbReachesTheEnd) {
    ScrollBar bar{{100, 80, 120, 95}, {100, 210, 120, 225}, {100, 100, 120, 206}};
    // The bar is built without its thumb; drawing places it, and the rectangle is needed for the
    // clicks below.
    draw_scroll_thumb(bar, 80);
    EXPECT_EQ(bar.thumb.height(), 20);
    int steps = 0;
    int first = 0;
    Session session([&] {
        // The first round looks at an empty event, as reading comes at the end of each round.
        for (Event event;; get_event_shortcuts(event)) {
            if (event.is_press_in(bar.down_arrow))
                repeat_while_held(bar, ScrollDirection::down, [&] { ++steps; });
            if (event.is_press_in(bar.thumb))
                drag_scroll_thumb(bar, 80, [&](int now) { first = now; });
        }
    });
    session.click(bar.down_arrow.centre());
    EXPECT_EQ(steps, 1);
    session.hold(bar.down_arrow.centre());
    session.wait(2s);
    session.release();
    // The count still includes the single click, so holding for two seconds adds about 23 steps,
    // roughly twelve a second.
    EXPECT_NEAR(steps, 24, 4);

    session.hold(bar.thumb.centre());
    // The last move lands between 203 and 209. A thumb 20 high, held by its centre, touches the
    // end of the track at 206 when the pointer is at 196, so the position must stop at 80.
    for (int y = bar.thumb.centre().y; y < 210; y += 7) session.move_mouse({110, y});
    EXPECT_EQ(first, 80);
}

// A hint that stands in for a moment, as over a question, gives the line back to what it covered.
TEST_F(Windows, AHintOnTheHelpLinePutsBackTheLineItCovered) {
    program_hooks().status_line_on = [] { return true; };
    show_help_line("Choisissez le bureau, puis validez.");
    {
        const HelpLineGuard hint("OUI recopie ; NON ne sauvegarde rien.");
        // Spaces are removed so that the check rests on the letters and their order alone.
        EXPECT_EQ(remove_spaces(row_text(SCREEN_ROWS)), "OUIrecopie;NONnesauvegarderien.");
    }
    EXPECT_EQ(remove_spaces(row_text(SCREEN_ROWS)), "Choisissezlebureau,puisvalidez.");
}

TEST_F(Windows, DiskAndPrinterFailuresAreToldInFrench) {
    report_critical_error(CriticalError::drive_not_ready, Device::disk);
    EXPECT_EQ(stroked_text(), " Lecteur non prêt !");
    EXPECT_TRUE(check_printer());
    world().printer_ready = false;
    // A missing printer is told in a message that waits for a key, hence the Session. The disk
    // error above returns by itself.
    Session session([] { EXPECT_FALSE(check_printer()); });
    EXPECT_SHOWS("Pas d'imprimante !");
    session.press(Key::enter);
}

TEST(CriticalErrors, AFailureToLoadTheMessagesOwnFontIsNotReportedWithoutEnd) {
    // Opening a socket fails as opening a file on a vanished drive does.
    const Path font = program_folder() / font_file_name(Font::script);
    remove_file(font);
    ASSERT_EQ(mknod(font.c_str(), S_IFSOCK | S_IRUSR, 0), 0);
    // The fonts have to be read again after the reset, so the first message needs the very file
    // that cannot be opened. Reporting that failure would need the font once more, and so on
    // without end.
    gfx::reset(program_folder());
    set_critical_error_handler(report_critical_error);

    // The second round shows that a failure is still reported after the first one. The black fill
    // removes the earlier message, so the yellow pixels are new.
    for (int attempt = 0; attempt < 2; ++attempt) {
        fill_rect_solid(SCREEN_RECT, Colour::black);
        EXPECT_FALSE(File(font, Access::read, Sharing::unrestricted).is_open());
        EXPECT_GT(count_pixels(SCREEN_RECT, Colour::yellow), 0);
    }
}

}  // namespace
}  // namespace brindolet::test
