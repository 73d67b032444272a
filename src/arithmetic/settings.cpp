/*
 * Describes the arithmetic trainer's desk to the code that handles desks: its parameter rows, its
 * table of results, and how its choices are reset, stored and read back. These last three work on
 * the one `Choices` object that `choices()` returns, so reading a desk replaces what is in memory.
 * Storing and reading go through the same list of flag groups, which keeps the two in step.
 */
#include "arithmetic/settings.h"

#include <algorithm>
#include <span>
#include <vector>

#include "desk/files/file_images.h"

namespace brindolet::vask {
namespace {

// clang-format off
constexpr std::array SETTINGS_ROWS{
    results_kept_row(),
    ParameterRow{" Vitesse de combustion de la mèche",
        " Indique la vitesse à laquelle l'étincelle se déplace (selon l'ordinateur...).", 0, 10, 3},
    choice_row(" Apprentissage (app) / contrôle (ctl)",
        " Apprentissage : cycle jusqu'à réussite complète - Contrôle : n questions.", CHOICE_NO,
        {"app", "ctl"}),
    choice_row(" Réponse positive",
        " La réponse peut-elle prendre une valeur négative ?", CHOICE_YES),
    choice_row(" Attente, si la réponse est juste",
        " Attend-on la frappe d'une touche pour poursuivre si la réponse est juste ?", CHOICE_YES),
    COMMENTS_ROW,
    STATUS_LINE_ROW,
    SOUND_ON_ROW,
};

// A row's position is its number in settings.h: FUSE_LENGTH is 2, the third row here, and
// FUSE_SPEED is 1, the second of SETTINGS_ROWS. A row put in or moved needs those numbers changed
// too.
constexpr std::array LENGTHS_ROWS{
    QUESTION_COUNT_ROW,
    insistence_row(99),
    ParameterRow{" Longueur de la mèche au départ",
        " Indique la longueur de la mèche au démarrage. (0=tps illimité)", 0, 20, 5},
    ParameterRow{" Evolution",
        " Indique le nombre de réponses justes ou erronées nécessaires au changement.", 0, 20, 1},
    ParameterRow{" Intervalle répétitions (ctl)",
        " Indique, en mode contrôle, le nombre d'interrogations avant une répétition.", 0, 99, 3},
};
// clang-format on

constexpr std::array<ResultColumn, 9> RESULT_COLUMNS{{
    {ResultField::place, ": ", "│ "},
    {ResultField::name, ": ", " "},
    {ResultField::time, " :", " │"},
    {ResultField::date, ": ", "│ "},
    {ResultField::rights, " : ", " │ "},
    {ResultField::wrongs, " : ", " │ "},
    {ResultField::duration, " : ", " │ "},
    {ResultField::fuse, "  : ", "  │ "},
    {ResultField::mark, " :", ""},
}};

constexpr std::array<ResultsOutput, 2> RESULTS_OUTPUTS{{{.item = 1}, {.item = 2, .prints = true}}};

// Two addresses, which mean nothing in a file.
constexpr int POINTER_FIELDS_SIZE = 8;
constexpr int MENU_SEPARATOR_INDEX = 4;
// The highest `level_operation`, the one for expressions.
constexpr int LEVEL_OPERATIONS = 5;

// Every group of level flags, in the order of the desk file.
std::vector<std::span<bool>> stored_level_flags() {
    // The groups are views into `choices()`, so whoever writes to them changes the choices
    // themselves. The numbers of all the first terms come before those of the second terms,
    // whereas the scales go operation by operation, both terms together. Any change of order or
    // size makes existing desk files read wrongly.
    LevelTables& tables = choices().level_tables;
    std::vector<std::span<bool>> groups;
    for (const int term : {0, 1}) {
        for (OperationLevel& level : tables) groups.emplace_back(level.terms[term].numbers);
    }
    for (OperationLevel& level : tables) {
        for (TermLevel& term : level.terms) groups.emplace_back(term.scales);
    }
    for (OperationLevel& level : tables) groups.emplace_back(level.kinds);

    ExpressionOptions& options = choices().expression_options;
    groups.insert(groups.end(), {options.numbers, options.operators, options.lengths,
                                 options.depths, options.kinds});
    return groups;
}

void reset_choices() {
    choices() = {};
    // The cleared object has no operation ticked and level operation 1; only the level flags get
    // other defaults.
    set_default_level_tables(choices().level_tables, choices().expression_options);
}

StoredChoices encode_choices() {
    StoredChoices stored;
    // Zeros hold the place of the addresses, so that the flags start at byte 8, where
    // `decode_choices` looks for them.
    put_zeros(stored.menus, POINTER_FIELDS_SIZE);
    put_flags(stored.menus, choices().operation_choices);
    put_u8(stored.menus, choices().level_operation);
    for (const std::span<bool> flags : stored_level_flags()) put_flags(stored.levels, flags);
    return stored;
}

void decode_choices(const StoredChoices& stored) {
    ByteReader menus(stored.menus);
    menus.skip(POINTER_FIELDS_SIZE);
    read_flags(menus, choices().operation_choices);
    // The separator is a line of the menu and no operation, so its flag stays off whatever the
    // file holds.
    choices().operation_choices[MENU_SEPARATOR_INDEX] = false;
    // A byte out of range is brought to the nearest operation: 0 becomes 1, and 9 becomes 5.
    choices().level_operation = std::clamp(menus.u8(), 1, LEVEL_OPERATIONS);

    ByteReader levels(stored.levels);
    for (const std::span<bool> flags : stored_level_flags()) read_flags(levels, flags);
}

// The headings are spaced by hand to fit the separators in RESULT_COLUMNS. The printer's heading
// and rule both break into widths of 3, 15, 7, 8, 4, 5, 7, 5 and 7 characters, and must be changed
// together.
ResultsStyle make_results_style() {
    return {
        .columns = RESULT_COLUMNS,
        .screen_header = "Heure │  Jour  │Jus.│ Err.│ Temps │Mèche│ Note",
        .printer_header = " N°: Nom           : Heure :  Jour  :jus.: Err.: Temps :Mèche: Note  ",
        .printer_rule = " --:---------------:-------:--------:----:-----:-------:-----:-------",
        .outputs = RESULTS_OUTPUTS,
        .chart_title = [] { return Text("Résultats"); },
    };
}

}  // namespace

Choices& choices() {
    // Made at the first call and kept until the program ends, so references and views to it stay
    // good.
    static Choices in_memory;
    return in_memory;
}

// The letters "a" and "c" answer the row that offers "app" and "ctl"; a letter in neither list
// counts as yes.
DeskFormat make_desk_format() {
    return {
        .extension = "ZEP",
        .results_extension = "RZE",
        .list_file = "burvask.bur",
        .result_layout = ResultLayout::arithmetic,
        .choices = {reset_choices, encode_choices, decode_choices},
        .settings = {.rows = SETTINGS_ROWS, .dialog_height = 14},
        .lengths = {.rows = LENGTHS_ROWS, .dialog_height = 12},
        .choice_letters = {.yes = "ao", .no = "cn", .others_mean_yes = true},
        .selector_width = 48,
        .results = make_results_style(),
    };
}

}  // namespace brindolet::vask
