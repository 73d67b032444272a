// What the menus and the start-up do with desks and results.
#pragma once

#include <optional>

#include "desk/parameters.h"

namespace brindolet {

// Reads the desk list file and loads the desk that it names, or falls back to the built-in one.
// Ends the program when a desk list file that must exist is missing. Like every desk that is
// opened, it is said to be read-only when no save could write its files.
void load_start_up_desk();

enum class SelectorMode { open, save, remove };
// False when the selector was cancelled, a copy declined, or the action failed. A desk that was
// opened or saved is recorded in the desk list file.
bool run_desk_file_selector(SelectorMode mode);

// Offers to save a modified desk before it is let go: for another desk, or at the end of the
// program. True when it may go: it is saved, or "non" lets it go unsaved. ANNULER, Esc, or a save
// that fails keep it, and the teacher goes back to where the question came from.
bool ask_save_modified_desk();
// The same question, asked whether the desk is modified or not, as when a lesson that is still
// running will modify it; empty for ANNULER or Esc, else whether to save.
std::optional<bool> ask_whether_to_save();
// Saves the desk when `save` says so; false when it could not.
bool save_desk_if(bool save);

void edit_parameters_dialog(ParameterSetId set);

// The item of "Résultats" that shows the current exercise's results on screen in both trainers.
constexpr int RESULTS_ON_SCREEN = 1;
// Shows or prints the results as item `output` of "Résultats" does; gives the number listed.
int show_results(int output, bool delete_mode = false, int highlight_place = 0);

// "Efface un résultat" and "Efface résultats/bureau", with their hints and questions.
void delete_chosen_results();
void delete_all_results();

// Switches the items that need results on or off.
void update_results_menu();

}  // namespace brindolet
