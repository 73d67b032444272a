/*
 * Describes to the desk what this trainer stores and offers: the rows of its two settings dialogs,
 * the layout of its results and its exercise choices. The choices live in a single object, which
 * the menus and screens read and change directly. Three functions reset, encode and decode that
 * object, and make_desk_format hands them over with everything else. Encoding and decoding must
 * keep the same fields, gaps and order.
 */
#include "numberwords/settings.h"

#include "desk/files/file_images.h"

namespace brindolet::tolba {
namespace {

// One end of a range of digits, which starts as wide as it can be.
constexpr ParameterRow digit_range_row(RangeEnd end, const char* label, const char* help) {
    // The low end defaults to 0 and the high end to 9, so an untouched pair shuts out no digit or
    // count. Both ends accept the full range from 0 to 9.
    return {.label = label,
            .help = help,
            .minimum = 0,
            .maximum = 9,
            .default_value = end == RangeEnd::low ? 0 : 9,
            .range_end = end};
}

// clang-format off
constexpr std::array SETTINGS_ROWS{
    results_kept_row("25 "),
    choice_row(" Classes en couleur",
        " Sans effet : mille, million, milliard sont toujours jaunes dès le 2e essai.", CHOICE_YES),
    choice_row(" Point de séparation des classes",
        " Un point de séparation matérialise les classes sur l'écran de la calculette.", CHOICE_NO),
    choice_row(" Prise en compte du 'et'",
        " L'absence (ou la présence) du 'et' est-elle considérée comme une faute ?", CHOICE_NO),
    choice_row(" Prise en compte des '-'",
        " L'absence (ou la présence) d'un '-' est-elle considérée comme une faute ?", CHOICE_NO),
    COMMENTS_ROW,
    STATUS_LINE_ROW,
    SOUND_ON_ROW,
};

// The array's type is deduced from its elements, so the delay row has to name ParameterRow: bare
// braces would not compile. The delay runs from 1 to 999 seconds and starts at 120. Each minimum
// row comes directly before its maximum row.
constexpr std::array LENGTHS_ROWS{
    QUESTION_COUNT_ROW,
    insistence_row(999),
    ParameterRow{" Délai en secondes",
        " Indique le nombre de secondes avant l'affichage de la bonne réponse.", 1, 999, 120},
    digit_range_row(RangeEnd::low, " Nombre minimum de zéros",
        " La quantité de zéros du nombre demandé est égale ou supérieure à ce paramètre."),
    digit_range_row(RangeEnd::high, " Nombre maximum de zéros",
        " La quantité de zéros du nombre demandé est égale ou inférieure à ce paramètre."),
    digit_range_row(RangeEnd::low, " Chiffre des dizaines minimum",
        " Les chiffres des dizaines du nombre demandé lui sont égaux ou supérieurs."),
    digit_range_row(RangeEnd::high, " Chiffre des dizaines maximum",
        " Les chiffres des dizaines du nombre demandé lui sont égaux ou inférieurs."),
};
// clang-format on

constexpr std::array<ResultColumn, 9> RESULT_COLUMNS{{
    {ResultField::place, ": ", "│ "},
    {ResultField::name, ": ", " "},
    {ResultField::type, " : ", " │ "},
    {ResultField::time, " : ", " │ "},
    {ResultField::date, " : ", " │ "},
    {ResultField::rights, " : ", " │ "},
    {ResultField::wrongs, " : ", " │ "},
    {ResultField::duration, " : ", " │ "},
    {ResultField::mark, " :", ""},
}};

// One row for each named entry of the "Résultats" menu, covering the four pairings of screen or
// printer with one type or the whole desk. The menu's empty entry has no row.
constexpr std::array<ResultsOutput, 4> RESULTS_OUTPUTS{{
    {.item = TYPE_ON_SCREEN, .prints = false, .whole_desk = false},
    {.item = DESK_ON_SCREEN, .prints = false, .whole_desk = true},
    {.item = TYPE_ON_PRINTER, .prints = true, .whole_desk = false},
    {.item = DESK_ON_PRINTER, .prints = true, .whole_desk = true},
}};

// The stored choices have two gaps.
constexpr int UNUSED_BEFORE_TYPES = 6;
// Used by both encode_choices and decode_choices. Changing a gap shifts each field after it, and
// files already written would be misread.
constexpr int UNUSED_BEFORE_LEVELS = 2;

// Takes one byte and turns it into one of the two types, whatever it holds: a value above
// digits_to_words counts as digits_to_words, one below it as words_to_digits. No unknown enum
// value can come from a file this way.
ExerciseType read_exercise_type(ByteReader& in) {
    return in.u8() >= static_cast<int>(ExerciseType::digits_to_words)
               ? ExerciseType::digits_to_words
               : ExerciseType::words_to_digits;
}

// Sets the first type and ticks its first two levels; every other choice, the levels ticked for
// "Chiffres en lettres" among them, stays as it was.
void reset_choices() {
    Choices& reset = choices();
    reset.exercise_type = ExerciseType::words_to_digits;
    reset.menu_exercise_type = ExerciseType::words_to_digits;
    // Flags 0 and 1 are the levels "De 1 à 9" and "De 10 à 99". The other flags are not cleared,
    // so levels ticked before remain ticked.
    reset.level_flags_1[0] = true;
    reset.level_flags_1[1] = true;
}

// Bytes 0 to 5 are zero, 6 and 7 hold the two types, and 8 and 9 are zero. The flags of both types
// follow, whichever is in use, and then the last level item on 16 bits.
StoredChoices encode_choices() {
    Bytes out;
    put_zeros(out, UNUSED_BEFORE_TYPES);
    put_u8(out, static_cast<int>(choices().exercise_type));
    put_u8(out, static_cast<int>(choices().menu_exercise_type));
    put_zeros(out, UNUSED_BEFORE_LEVELS);
    put_flags(out, choices().level_flags_1);
    put_flags(out, choices().level_flags_2);
    put_u16(out, choices().last_level_item);
    return {.menus = out};
}

// Reads in exactly the order encode_choices writes. Only the choices change here; the menu ticks
// follow when set_menu_check_marks next runs.
void decode_choices(const StoredChoices& stored) {
    ByteReader in(stored.menus);
    in.skip(UNUSED_BEFORE_TYPES);
    // The two types are read by separate calls because each call moves the reader on by one byte.
    choices().exercise_type = read_exercise_type(in);
    choices().menu_exercise_type = read_exercise_type(in);
    in.skip(UNUSED_BEFORE_LEVELS);
    read_flags(in, choices().level_flags_1);
    read_flags(in, choices().level_flags_2);
    choices().last_level_item = in.u16();
}

// The type and the chart title are given as functions, not values, so they follow a change of
// exercise type made after the style was built. The column separators in the headers have to line
// up with those in RESULT_COLUMNS.
ResultsStyle make_results_style() {
    return {
        .columns = RESULT_COLUMNS,
        .screen_header = "T │ Heure │   Jour   │Jus.│ Err.│ temps │ Note",
        .printer_header = " N°: Nom           : T : Heure :   Jour   :jus.: Err.: temps : Note ",
        .printer_rule = " --:---------------:---:-------:----------:----:-----:-------:------",
        .outputs = RESULTS_OUTPUTS,
        .current_type = [] { return static_cast<int>(choices().exercise_type); },
        .chart_title = [] { return name_of(choices().exercise_type); },
    };
}

}  // namespace

// These names also appear as menu entries, in the "Résultats" labels and as the chart title, so a
// change here shows in all of them.
Text name_of(ExerciseType type) {
    return type == ExerciseType::words_to_digits ? "Lettres en chiffres" : "Chiffres en lettres";
}

// The object is created at the first call and lasts until the program ends. Callers get a
// reference to it, so a change made through one is seen by the others.
Choices& choices() {
    static Choices in_memory;
    return in_memory;
}

// The rows and columns are constants at namespace scope and outlive the returned format. The three
// functions in `choices` go in the order reset, encode, decode.
DeskFormat make_desk_format() {
    return {
        .extension = "KIB",
        .results_extension = "RZE",
        .list_file = "burtolba.bur",
        .result_layout = ResultLayout::number_words,
        .choices = {reset_choices, encode_choices, decode_choices},
        .settings = {.rows = SETTINGS_ROWS, .dialog_height = 14},
        .lengths = {.rows = LENGTHS_ROWS, .dialog_height = 14},
        .choice_letters = {.yes = "o", .no = "n", .others_mean_yes = false},
        .selector_width = 50,
        .results = make_results_style(),
    };
}

}  // namespace brindolet::tolba
