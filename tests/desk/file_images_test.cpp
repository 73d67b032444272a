/*
 * Checks the bytes of desk, desk list and results files against images built by hand, and feeds
 * damaged copies to the decoders. The exact tests decode an image, compare the fields it should
 * set, then encode again and expect the same bytes. A trainer's choices live in memory outside the
 * decoded file, so a desk is checked by passing them through that memory. The damage tests accept
 * a refusal, but whatever does load has to be within bounds.
 */
#include "desk/files/file_images.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "desk/desk_fixture.h"
#include "desk/files/desk_names.h"
#include "desk/report/result_lines.h"

namespace brindolet::test {
namespace {

void place(Bytes& image, int offset, const Bytes& bytes) {
    std::ranges::copy(bytes, image.begin() + offset);
}

void place_text(Bytes& image, int offset, const Text& text) {
    std::ranges::copy(text, image.begin() + offset);
}

void place_set(Bytes& image, int offset, const Bytes& values, const std::vector<Text>& texts) {
    place(image, offset, values);
    for (int row = 0; row < std::ssize(texts); ++row) {
        // Texts start 40 bytes after the values and take four bytes a row, so the text of row 2
        // lies at offset + 48. A shorter text leaves zeros behind it.
        place_text(image, offset + 40 + 4 * row, texts[row]);
    }
}

// Two bytes come before the ten characters, which makes 12. The later blocks are counted from
// here, LEVELS being 283 and OPTIONS 1131.
constexpr int BLOCK = 12;  // behind a name of ten characters
constexpr int LEVELS = BLOCK + 271;
constexpr int OPTIONS = LEVELS + 848;

Bytes first_arithmetic_desk() {
    Bytes image(OPTIONS + 112);
    image[0] = 10;
    place_text(image, 2, "DEFAUT.ZEP");
    place_set(image, BLOCK,
              {25, 0, 3, 0, 254, 255, 255, 255, 255, 255, 254, 255, 254, 255, 254, 255},
              {"25", "3", "ctl", "oui", "oui", "non", "non", "non"});
    place_set(image, BLOCK + 120, {20, 0, 3, 0, 5, 0, 1, 0, 3, 0}, {"20", "3", "5", "1", "3"});
    place(image, BLOCK + 262, {0, 0, 1, 0, 0, 0, 1, 0, 0});
    for (int grid = 0; grid < 8; ++grid) place(image, LEVELS + 100 * grid + 2, Bytes(8, 1));
    // After eight grids of 100 bytes come eight groups of four flags, then four more groups from
    // 832. The third flag is set in the first eight and the second in the others: 802 is 800 + 2,
    // and 833 is 832 + 1.
    for (const int flag : {802, 806, 810, 814, 818, 822, 826, 830, 833, 837, 841, 845}) {
        image[LEVELS + flag] = 1;
    }
    place(image, OPTIONS + 2, Bytes(8, 1));
    place(image, OPTIONS + 100, {1, 0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0});
    return image;
}

Bytes first_number_words_desk() {
    Bytes image(BLOCK + 288);
    image[0] = 10;
    place_text(image, 2, "DEFAUT.KIB");
    place_set(image, BLOCK,
              {25, 0, 255, 255, 254, 255, 254, 255, 254, 255, 254, 255, 254, 255, 254, 255},
              {"25 ", "oui", "non", "non", "non", "non", "non", "non"});
    place_set(image, BLOCK + 120, {20, 0, 3, 0, 120, 0, 0, 0, 9, 0, 0, 0, 9, 0},
              {"20", "3", "120", "0", "9", "0", "9"});
    place(image, BLOCK + 260, {1, 1, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1});
    return image;
}

// Decodes into the choices in memory.
DeskFile take_in(const Bytes& image, const DeskFormat& format) {
    DeskFile file = decode_desk_file(image, format).value();
    format.choices.decode(file.choices);
    // Encoding again from memory makes a later comparison cover both directions; the bytes read
    // from the image would match themselves whatever decode did.
    file.choices = format.choices.encode();
    return file;
}

TEST(DeskFile, TheFirstDesksAreExactToTheByte) {
    install_first_desks();
    EXPECT_EQ(read_file(in_folder("DEFAUT.ZEP")), first_arithmetic_desk());
    EXPECT_EQ(read_file(in_folder("DEFAUT.KIB")), first_number_words_desk());
    EXPECT_EQ(read_file(in_folder("burvask.bur")),
              (Bytes{'D', 'E', 'F', 'A', 'U', 'T', '.', 'Z', 'E', 'P', 0, 0}));
    EXPECT_EQ(decode_desk_list_file(read_file(in_folder("burtolba.bur"))), "DEFAUT.KIB");
}

TEST(DeskFile, EachArithmeticChoiceHasItsOwnByte) {
    Bytes image = first_arithmetic_desk();
    place(image, BLOCK + 267, {1, 4, 2});
    // Number grids run by term first: 400 + 300 + 99 is term 1, table 3, number 99. The scales run
    // by table first: 804 + 8 + 3 is table 1, term 1, scale 3.
    for (const int flag : {100 + 57, 400 + 300 + 99, 800 + 16 + 0, 804 + 8 + 3, 832 + 12 + 2}) {
        image[LEVELS + flag] = 1;
    }
    // Past the 100 numbers the options are groups of three, starting at 100, 103, 106 and 109, so
    // 104 is lengths[1] and 111 is kinds[2].
    for (const int flag : {42, 102, 104, 108, 111}) image[OPTIONS + flag] = 1;
    Bytes with_pointers_and_tail = image;
    // These eight bytes and the extra one at the end must not matter: the last check expects zeros
    // in their place and no tail.
    place(with_pointers_and_tail, BLOCK + 254, Bytes(8, 0xAB));
    with_pointers_and_tail.push_back(26);

    const DeskFile file = take_in(with_pointers_and_tail, vask::make_desk_format());
    const auto& [operations, level_operation, tables, options] = vask::choices();
    EXPECT_TRUE(operations[5]);
    EXPECT_EQ(level_operation, 4);
    EXPECT_EQ(file.parameters.results_output, 2);
    EXPECT_TRUE(tables[1].terms[0].numbers[57] && tables[3].terms[1].numbers[99]);
    EXPECT_TRUE(tables[2].terms[0].scales[0] && tables[1].terms[1].scales[3] && tables[3].kinds[2]);
    EXPECT_TRUE(options.numbers[42] && options.operators[2] && options.lengths[1] &&
                options.depths[2] && options.kinds[2]);
    EXPECT_EQ(encode_desk_file(file), image);
}

TEST(DeskFile, EachNumberWordsChoiceHasItsOwnByte) {
    Bytes image = first_number_words_desk();
    image[BLOCK + 261] = 2;
    place(image, BLOCK + 283, {1, 7, 0, 5});

    const DeskFile file = take_in(image, tolba::make_desk_format());
    EXPECT_EQ(tolba::choices().exercise_type, tolba::ExerciseType::words_to_digits);
    EXPECT_EQ(tolba::choices().menu_exercise_type, tolba::ExerciseType::digits_to_words);
    EXPECT_TRUE(tolba::choices().level_flags_2[9] && !tolba::choices().level_flags_1[9]);
    EXPECT_EQ(tolba::choices().last_level_item, 7);
    EXPECT_EQ(file.parameters.results_output, 5);
    EXPECT_EQ(encode_desk_file(file), image);
}

TEST(DeskFile, AResetComesBackToTheFirstTypeAndKeepsTheLevelsOfTheSecond) {
    Bytes image = first_number_words_desk();
    place(image, BLOCK + 260, {2, 2, 0, 0, 0, 0, 0, 1});
    // The flags of the second type start here, so items 2 and 9 are ticked. The reset must leave
    // them alone while it puts back items 0 and 1 of the first type.
    place(image, BLOCK + 274, {0, 0, 1, 0, 0, 0, 0, 0, 0, 1});
    const DeskFormat format = tolba::make_desk_format();
    take_in(image, format);

    format.choices.reset();
    EXPECT_EQ(tolba::choices().exercise_type, tolba::ExerciseType::words_to_digits);
    EXPECT_EQ(tolba::choices().menu_exercise_type, tolba::ExerciseType::words_to_digits);
    EXPECT_TRUE(tolba::choices().level_flags_1[0] && tolba::choices().level_flags_1[1]);
    tolba::LevelFlags ticked{};
    ticked[2] = ticked[9] = true;
    EXPECT_EQ(tolba::choices().level_flags_2, ticked);
}

TEST(DeskFile, ValuesAreBroughtIntoBoundsButForTheZerosThatExercisesHandle) {
    Bytes image = first_number_words_desk();
    // The first value is 0x7FFF, far above the limit of 299, and its text fills all four bytes
    // with no zero to end it. Both texts have to be rewritten from the corrected values.
    place_set(image, BLOCK, {0xFF, 0x7F, 7, 0}, {"ABCD", "EFGH"});
    // Read as pairs of bytes these are 0, 0, 0, 50, 99, 8 and 2. The first two zeros stay, the
    // third rises to 1, and 50, 99 and 8 come down to 9, 9 and 2.
    place(image, BLOCK + 120, {0, 0, 0, 0, 0, 0, 50, 0, 99, 0, 8, 0, 2, 0});

    const DeskParameters read = take_in(image, tolba::make_desk_format()).parameters;
    EXPECT_EQ(read.value(parameter::RESULTS_KEPT), 299);
    EXPECT_EQ(read.settings.texts[0], "299");
    EXPECT_EQ(read.settings.texts[1], "oui");
    EXPECT_EQ(read.lengths.values, (std::array<int, PARAMETER_ROWS>{0, 0, 1, 9, 9, 2, 2}));
}

TEST(ResultsFile, BothLayoutsAreExactToTheByte) {
    Results results{make_result("Zoé", 18.5F, 2)};
    results[0].exercise_number = 0x0107;
    results[0].place = 1;
    results[0].duration_text = "arrêt";

    for (const int shift : {0, 1}) {
        Bytes image(2 + 152);
        place(image, 0, {1, 0, 'Z', 'o', 0x82});
        place(image, 2 + 17, {7, 1, 1, 0, 2});
        // The shift of one byte moves everything from right_answers to the fuse level; the name,
        // the numbers before them and the mark keep their offsets in both layouts.
        image[2 + 22 + shift] = 18;
        place_text(image, 2 + 24 + shift, "14:30");
        place_text(image, 2 + 30 + shift, "05\\03\\94");
        place(image, 2 + 39 + shift, {3, 0, 'a', 'r', 'r', 0x88, 't', 0, 5});
        // 18.5 as a four-byte float is 0x41940000, stored low byte first.
        place(image, 2 + 49, {0x00, 0x00, 0x94, 0x41});

        const auto own = shift == 0 ? ResultLayout::arithmetic : ResultLayout::number_words;
        const auto other = shift == 1 ? ResultLayout::arithmetic : ResultLayout::number_words;
        EXPECT_EQ(encode_results_file(results, own), image);
        EXPECT_EQ(encode_results_file(decode_results_file(image, own).value(), own), image);
        EXPECT_FALSE(decode_results_file(image, other));
    }
}

TEST(ResultsFile, GivesTheBestOfItsWholeRecords) {
    constexpr auto LAYOUT = ResultLayout::arithmetic;
    Results many = ranked_results(400);
    std::ranges::reverse(many);
    EXPECT_EQ(names_of(decode_results_file(encode_results_file(many, LAYOUT), LAYOUT).value()),
              names_of(ranked_results(299)));

    Bytes image = encode_results_file(
        {make_result("Ana", NAN), make_result("Bob", 3), make_result("Cut", 20)}, LAYOUT);
    // Dropping one byte makes the last record incomplete, so Cut is lost despite the best mark.
    // Ana's mark is not a number and reads as 0, which ranks it behind Bob's.
    image.pop_back();
    const Results read = decode_results_file(image, LAYOUT).value();
    ASSERT_EQ(names_of(read), (Names{"Bob", "Ana"}));
    EXPECT_EQ(read[1].mark, 0);
    EXPECT_EQ(read[1].place, 2);
}

// Every truncation of `sound`, then thousands of copies with random bytes changed.
void for_each_damaged(const Bytes& sound, const std::function<void(const Bytes&)>& check) {
    for (auto end = sound.begin(); end != sound.end(); ++end) check({sound.begin(), end});
    // The fixed seed gives the same damage on every run, so a failure can be repeated.
    std::mt19937 random(1);
    for (int round = 0; round < 3000 && !testing::Test::HasFailure(); ++round) {
        Bytes image = sound;
        // An image of 300 bytes gets 1 to 75 changes, and the same byte may be hit twice. An image
        // under four bytes would make this a modulo by zero.
        for (auto changes = 1 + random() % (image.size() / 4); changes > 0; --changes) {
            image[random() % image.size()] = random();
        }
        check(image);
    }
}

void expect_usable(const ParameterSet& set, ParameterRows rows) {
    for (int row = 0; row < std::ssize(rows); ++row) {
        const int value = set.values[row];
        const Bounds bounds = parameter_bounds(set, rows, row);
        EXPECT_TRUE((value >= bounds.minimum && value <= bounds.maximum) ||
                    (value == 0 && rows[row].loads_zero));
        EXPECT_LE(set.texts[row].length(), 3);
    }
}

TEST(DamagedFiles, ADeskLoadsWithinBoundsOrIsRefused) {
    for (const bool arithmetic : {true, false}) {
        const DeskFormat format = arithmetic ? vask::make_desk_format() : tolba::make_desk_format();
        const Bytes sound = arithmetic ? first_arithmetic_desk() : first_number_words_desk();
        int loaded = 0;
        for_each_damaged(sound, [&](const Bytes& image) {
            const std::optional<DeskFile> file = decode_desk_file(image, format);
            if (!file) return;
            ++loaded;
            // No truncated image may load; damage that keeps the length may.
            EXPECT_EQ(image.size(), sound.size());
            expect_usable(file->parameters.settings, format.settings.rows);
            expect_usable(file->parameters.lengths, format.lengths.rows);
            format.choices.decode(file->choices);
            EXPECT_TRUE(vask::choices().level_operation >= 1 &&
                        vask::choices().level_operation <= 5);
            EXPECT_FALSE(vask::choices().operation_choices[4]);
        });
        // Keeps the test from passing with a decoder that refuses nearly everything.
        EXPECT_GT(loaded, 1000);
    }
}

TEST(DamagedFiles, ResultsLoadRankedAndPrintableOrAreRefused) {
    for (const DeskFormat& format : {vask::make_desk_format(), tolba::make_desk_format()}) {
        const Bytes sound = encode_results_file(ranked_results(3), format.result_layout);
        for_each_damaged(sound, [&](const Bytes& image) {
            const Results read =
                decode_results_file(image, format.result_layout).value_or(Results{});
            // A damaged count must not give more records than the bytes can hold: 458 bytes allow
            // 3.
            EXPECT_LE(read.size(), image.size() / 152);
            EXPECT_TRUE(std::ranges::is_sorted(read, std::greater{}, &ResultRecord::mark));
            for (const ResultRecord& result : read) {
                const Text line = format_result_line(result, format.results, LineForm::printer);
                // A plain char may be signed, so accented letters can be negative; they must not
                // count as control characters.
                EXPECT_TRUE(std::ranges::none_of(line, [](char c) { return c >= 0 && c < ' '; }));
                EXPECT_LE(result.name.length(), MAX_PUPIL_NAME);
            }
        });
    }
}

TEST(DamagedFiles, ADeskListNamesAFileOfTheDirectoryOrIsRefused) {
    const DeskFormat format = vask::make_desk_format();
    const Bytes sound = encode_desk_list_file("ABCDEFGH.ZEP");
    EXPECT_EQ(decode_desk_list_file(sound), "ABCDEFGH.ZEP");
    for_each_damaged(sound, [&](const Bytes& image) {
        const Text name = decode_desk_list_file(image);
        if (!is_valid_desk_name(name, format)) return;
        EXPECT_FALSE(typed_path(name.to_utf8()).has_parent_path()) << name;
    });
}

TEST(DeskNames, AreCompletedAndCheckedBeforeASave) {
    const DeskFormat format = vask::make_desk_format();
    // The results name swaps the last three characters of the desk name, so X.AB loses .AB and
    // becomes XRZE. Of the letters in "été" only the unaccented one is made a capital.
    const std::vector<std::array<Text, 3>> accepted{
        {"ma classe", "MACLASSE.ZEP", "MACLASSE.RZE"},
        {"X.", "X.ZEP", "X.RZE"},
        {"X. AB", "X.ZEP", "X.RZE"},
        {"x.abc", "X.ABC", "X.RZE"},
        {"X.AB", "X.AB", "XRZE"},
        {"été", "éTé.ZEP", "éTé.RZE"},
    };
    for (const auto& [typed, name, results] : accepted) {
        EXPECT_EQ(complete_desk_name(typed, format), name);
        EXPECT_EQ(results_file_name(name, format), results);
        EXPECT_TRUE(is_valid_desk_name(name, format)) << name;
    }
    // "x.rze" has the right shape but is refused all the same, since that is the extension of the
    // results files.
    for (const char* typed :
         {"", "MON BUREAU", "A.ZEPP", "A.B.C", "../A", "A/B", "A\\B", "C:A", "*", "x.rze"}) {
        EXPECT_FALSE(is_valid_desk_name(complete_desk_name(typed, format), format)) << typed;
    }
}

}  // namespace
}  // namespace brindolet::test
