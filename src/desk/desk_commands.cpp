#include "desk/desk_commands.h"

#include "desk/desk.h"
#include "desk/files/desk_files.h"
#include "toolkit/dialogs.h"
#include "toolkit/menu_presets.h"
#include "toolkit/mouse.h"
#include "toolkit/program.h"

namespace brindolet {

void load_start_up_desk() {
    const std::optional<Text> name = read_desk_list_file();
    if (!name) {
        message_box("Utilisation impossible. Fichier " + upper_case(desk_format().list_file) +
                    " non trouvé !");
        abandon_program(ExitCode::ok);
    }
    const bool loaded = load_desk_file(program().program_dir, *name);
    set_mouse_shape(PointerShape::arrow);
    if (loaded) return;
    message_box("Bureau absent ! Chargement du résident.");
    load_desk_results();
}

bool ask_save_modified_desk() {
    if (!desk().modified) return true;
    set_mouse_shape(PointerShape::arrow);
    const Text question =
        "Voulez-vous sauvegarder " + copy_desk_name_without_extension() + " (O/N) ?";
    if (confirm_dialog(Placement::centred, question, ConfirmResult::confirm) ==
        ConfirmResult::cancel) {
        return true;
    }

    set_mouse_shape(PointerShape::hourglass);
    const bool saved = write_desk_list_file() &&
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

void update_results_menu() {
    if (desk().results.stored.empty()) {
        disable_results_items();
    } else {
        enable_results_items();
    }
}

}  // namespace brindolet
