/*
 * Drives the parameter editor at two levels: key strings applied straight to a ParameterEdit, then
 * the whole dialog worked by mouse and keyboard. The first level lays starting values over a
 * table's defaults, runs the keys and clamps once at the end. The dialog tests start a desk, open
 * the dialog inside a Session and compare desk().parameters while it is open or after it is left.
 */
#include <cstdlib>

#include "desk/desk_fixture.h"
#include "desk/editor/parameter_edit.h"
#include "toolkit/formats.h"

namespace brindolet::test {
namespace {

// "<" and ">" are the arrows, "~" is Backspace, "^" is Insert and "|" a click before the text.
ParameterSet edited_from(const DeskFormat& format, ParameterSetId id, const ParameterSet& stored,
                         int row, const Text& keys) {
    const ParameterRows rows = format.table(id).rows;
    ParameterEdit edit = start_parameter_edit(rows, format.choice_letters, stored);
    go_to_parameter_row(edit, row);
    for (const char key : keys) {
        switch (key) {
            case '<': step_parameter(edit, -1); break;
            case '>': step_parameter(edit, 1); break;
            case '|': edit.caret = 0; break;
            case '~': edit_parameter_text(edit, key_word(Key::backspace), stored); break;
            case '^': edit_parameter_text(edit, key_word(Key::insert), stored); break;
            default: edit_parameter_text(edit, key_word(key), stored);
        }
    }
    // Clamping waits for the last key, so that a text may be empty or out of range on the way, as
    // in "~~35".
    return clamp_edited_set(edit.set, rows);
}

ParameterSet edited(const DeskFormat& format, ParameterSetId id, int row, const Text& keys,
                    const std::vector<std::pair<int, int>>& starting_values = {}) {
    const ParameterRows rows = format.table(id).rows;
    ParameterSet stored = default_parameter_set(rows);
    for (const auto& [at, value] : starting_values) set_row_value(stored, rows, at, value);
    return edited_from(format, id, stored, row, keys);
}

TEST(ParameterEdit, KeysChangeOneRow) {
    const DeskFormat vask = vask::make_desk_format();
    const DeskFormat tolba = tolba::make_desk_format();
    // RESULTS_KEPT starts at 25 and may reach 299. In "47" the 7 finds no room after 254. In "|40"
    // the 4 overwrites the 2 and the 0 goes to the end: 450, clamped to 299. "|0~" makes 05, then
    // 0, clamped to 1. "~<<" goes from 2 to 1 and round to 299, and an emptied text comes back as
    // 25.
    const struct {
        // Held by reference, so both formats must be named and outlive the table.
        const DeskFormat& format;
        ParameterId id;
        Text keys;
        Text confirmed;
    } cases[] = {
        {vask, vask::LEARNING_MODE, ">", "app"},
        {vask, vask::LEARNING_MODE, ">>", "ctl"},
        {vask, vask::LEARNING_MODE, "|x", "app"},
        {vask, vask::POSITIVE_ANSWERS, "|C", "non"},
        {vask, vask::POSITIVE_ANSWERS, "~~~n", "non"},
        {vask, parameter::RESULTS_KEPT, "47", "254"},
        {vask, parameter::RESULTS_KEPT, "|40", "299"},
        {vask, parameter::RESULTS_KEPT, "|0~", "1"},
        {vask, parameter::RESULTS_KEPT, "~~", "25"},
        {vask, parameter::RESULTS_KEPT, "~<<", "299"},
        {vask, parameter::RESULTS_KEPT, "^|1", "125"},
        {vask, parameter::QUESTION_COUNT, "~~35", "35"},
        {vask, parameter::RESULTS_KEPT, "~~0", "1"},
        {vask, parameter::INSISTENCE, "00", "99"},
        {tolba, parameter::INSISTENCE, "00", "300"},
        {tolba, tolba::COUNT_ET, "|x", "non"},
        {tolba, tolba::COUNT_ET, "|O|x", "oui"},
    };
    // A stray x moves vask's learning mode on to app, as one step right does, but leaves tolba's
    // COUNT_ET as it was, non at first and oui after O.
    for (const auto& [format, id, keys, confirmed] : cases) {
        EXPECT_EQ(edited(format, id.set, id.row, keys).texts[id.row], confirmed) << keys;
    }
}

// A stored text may end in a blank that does not show, as a fresh desk of Tressalie has "25 ".
// Backspace erases the last digit that shows, in every row of numbers of both trainers.
TEST(ParameterEdit, BackspaceErasesADigitThatShows) {
    for (const auto make_format : {vask::make_desk_format, tolba::make_desk_format}) {
        const DeskFormat format = make_format();
        for (const ParameterSetId id : {ParameterSetId::settings, ParameterSetId::lengths}) {
            const ParameterRows rows = format.table(id).rows;
            for (int row = 0; row < std::ssize(rows); ++row) {
                ParameterSet stored = default_parameter_set(rows);
                const Text digits = format_number(stored.values[row]);
                if (rows[row].is_choice() || digits.length() == VALUE_TEXT_LENGTH) continue;
                stored.texts[row] = digits + " ";
                // "25 " and "~7" must give 27. This number is not clamped but the edited one is,
                // so a row whose range excludes it would not match.
                const int expected =
                    std::atoi((digits.first(digits.length() - 1) + "7").bytes().c_str());
                EXPECT_EQ(edited_from(format, id, stored, row, "~7").values[row], expected)
                    << rows[row].label;
            }
        }
    }
}

TEST(ParameterEdit, TheEndsOfARangePushEachOther) {
    using Range = std::pair<int, int>;
    // An end stepped past the other takes it along: {4, 4} gives {5, 5}. A step beyond 0 or 9 goes
    // round to the other end instead: {0, 6} gives {6, 6} and {2, 9} gives {2, 2}. In "0>" the
    // typed 50 first comes down to 7, the high end, and the step then makes {8, 8}.
    const struct {
        Range before;
        int end;
        Text keys;
        Range after;
    } cases[] = {
        {{4, 4}, 0, ">", {5, 5}},  {{4, 4}, 1, "<", {3, 3}},  {{9, 9}, 0, ">", {9, 9}},
        {{0, 0}, 1, "<", {0, 0}},  {{0, 6}, 0, "<", {6, 6}},  {{2, 9}, 1, ">", {2, 2}},
        {{5, 7}, 1, "|2", {2, 2}}, {{5, 7}, 0, "0>", {8, 8}}, {{5, 7}, 1, "0", {5, 9}},
    };
    for (const int low : {tolba::MIN_ZEROS.row, tolba::MIN_TENS.row}) {
        for (const auto& [before, end, keys, after] : cases) {
            // The high end is the row just after the low one, so low + end is the edited row.
            const ParameterSet set =
                edited(tolba::make_desk_format(), ParameterSetId::lengths, low + end, keys,
                       {{low, before.first}, {low + 1, before.second}});
            EXPECT_EQ(Range(set.values[low], set.values[low + 1]), after) << keys;
        }
    }
}

TEST(ParameterDialog, TheMouseStepsAValueAndConfirms) {
    start_desk();
    const std::vector<Colour> before = screen_pixels();
    Session session([] { edit_parameters_dialog(ParameterSetId::lengths); });
    const int fuse_row = find_text("Longueur de la mèche")->y;
    const Point right_arrow{cell_centre(60, 1).x + 4, fuse_row};
    session.click(right_arrow);
    session.click(right_arrow);
    // This click chooses the row, so that Key::left lowers Insistance and not the fuse length.
    session.click({cell_centre(55, 1).x, find_text("Insistance")->y + 3});
    session.press(Key::left);
    // The clicks have already made 7 of the 5 in the dialog, but the desk changes at CONFIRMER.
    EXPECT_EQ(desk().parameters.value(vask::FUSE_LENGTH), 5);

    session.click(*find_text("CONFIRMER"));
    EXPECT_EQ(desk().parameters.value(vask::FUSE_LENGTH), 7);
    EXPECT_EQ(desk().parameters.value(parameter::INSISTENCE), 2);
    EXPECT_TRUE(desk().modified);
    EXPECT_TRUE(screen_pixels() == before);
}

TEST(ParameterDialog, BackspaceErasesWhatShowsOnAFreshDeskOfTressalie) {
    start_desk(tolba::make_desk_format());
    Session session([] { edit_parameters_dialog(ParameterSetId::settings); });
    // Both must take a digit of "25 "; if the blank used one up, the 2 would stay and typing 30
    // would give 230.
    for (const Key key : {Key::backspace, Key::backspace}) session.press(key);
    session.type("30");
    EXPECT_SHOWS(" Nombre total de résultats classés");
    session.press(Key::enter);
    EXPECT_EQ(desk().parameters.value(parameter::RESULTS_KEPT), 30);
}

TEST(ParameterDialog, CancellingKeepsOnlyTheStatusLine) {
    start_desk();
    Session session([] { edit_parameters_dialog(ParameterSetId::settings); });
    // The dialog opens on its first row, so the first Key::up goes round to the last.
    for (const Key key : {Key::up, Key::right, Key::up, Key::right}) session.press(key);
    EXPECT_SHOWS("Affiche-t-on la ligne d'explication au bas de l'écran ?");
    session.press(Key::right);
    EXPECT_FALSE(shows("Affiche-t-on"));
    session.press(Key::left);
    session.press(Key::escape);
    // The status line follows each change at once and survives Escape; the other change does not,
    // and the desk counts as unmodified.
    EXPECT_TRUE(desk().parameters.is_yes(parameter::STATUS_LINE));
    EXPECT_FALSE(desk().parameters.is_yes(parameter::SOUND_ON));
    EXPECT_FALSE(desk().modified);
}

TEST(ParameterDialog, EachRowsHelpLineShowsWholeAndInGoodFrench) {
    std::vector<Text> helps;
    for (const auto& make_format : {vask::make_desk_format, tolba::make_desk_format}) {
        for (const ParameterSetId set : {ParameterSetId::settings, ParameterSetId::lengths}) {
            const DeskFormat format = make_format();
            for (const ParameterRow& row : format.table(set).rows) helps.emplace_back(row.help);
            in_own_process([&format, set] {
                start_desk(format);
                // A help line needs the status line, which starts off on a vask desk.
                set_parameter(parameter::STATUS_LINE, CHOICE_YES);
                Session session([set] { edit_parameters_dialog(set); });
                for (const ParameterRow& row : format.table(set).rows) {
                    EXPECT_SHOWS(row.help);
                    session.press(Key::down);
                }
            });
        }
    }
    // A count of 1 over the four tables also fails a sentence repeated in another table.
    for (const char* help :
         {" Attend-on la frappe d'une touche pour poursuivre si la réponse est juste ?",
          " Sans effet : mille, million, milliard sont toujours jaunes dès le 2e essai.",
          " Un point de séparation matérialise les classes sur l'écran de la calculette.",
          " L'absence (ou la présence) d'un '-' est-elle considérée comme une faute ?",
          " La quantité de zéros du nombre demandé est égale ou supérieure à ce paramètre.",
          " La quantité de zéros du nombre demandé est égale ou inférieure à ce paramètre."}) {
        EXPECT_EQ(std::ranges::count(helps, Text(help)), 1) << help;
    }
}

TEST(ParameterDialog, OnlyEnterGivesResultsUp) {
    // Key::left lowers the limit from 25 to 24, which would drop 16 of the 40 results. Enter
    // accepts that; Space keeps them all and the limit becomes 40, the number held, rather than 25
    // again.
    for (const auto& [answer, kept] : {std::pair{Key::enter, 24}, {Key::space, 40}}) {
        in_own_process([&] {
            start_desk();
            desk().results.stored = ranked_results(40);
            Session session([] { edit_parameters_dialog(ParameterSetId::settings); });
            session.press(Key::left);
            session.press(Key::enter);
            ASSERT_SHOWS("Suppression de résultats ! Tapez sur Entrée pour confirmation.");
            session.press(answer);
            EXPECT_EQ(names_in_memory(), names_of(ranked_results(kept)));
            EXPECT_EQ(desk().parameters.value(parameter::RESULTS_KEPT), kept);
        });
    }
}

}  // namespace
}  // namespace brindolet::test
