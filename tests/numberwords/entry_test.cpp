// The word keyboard and the digit keypad as a pupil works them on the main screen, where every
// number typed is read back at once.
#include <algorithm>
#include <functional>
#include <span>

#include "desk/desk_commands.h"
#include "numberwords/pupil.h"
#include "numberwords/trainer.h"
#include "numberwords/words/spelling.h"
#include "toolkit/random.h"

namespace brindolet::tolba {
namespace {

using namespace test;

class Entry : public testing::Test {
protected:
    Entry() { pupil.pass_title(); }

    // What the notebook says of the number written; empty while the entry goes on.
    static std::string translation() {
        const std::string message = stroked_text(NOTEBOOK_MESSAGE).to_utf8();
        const std::string heading = "Votre nombre s'écrit :";
        if (message.starts_with(heading)) return message.substr(heading.size());
        return message == "Traduction impossible !" ? message : "";
    }

    static std::string grouped(std::int64_t number) {
        return format_digit_classes(number).to_utf8();
    }

    // Ends a free translation whatever its state, so that the next starts on an empty slate.
    void leave() { session.press(Key::escape); }

    // What the pupil does, what the slate then shows, and what is read of it.
    struct Played {
        std::function<void()> keys;
        std::string slate;
        std::string read;  // empty while the entry goes on
    };
    // Plays each case from an empty slate.
    void expect_each(std::span<const Played> cases) {
        for (const auto& [keys, slate, read] : cases) {
            keys();
            EXPECT_EQ(pupil.slate(), slate) << slate << ' ' << read;
            EXPECT_EQ(translation(), read) << slate << ' ' << read;
            if (read.empty()) leave();
        }
    }

    Session session{[] {
        install_first_desks();
        run_trainer(make_trainer());
    }};
    NumberPupil pupil{session};
};

// The ways to validate a number once its words are typed.
enum class Ending { enter, end_and_enter, ok_click };

// Every blank a hyphen, "et" included, as the spelling of 1990 has it.
std::string all_hyphens(std::string spelling) {
    std::ranges::replace(spelling, ' ', '-');
    return spelling;
}

// Each ending after each spelling of a word that waits, "cinq"; otherwise one ending in turn. The
// words of every number to 2 000, typed alike, are read in the words tests.
TEST_F(Entry, ANumberTypedInFullInEitherSpellingReadsAsItselfWhateverValidatesIt) {
    pupil.choose_digits_to_words();
    std::vector<std::int64_t> numbers{1'005, 2'000'025, 1'000'000'005, 9'999'999'995};
    for (int number = 1; number <= 100; ++number) numbers.push_back(number);
    Random random;
    for (int i = 0; i < 20; ++i) {
        const int digits = 4 + random.below(7);
        std::int64_t number = 1 + random.below(9);
        for (int digit = 1; digit < digits; ++digit) number = number * 10 + random.below(10);
        numbers.push_back(number);
    }
    int round = 0;
    for (const std::int64_t number : numbers) {
        for (const bool modern : {false, true}) {
            const std::string spelling = modern ? all_hyphens(french(number)) : french(number);
            std::vector<Ending> endings{static_cast<Ending>(round++ % 3)};
            if (spelling.ends_with("cinq")) {
                endings = {Ending::enter, Ending::end_and_enter, Ending::ok_click};
            }
            for (const Ending ending : endings) {
                session.type(spelling);
                if (ending == Ending::end_and_enter) session.press(Key::end);
                if (ending == Ending::ok_click) {
                    pupil.click_key(KEYBOARD_VALIDATE);
                } else {
                    session.press(Key::enter);
                }
                // "vingt-et-un" is written "vingt-un": a link cannot follow a link.
                if (!modern) {
                    EXPECT_EQ(pupil.slate(), spelling);
                }
                EXPECT_EQ(translation(), grouped(number))
                    << '"' << spelling << "\" ended by " << static_cast<int>(ending);
            }
        }
    }
}

TEST_F(Entry, AWaitingWordIsWrittenByWhateverEndsIt) {
    pupil.choose_digits_to_words();
    const Played cases[] = {
        {[&] { session.type("cinq-cents\r"); }, "cinq-cents", "500"},
        {[&] { session.type("vingt-cinq-mille\r"); }, "vingt-cinq-mille", "25 000"},
        {[&] { session.type("cinq-mille\r"); }, "cinq-mille", "5 000"},
        {[&] { session.type("cinq\r"); }, "cinq", "5"},
        {[&] {
             session.type("trente-cinq");
             session.press(Key::end);
             session.press(Key::enter);
         },
         "trente-cinq", "35"},
        {[&] {
             session.type("trente-cinq");
             pupil.click_key(KEYBOARD_VALIDATE);
         },
         "trente-cinq", "35"},
        {[&] {
             session.type("trente-cinq");
             pupil.click_words("mille");
             session.press(Key::enter);
         },
         "trente-cinq mille", "35 000"},
    };
    expect_each(cases);
}

TEST_F(Entry, LettersThatMakeNoWordWriteNothing) {
    pupil.choose_digits_to_words();
    const struct {
        std::string keys;  // "\r" is Enter
        std::string slate;
        std::string read;  // empty while the entry goes on
    } cases[] = {
        // A plural s on a word that takes none.
        {"deux milles\r", "deux mille", "2 000"},
        {"deux milles \r", "deux mille", "2 000"},
        {"trentes\r", "trente", "30"},
        {"quatres\r", "quatre", "4"},
        {"trentes-deux\r", "trente-deux", "32"},
        {"six cents milles\r", "six cent mille", "600 000"},
        // A doubled letter.
        {"quatree\r", "quatre", "4"},
        {"un millionn\r", "un million", "1 000 000"},
        {"vingtt et un\r", "vingt et un", "21"},
        {"sixx \r", "six", "6"},
        // A stray letter after "cinq", which waited for more, keeps it.
        {"cinqs \r", "cinq", "5"},
        {"cinqs\r", "cinq", "5"},
        {"cinqs cents\r", "cinq cents", "500"},
        {"vingt-cinqs\r", "vingt-cinq", "25"},
        // Letters that went wrong on their way.
        {"qxu \r", "", ""},
        {"deux qxu\r", "deux", "2"},
    };
    for (const auto& [keys, slate, read] : cases) {
        session.type(keys);
        EXPECT_EQ(pupil.slate(), slate) << keys;
        EXPECT_EQ(translation(), read) << keys;
        if (read.empty()) leave();
    }
}

// Each case ended in every way that a pupil validates.
TEST_F(Entry, ShortcutsAndSlipsWriteWhatThePupilMeantHoweverTheNumberIsValidated) {
    pupil.choose_digits_to_words();
    const struct {
        std::string letters;
        std::string slate;
        std::string read;  // empty when nothing is written
    } cases[] = {
        // The only word that begins with a letter comes at once, after another word too.
        {"veu", "vingt et un", "21"},
        {"ceu", "cent un", "101"},
        {"milleu", "mille un", "1 001"},
        // Letters that begin several words write the lit one.
        {"qua", "quatre", "4"},
        {"mi", "mille", "1 000"},
        {"ci", "cinq", "5"},
        // A slip is dropped alone.
        {"qxquatre", "quatre", "4"},
        {"triostrois", "trois", "3"},
        {"trios", "", ""},
        {"cinqs cents", "cinq cents", "500"},
        {"vingt-cinqs", "vingt-cinq", "25"},
        {"deux milles", "deux mille", "2 000"},
        {"quatres", "quatre", "4"},
        {"trentes", "trente", "30"},
        {"quatree", "quatre", "4"},
        {"vingt ets un", "vingt et un", "21"},
    };
    const std::pair<const char*, std::function<void()>> endings[] = {
        {"a blank and Enter", [&] { session.type(" \r"); }},
        {"Enter", [&] { session.press(Key::enter); }},
        {"End and Enter",
         [&] {
             session.press(Key::end);
             session.press(Key::enter);
         }},
        {"OK", [&] { pupil.click_key(KEYBOARD_VALIDATE); }},
    };
    for (const auto& [letters, slate, read] : cases) {
        for (const auto& [name, ending] : endings) {
            session.type(letters);
            ending();
            EXPECT_EQ(pupil.slate(), slate) << letters << ", then " << name;
            EXPECT_EQ(translation(), read) << letters << ", then " << name;
            leave();
        }
    }
}

TEST_F(Entry, EnterValidatesWhatThePupilChoseAndWritesNothingOfItsOwn) {
    pupil.choose_digits_to_words();
    const Played cases[] = {
        {[&] {
             pupil.click_words("vingt");
             session.press(Key::enter);
         },
         "vingt", "20"},
        {[&] { session.type("trois vingt\b\r"); }, "trois", "3"},
        {[&] {
             pupil.type_words("trois vingt");
             session.press(Key::del);
             session.press(Key::enter);
         },
         "trois", "3"},
        {[&] { session.type("vingt\r"); }, "vingt", "20"},
        {[&] { session.type("de\r"); }, "deux", "2"},
        {[&] { session.type("deux cents\r"); }, "deux cents", "200"},
        {[&] { session.type("vingt et un \r"); }, "vingt et un", "21"},
        {[&] { session.type("quatre-vingts\r"); }, "quatre-vingts", "80"},
        {[&] { session.type("vingt-cinq\r"); }, "vingt-cinq", "25"},
        {[&] { session.type("deux\b\r"); }, "", ""},
        // No number ends with a link.
        {[&] { session.type("vingt-\r\r"); }, "vingt-", ""},
        {[&] { session.type("vingt et\r"); }, "vingt et", ""},
        // On the empty slate.
        {[&] { session.type("\r\r"); }, "", ""},
        {[&] {
             session.press(Key::end);
             session.press(Key::enter);
         },
         "", ""},
        // A key chosen with the arrows stays chosen, for Enter and for a blank, until a typed
        // letter, a click or Backspace.
        {[&] {
             session.press(Key::right);
             session.press(Key::enter);
         },
         "deux", ""},
        {[&] {
             session.press(Key::right);
             session.type("\r\r");
         },
         "deux deux", ""},
        {[&] {
             session.type("qua");
             session.press(Key::right);
             session.type("\r\r");
         },
         "cinq cinq", ""},
        {[&] {
             session.press(Key::home);
             session.type("  ");
         },
         "un un", ""},
        {[&] {
             session.press(Key::right);
             session.type("\rcents\r");
         },
         "deux cents", "200"},
        {[&] {
             session.press(Key::right);
             session.press(Key::enter);
             pupil.click_words("mille");
             session.press(Key::enter);
         },
         "deux mille", "2 000"},
        {[&] {
             session.press(Key::right);
             session.type("\r\r\b\r");
         },
         "deux", "2"},
        // A blank after a click, Backspace or DEL writes nothing.
        {[&] {
             pupil.click_words("vingt");
             session.type(" \r");
         },
         "vingt", "20"},
        {[&] { session.type("vingt trois\b deux\r"); }, "vingt deux", "22"},
        {[&] {
             session.type("vingt trois");
             session.press(Key::del);
             session.type(" deux\r");
         },
         "vingt deux", "22"},
        // A click on the erase key drops the letters that wait and leaves the words.
        {[&] {
             session.type("trente qua");
             pupil.click_key(KEYBOARD_ERASE);
             session.press(Key::enter);
         },
         "trente", "30"},
        {[&] {
             session.type("trentes");
             pupil.click_key(KEYBOARD_ERASE);
             session.press(Key::enter);
         },
         "trente", "30"},
        // Space does nothing on the erase and validate keys.
        {[&] {
             pupil.type_words("deux cent");
             session.press(Key::end);
             session.press(Key::left);
             session.type(" ");
         },
         "deux cents", ""},
        {[&] {
             pupil.type_words("deux");
             session.press(Key::end);
             session.type(" ");
         },
         "deux", ""},
        // The erase key stays chosen, to erase word after word.
        {[&] {
             pupil.type_words("deux cent trois");
             session.press(Key::end);
             session.press(Key::left);
             session.type("\r\r");
         },
         "deux", ""},
    };
    expect_each(cases);

    session.type("douze\r");
    ASSERT_EQ(translation(), "12");
    session.press(Key::enter);  // once more, to go on from the number read
    EXPECT_EQ(pupil.slate(), "");
    session.type("douze\r");
    EXPECT_EQ(translation(), "12") << "the Enter left nothing behind";
}

// A typed key between two clicks ends any double click, also after a translation left with Esc.
TEST_F(Entry, OkDigitsAndOkAtOnceTranslate) {
    const Point validate = keypad_key_rect(2, 3).centre();
    const auto send_mouse = [&](Point position, int buttons) {
        session.send({.kind = host::Input::Kind::mouse, .position = position, .buttons = buttons});
        session.wait(60ms);
    };
    session.move_mouse(validate);
    for (const bool after_escape : {false, true}) {
        if (after_escape) {
            session.type("5");
            session.press(Key::escape);
        }
        // As quick hands do it: OK, 7 and OK within a quarter of a second.
        for (const int buttons : {LEFT_BUTTON, 0}) send_mouse(validate, buttons);
        session.send({.key = key_word('7')});
        session.wait(100ms);
        for (const int buttons : {LEFT_BUTTON, 0}) send_mouse(validate, buttons);
        session.wait(1s);
        EXPECT_NE(stroked_text(NOTEPAD_TEXT).to_utf8().find("Vous avez tapé : 7"),
                  std::string::npos)
            << "after Esc: " << after_escape;
        session.press(Key::escape);
    }
}

TEST_F(Entry, BackspaceDropsWaitingLettersBeforeAWord) {
    pupil.choose_digits_to_words();
    session.type("soixante-qu\b");
    EXPECT_EQ(pupil.slate(), "soixante-");
    session.type("dix\r");
    EXPECT_EQ(translation(), "70");

    session.type("soixante-qu\b\b");
    EXPECT_EQ(pupil.slate(), "");
    session.type("cinq\b\b");
    EXPECT_EQ(pupil.slate(), "");
    session.type("deux cinq");
    session.press(Key::del);
    session.type("\r");
    EXPECT_EQ(translation(), "2");
}

// However fast the keys come, the slate has every one of them a tick after the last, and on the
// keypad a burst of digits reads as it was typed.
TEST_F(Entry, EveryKeyOfABurstIsOnTheSlateWithinATickOfTheLast) {
    constexpr Milliseconds TICK{55};
    constexpr std::int64_t LONGEST = 9'999'999'999;
    const auto burst = [&](const std::string& keys, Milliseconds gap) {
        for (const char key : keys) {
            session.send({.key = key_word(key)});
            session.wait(gap);
        }
    };
    burst("9876543210", 10ms);
    session.press(Key::enter);
    EXPECT_NE(stroked_text(NOTEPAD_TEXT).to_utf8().find("Vous avez tapé : 9 876 543 210"),
              std::string::npos);

    pupil.choose_digits_to_words();
    for (const Milliseconds gap : {10ms, 30ms, 50ms}) {
        burst(french(LONGEST), gap);
        session.wait(TICK - gap);
        EXPECT_EQ(pupil.slate(), french(LONGEST)) << gap.count() << " ms between the keys";
        session.press(Key::enter);
        EXPECT_EQ(translation(), grouped(LONGEST)) << gap.count() << " ms between the keys";
    }
}

TEST_F(Entry, TheKeypadValidatesWhatThePupilChose) {
    const auto display_digits = [] { return count_pixels(KEYPAD_DISPLAY, Colour::black) > 0; };
    const auto shown = [] { return stroked_text(NOTEPAD_TEXT).to_utf8(); };
    const auto click_digit = [&](int row, int column) {
        session.click(keypad_key_rect(row, column).centre());
    };
    // "Vous avez tapé : " and the digits, once a number is validated.
    const struct {
        std::function<void()> keys;
        std::string typed;
    } cases[] = {
        {[&] {
             click_digit(1, 1);  // 5
             session.press(Key::enter);
         },
         "5"},
        {[&] {
             click_digit(1, 1);
             click_digit(0, 0);  // 7
             session.press(Key::enter);
         },
         "57"},
        {[&] { session.type("12\b\r"); }, "1"},
        // A key chosen with the arrows stays chosen until a typed digit, a click or Backspace.
        {[&] {
             session.press(Key::home);
             session.type("\r\r");
             session.press(Key::end);
             session.press(Key::enter);
         },
         "77"},
        {[&] {
             session.press(Key::right);
             session.type("\r\r");
             session.press(Key::end);
             session.press(Key::enter);
         },
         "88"},
        {[&] {
             session.press(Key::home);
             session.type("\r");
             session.press(Key::right);
             session.type("\r\r3\r");
         },
         "7 883"},
        {[&] {
             session.press(Key::home);
             session.type("\r");
             click_digit(1, 1);
             session.press(Key::enter);
         },
         "75"},
        {[&] {
             session.press(Key::home);
             session.type("\r\r\b\r");
         },
         "7"},
    };
    for (const auto& [keys, typed] : cases) {
        keys();
        EXPECT_NE(shown().find("Vous avez tapé : " + typed), std::string::npos) << typed;
    }

    session.type("\r\r\r");
    EXPECT_FALSE(display_digits()) << "Enter types no 7";
    session.press(Key::escape);

    // The eleventh digit, typed, clicked or pressed by Enter, changes nothing, not even the key
    // chosen with the arrows.
    session.type("1234567890");
    session.press(Key::home);
    click_digit(1, 1);
    session.type("5\r");
    session.press(Key::backspace);
    session.press(Key::end);
    session.press(Key::enter);
    EXPECT_NE(shown().find("Vous avez tapé : 123 456 789"), std::string::npos) << shown();
}

}  // namespace
}  // namespace brindolet::tolba
