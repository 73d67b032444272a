// The rows of the two parameter editors: their texts, bounds and defaults.
#pragma once

#include <span>
#include <string_view>

#include "desk/parameters.h"
#include "desk/results.h"

namespace brindolet {

constexpr int VALUE_TEXT_LENGTH = 3;

struct ChoiceWords {
    const char* yes = nullptr;
    const char* no = nullptr;
};

// Two neighbouring rows may form a range, whose low end never passes its high end.
enum class RangeEnd { none, low, high };

struct ParameterRow {
    const char* label = "";
    const char* help = "";
    int minimum = 0;
    int maximum = 0;
    int default_value = 0;
    const char* default_text = nullptr;  // when it is not the usual text of the default value
    ChoiceWords words;                   // of a two-choice row
    RangeEnd range_end = RangeEnd::none;
    bool loads_zero = false;  // a stored 0 is left for the exercise to deal with

    constexpr bool is_choice() const { return words.yes != nullptr; }
};
using ParameterRows = std::span<const ParameterRow>;

struct ParameterTable {
    ParameterRows rows;
    int dialog_height = 0;
};

// The lower-case letters that set a two-choice row when they are typed.
struct ChoiceLetters {
    std::string_view yes;
    std::string_view no;
    bool others_mean_yes = false;  // or else they change nothing
};

constexpr ParameterRow choice_row(const char* label, const char* help, int default_value,
                                  ChoiceWords words = {"oui", "non"}) {
    return {.label = label,
            .help = help,
            .minimum = CHOICE_NO,
            .maximum = CHOICE_YES,
            .default_value = default_value,
            .words = words};
}

// --- The rows that both trainers have ---

constexpr ParameterRow results_kept_row(const char* default_text = nullptr) {
    return {" Nombre total de résultats classés",
            " Indique le nombre de meilleurs résultats classés. (Les autres sont effacés)",
            1,
            MAX_RESULTS,
            25,
            default_text};
}

constexpr ParameterRow COMMENTS_ROW = choice_row(
    " Commentaires", " Doit-on apporter des commentaires à certaines fautes ?", CHOICE_NO);
constexpr ParameterRow STATUS_LINE_ROW = choice_row(
    " Ligne d'état", " Affiche-t-on la ligne d'explication au bas de l'écran ?", CHOICE_NO);
constexpr ParameterRow SOUND_ON_ROW =
    choice_row(" Bip", " L'ordinateur doit-il émettre des sons ou rester silencieux ?", CHOICE_NO);

constexpr ParameterRow QUESTION_COUNT_ROW{
    .label = " Nombre d'interrogations ",
    .help = " Indique le nombre d'interrogations d'un exercice.",
    .minimum = 1,
    .maximum = 99,
    .default_value = 20,
    .loads_zero = true,
};

constexpr ParameterRow insistence_row(int maximum) {
    return {.label = " Insistance ",
            .help = " Indique le nombre de répétitions avant affichage de la bonne réponse.",
            .minimum = 1,
            .maximum = maximum,
            .default_value = 3,
            .loads_zero = true};
}

// --- Values ---

// The row's word, or the number's digits.
Text value_text(const ParameterRow& row, int value);
// Sets a row's value together with its text.
void set_row_value(ParameterSet& set, ParameterRows rows, int row, int value);

ParameterSet default_parameter_set(ParameterRows rows);

struct Bounds {
    int minimum = 0;
    int maximum = 0;
};
// One end of a range is bounded by the value that the other end has in `set`.
Bounds parameter_bounds(const ParameterSet& set, ParameterRows rows, int row);

// Every value within its bounds, with the text that shows it.
ParameterSet clamp_edited_set(ParameterSet set, ParameterRows rows);
// The same for values from a file, where sound rows stay exactly as they were stored.
ParameterSet clamp_stored_set(const ParameterSet& stored, ParameterRows rows);

}  // namespace brindolet
