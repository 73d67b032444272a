/*
 * Builds the trainer's four menus and carries out what is chosen in two of them. Items of "Menu"
 * go through the callbacks `record_choice` and `keep_one_operation_chosen`, which change the flags
 * in `choices()`; items of "Niveau" reach `run_own_command`, which notes the operation and opens
 * its dialog. `set_menu_check_marks` copies that shared state to the menus, so code that changes
 * `choices()` by itself must call it afterwards.
 */
#include "arithmetic/menus.h"

#include <algorithm>

#include "arithmetic/level_dialog.h"
#include "arithmetic/questions/question.h"
#include "arithmetic/settings.h"
#include "desk/desk.h"

namespace brindolet::vask {
namespace {

// "Menu" and "Niveau" list the operations alike, with a separator before the expressions.
Command item_for(MenuId menu, Operation operation) {
    // Items count from 1 and include the separator: addition is item 1, the separator 5 and
    // expression 6.
    return command_of(menu, static_cast<int>(operation) + 1);
}

// Gives a reference, so that the same function serves to read and to set the flag.
bool& is_chosen(Operation operation) {
    return choices().operation_choices[static_cast<int>(operation)];
}

// The number by which desks and results know an operation: from 1, without the separator's gap.
int level_number(Operation operation) {
    // Division (3) becomes 4 and expression (5) stays 5, whereas its menu item is 6.
    return static_cast<int>(operation) + (operation == Operation::expression ? 0 : 1);
}

// Undoes the + 1 of `item_for`: item 6 gives 5, the expression.
void record_choice(int item, bool checked) {
    is_chosen(static_cast<Operation>(item - 1)) = checked;
    desk().modified = true;
}

// Runs when the menu closes, not at each toggle, so the last tick can be taken away before another
// is set. The marks are refreshed because the fallback to multiplication does not come from a
// toggle.
void keep_one_operation_chosen() {
    if (std::ranges::any_of(ALL_OPERATIONS, is_chosen)) return;
    is_chosen(Operation::multiplication) = true;
    set_menu_check_marks();
}

Menu exercises_menu() {
    return {"Exercices",
            {{"Début d'un exercice", "Commence un exercice.", 'D'},
             {"Fin d'un exercice", "Interrompt définitivement un exercice.", 'F'}}};
}

// Each text ends with a blank, which wipes its last letter when the check mark goes.
Menu operation_menu() {
    return {"Menu",
            {{"Addition ", "Interrogations sur l'addition"},
             {"Soustraction ", "Interrogations sur la soustraction"},
             {"Multiplication ", "Interrogations sur la multiplication"},
             {"Division ", "Interrogations sur la division"},
             {},
             {"Expression ", "Interrogations sur des expressions avec parenthèses."}},
            CheckMarks{.on_toggle = record_choice,
                       .enter_closes = true,
                       .on_close = keep_one_operation_chosen}};
}

Menu level_menu() {
    return {"Niveau",
            {{"Addition", "Choix des termes de l'addition."},
             {"Soustraction", "Choix des termes de la soustraction."},
             {"Multiplication", "Choix des facteurs de la multiplication."},
             {"Division", "Choix du quotient et du diviseur de la division."},
             {},
             {"Expression", "Choix du niveau de complexité de l'expression."}}};
}

Menu results_menu() {
    return {"Résultats",
            {{"Sur écran", "Affiche tous les résultats du bureau.", 'G'},
             {"Sur imprimante", "Imprime tous les résultats d'un bureau.", 'H'}}};
}

}  // namespace

std::vector<Menu> own_menus() {
    return {exercises_menu(), operation_menu(), level_menu(), results_menu()};
}

void set_menu_check_marks() {
    for (const Operation operation : ALL_OPERATIONS) {
        check_menu_item(item_for(MenuId::choice, operation), is_chosen(operation));
        // Level numbers differ from one operation to the next, so at most one item of "Niveau" is
        // ticked, while "Menu" may have several ticks.
        check_menu_item(item_for(MenuId::level, operation),
                        level_number(operation) == choices().level_operation);
    }
}

void run_own_command(Command command) {
    for (const Operation operation : ALL_OPERATIONS) {
        // A command that belongs to no item of "Niveau" passes through the loop without effect.
        if (command != item_for(MenuId::level, operation)) continue;
        // Stored and shown first, so the tick has already moved when the dialog opens.
        choices().level_operation = level_number(operation);
        set_menu_check_marks();
        run_level_settings_dialog(operation);
    }
}

}  // namespace brindolet::vask
