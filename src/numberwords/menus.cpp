/*
 * Builds the trainer's four menus and keeps their ticks and labels in step with the choices held
 * in memory. A level is toggled through the callback stored in its menu, while a new exercise type
 * arrives as a command. The command changes the choices first, and the ticks, labels and main
 * screen are then redrawn from them. Menu items count from 1 and level flags from 0.
 */
#include "numberwords/menus.h"

#include "desk/desk.h"
#include "numberwords/screens/main_screen.h"
#include "numberwords/settings.h"

namespace brindolet::tolba {
namespace {

Menu exercises_menu() {
    return {"Exercices",
            {{"Début d'un exercice", "Commence un exercice au niveau courant.", 'E'},
             {"Fin d'un exercice", "Interrompt définitivement un exercice.", 'F'}}};
}

Menu type_menu() {
    return {"Menu",
            {{name_of(ExerciseType::words_to_digits),
              "Demande d'écrire en chiffres un nombre écrit en lettres.", 'D'},
             {name_of(ExerciseType::digits_to_words),
              "Demande d'écrire en lettres un nombre écrit en chiffres.", 'T'}}};
}

void toggle_level(int item, bool checked) {
    // Item 1, "De 1 à 9", is flag 0, and item 10 is flag 9.
    choices().level_flags()[item - 1] = checked;
    choices().last_level_item = item;
    desk().modified = true;
}

// The zeros are capital Os: the font's own zero is slashed.
Menu level_menu() {
    return {"Niveau",
            {{"De 1 à 9", "Interroge sur les nombres à 1 chiffre."},
             {"De 1O à 99", "Interroge sur les nombres à 2 chiffres."},
             {"De 1OO à 999", "Interroge sur les nombres à 3 chiffres."},
             {"De 1 OOO à 9 999", "Interroge sur les nombres à 4 chiffres."},
             {"De 1O OOO à 99 999", "Interroge sur les nombres à 5 chiffres."},
             {"De 1OO OOO à 999 999", "Interroge sur les nombres à 6 chiffres."},
             {"De 1 OOO OOO à 9 999 999", "Interroge sur les nombres à 7 chiffres."},
             {"De 1O OOO OOO à 99 999 999 ", "Interroge sur les nombres à 8 chiffres."},
             {"De 1OO OOO OOO à 999 999 999", "Interroge sur les nombres à 9 chiffres."},
             {"De 1 OOO OOO OOO à 9 999 999 999", "Interroge sur les nombres à 10 chiffres."}},
            CheckMarks{.on_toggle = toggle_level}};
}

// Used both to build the menu and to relabel it later, so the two texts agree: "Lettres en
// chiffres/écran", for example.
Text screen_results_text() {
    return name_of(choices().exercise_type) + "/écran";
}

Text printed_results_text() {
    return name_of(choices().exercise_type) + "/imprimante";
}

Menu results_menu() {
    return {"Résultats",
            {{screen_results_text(), "Affiche les résultats relatifs à ce type d'exercice.", 'R'},
             {"Bureau/écran", "Affiche tous les résultats du bureau.", 'G'},
             {},
             {printed_results_text(), "Imprime les résultats relatifs à ce type d'exercice.", 'I'},
             {"Bureau/imprimante", "Imprime tous les résultats d'un bureau.", 'H'}}};
}

}  // namespace

std::vector<Menu> build_menu_bar() {
    return {exercises_menu(), type_menu(), level_menu(), results_menu()};
}

void set_menu_check_marks() {
    // The enum value serves as the item number, so ExerciseType must be numbered in the order of
    // the entries in type_menu.
    check_only_menu_item(
        command_of(MenuId::choice, static_cast<int>(choices().menu_exercise_type)));
    // Unticked levels are set too, which removes ticks that no longer match the flags.
    for (int level = 0; level < DIGIT_LEVELS; ++level) {
        check_menu_item(command_of(MenuId::level, level + 1), choices().level_flags()[level]);
    }
    set_menu_item_text(command_of(MenuId::results, TYPE_ON_SCREEN), screen_results_text());
    set_menu_item_text(command_of(MenuId::results, TYPE_ON_PRINTER), printed_results_text());
}

void run_own_command(Command command) {
    if (menu_of(command) != MenuId::choice) return;
    // The reverse of the cast in set_menu_check_marks, under the same numbering.
    const auto type = static_cast<ExerciseType>(item_of(command));
    // Choosing the type already ticked neither marks the desk as modified nor redraws anything.
    if (type == choices().menu_exercise_type) return;
    // The labels and the screen follow exercise_type, the tick follows menu_exercise_type. Both
    // must be set before the two calls below, which read them.
    choices().exercise_type = type;
    choices().menu_exercise_type = type;
    desk().modified = true;
    set_menu_check_marks();
    draw_main_screen();
}

}  // namespace brindolet::tolba
