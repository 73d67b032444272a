/*
 * Carries out what the user asks of the desk as a whole: loading it at start-up, opening, saving
 * and deleting desks through the file selector, and clearing results. The commands work on the
 * shared desk() and show their own messages, so a caller gets back little more than whether it may
 * go on. The modified flag decides whether leaving a desk asks for a save, and stands_in whether
 * that save rewrites the desk list. The commands that delete results end with update_results_menu,
 * which brings the menu into line with the list.
 */
#include "desk/desk_commands.h"

#include "desk/desk.h"
#include "desk/files/desk_files.h"
#include "desk/files/desk_names.h"
#include "desk/selector/file_selector.h"
#include "platform/keyboard.h"
#include "toolkit/device_errors.h"
#include "toolkit/dialogs.h"
#include "toolkit/help_line.h"
#include "toolkit/menu_presets.h"
#include "toolkit/mouse.h"
#include "toolkit/program.h"

namespace brindolet {
namespace {

constexpr const char* NO_RESULTS = "Pas de résultats relatifs à ce bureau !";

bool is_confirmed(Placement placement, const Text& question,
                  ConfirmResult initial = ConfirmResult::cancel) {
    return confirm_dialog(placement, question, initial) == ConfirmResult::confirm;
}

// Before the pupils work at a station that would lose what they do.
void warn_if_read_only() {
    if (can_save_desk()) return;
    set_mouse_shape(PointerShape::arrow);
    message_box("Bureau en lecture seule : rien ne sera sauvegardé !");
}

bool open_chosen_desk(const Text& name) {
    // Closing the window answers the save prompt too, and that is not the teacher's "no".
    if (!ask_save_modified_desk() || keyboard::close_requested()) return false;

    set_mouse_shape(PointerShape::hourglass);
    const bool loaded = load_desk_file(desk().desk_dir, name).loaded;
    set_mouse_shape(PointerShape::arrow);
    // A failed load returns false, on which the selector command puts the former mask back.
    if (!loaded) {
        message_box("Erreur de lecture !");
        return false;
    }
    warn_if_read_only();
    return true;
}

bool save_chosen_desk(const Text& name) {
    set_mouse_shape(PointerShape::hourglass);
    const SaveOutcome outcome = save_desk_file(desk().desk_dir, name);
    // Only a failure is reported here; an outcome that is neither failed nor saved still returns
    // false.
    if (outcome == SaveOutcome::failed) report_write_error();
    return outcome == SaveOutcome::saved;
}

// The desk's results file stays.
bool delete_chosen_desk(const Text& name) {
    // A refusal counts as done: false means that the deletion itself failed.
    if (!is_confirmed(Placement::centred, "Confirmez-vous l'effacement de ce bureau (O/N) ?")) {
        return true;
    }
    // The name is checked before it becomes part of a path, so only a file named like a desk is
    // removed.
    if (is_valid_desk_name(name, desk_format()) && remove_file(desk().desk_dir / name.to_utf8())) {
        return true;
    }
    report_write_error();
    return false;
}

void offer_results_for_deletion() {
    if (desk().results.stored.empty()) {
        message_box(NO_RESULTS);
        return;
    }
    show_help_line("Tapez sur ENTREE pour effacer le résultat choisi.");
    if (show_results(RESULTS_ON_SCREEN, true) == 0) {
        message_box("Pas de résultats relatifs à ce texte !");
    }
    show_help_line("");
}

// A result must leave the file at once, or the next merge would bring it back. The desk stays
// modified, since its parameters are not written here.
void offer_shared_results_for_deletion() {
    const CriticalErrorWiped wiped;
    HeldResultsFile file;
    const std::size_t count_before = desk().results.stored.size();
    offer_results_for_deletion();
    // The file is written even when nothing was deleted, but a failure is then not reported, since
    // no deletion is at stake.
    if (!file.write_results_records() && desk().results.stored.size() != count_before) {
        report_write_error();
    }
}

Text save_question() {
    return "Voulez-vous sauvegarder " + copy_desk_name_without_extension() + " (O/N) ?";
}

bool save_modified_desk() {
    set_mouse_shape(PointerShape::hourglass);
    const bool saved = (desk().stands_in || write_desk_list_file()) &&
                       save_desk_file(desk().home_dir, desk().name) == SaveOutcome::saved;
    set_mouse_shape(PointerShape::arrow);
    if (!saved) {
        message_box("Bureau non sauvegardé !");
        return false;
    }
    desk().modified = false;
    update_results_menu();
    return true;
}

// A station that does not wait for a file that another one holds stops there, rather than run on a
// stand-in that its saves would put in the class desk's place.
constexpr const char* HELD = " ouvert sur un autre poste !";

[[noreturn]] void end_for_want_of(const Text& file_name, const char* reason) {
    message_box("Utilisation impossible. Fichier " + upper_case(file_name) + reason);
    abandon_program(ExitCode::ok);
}

}  // namespace

void load_start_up_desk() {
    const DeskListReading list = read_desk_list_file();
    // Without a name from the list there is no desk to try, and a held list is told apart before a
    // missing or unreadable one.
    if (!list.name) {
        end_for_want_of(desk_format().list_file,
                        list.held ? HELD : (list.missing ? " non trouvé !" : " illisible !"));
    }
    const DeskLoading loading = load_desk_file(program().program_dir, *list.name);
    set_mouse_shape(PointerShape::arrow);
    // Tested before `loaded`, since a held file ends the program, while a missing or unreadable
    // desk lets the built-in one run.
    if (loading.held_file) end_for_want_of(*loading.held_file, HELD);
    if (!loading.loaded) {
        // True only for a desk that exists but could not be read. For an absent one, later saves
        // may write the list.
        desk().stands_in = desk_file_exists(program().program_dir, *list.name);
        message_box(desk().stands_in ? "Bureau illisible ! Chargement du résident."
                                     : "Bureau absent ! Chargement du résident.");
        if (!load_desk_results()) {
            end_for_want_of(results_file_name(desk().name, desk_format()), HELD);
        }
    }
    warn_if_read_only();
}

bool run_desk_file_selector(SelectorMode mode) {
    const CriticalErrorWiped wiped;
    const Text former_mask = desk().mask;
    const std::optional<Text> name = show_file_selector(mode);
    if (!name) return false;
    // A deletion leaves the desk in memory and the list as they are.
    if (mode == SelectorMode::remove) return delete_chosen_desk(*name);

    const bool done =
        mode == SelectorMode::open ? open_chosen_desk(*name) : save_chosen_desk(*name);
    if (done) {
        update_results_menu();
        // Cleared before the list is written: the desk just opened or saved is now the one to name
        // there.
        desk().stands_in = false;
        write_desk_list_file();
    } else if (mode == SelectorMode::open) {
        desk().mask = former_mask;
    }
    set_mouse_shape(PointerShape::arrow);
    return done;
}

bool ask_save_modified_desk() {
    if (!desk().modified) return true;
    const std::optional<bool> save = ask_whether_to_save();
    // A cancel, which comes as an empty answer, gives false, as does a failed save; a plain no
    // gives true, and the caller may go on.
    return save && save_desk_if(*save);
}

std::optional<bool> ask_whether_to_save() {
    set_mouse_shape(PointerShape::arrow);
    const std::optional<ConfirmResult> answer =
        answer_or_cancel_dialog(Placement::centred, save_question(), ConfirmResult::confirm);
    // Kept apart from false: a cancel calls off the whole action, a no only skips the save.
    if (!answer) return std::nullopt;
    return answer == ConfirmResult::confirm;
}

bool save_desk_if(bool save) {
    const CriticalErrorWiped wiped;
    return !save || save_modified_desk();
}

void delete_chosen_results() {
    if (program().shared_mode()) {
        offer_shared_results_for_deletion();
    } else {
        offer_results_for_deletion();
    }
    update_results_menu();
}

// Only the list in memory is cleared: a shared file keeps its results, since every save merges.
void delete_all_results() {
    if (desk().results.stored.empty()) {
        message_box(NO_RESULTS);
    } else {
        show_help_line(program().shared_mode()
                           ? "Seuls les résultats de ce poste seront effacés..."
                           : "Attention ! Tous les résultats du bureau vont être effacés.");
        show_results(RESULTS_ON_SCREEN);
        if (is_confirmed(Placement::lower_right,
                         "Confirmez-vous l'effacement des résultats (O/N) ?")) {
            desk().results.stored.clear();
            // The emptied list has yet to reach the disk.
            desk().modified = true;
        }
        show_help_line("");
    }
    update_results_menu();
}

void update_results_menu() {
    if (desk().results.stored.empty()) {
        disable_results_items();
    } else {
        enable_results_items();
    }
}

}  // namespace brindolet
