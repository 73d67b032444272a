/*
 * Carries out the commands of the utilities and results menus on the desk held in memory. Opening
 * and saving put up a help line, run the file selector, redraw only if it answered true, and clear
 * the line again. What differs between trainers, such as the check marks and the main screen,
 * comes in through the Trainer that the dispatcher passes down. Quitting asks two questions before
 * the program ends.
 */
#include "frame/utilities.h"

#include "desk/desk.h"
#include "desk/desk_commands.h"
#include "toolkit/dialogs.h"
#include "toolkit/events.h"
#include "toolkit/help_line.h"
#include "toolkit/port.h"
#include "toolkit/stroked_text.h"

namespace brindolet {
namespace {

void open_desk(const Trainer& trainer) {
    show_help_line("Choisissez le bureau, puis validez.");
    if (run_desk_file_selector(SelectorMode::open)) {
        // The port goes back to its defaults before the script font is chosen, so that the main
        // screen is drawn in that font, as it is at start-up.
        reset_port_defaults();
        select_scaled_font(Font::script);
        draw_menu_bar();
        trainer.set_menu_check_marks();
        trainer.draw_main_screen();
    }
    show_help_line("");
}

void save_desk() {
    show_help_line("Pour sauvegarder le bureau sous son nom d'origine, validez simplement.");
    if (run_desk_file_selector(SelectorMode::save)) {
        // Unlike opening, saving calls for neither new check marks nor the trainer's main screen;
        // only the bar and the logo are drawn again.
        draw_menu_bar();
        show_picture(LOGO_PICTURE);
    }
    show_help_line("");
}

void delete_desk() {
    show_help_line("Attention, le fichier désigné est détruit après validation.");
    // The answer is not used, as nothing is redrawn here whether a file was removed or not.
    run_desk_file_selector(SelectorMode::remove);
    show_help_line("");
}

// It can be asked for over the name prompt, so it saves its own background.
void show_about_box(const Trainer& trainer) {
    reset_port_defaults();
    const SeparateBackground separate;
    // Declared after the background, so destroyed before it: the window closes first, and what lay
    // beneath is given back last.
    const OpenWindow window(centre_cell_box(50, 4), Colour::magenta, Colour::dark_grey,
                            "Informations");
    set_text_fg(Colour::white);
    put_text_centred(trainer.version_line, 1);
    put_text_centred("par l'équipe Brindolet", 2);
    put_text_centred("Brindolet, les nombres à l'école", 3);
    put_text_centred("────────────", 4);
    wait_enter_or_click();
}

void quit() {
    // A cancelled question or a failed save ends the command here, and the program goes on.
    if (!ask_save_modified_desk()) return;
    const ConfirmResult answer =
        confirm_dialog(Placement::centred, "Confirmez-vous votre sortie du programme (O/N) ?",
                       ConfirmResult::cancel);
    if (answer == ConfirmResult::confirm) exit_program(ExitCode::ok);
}

}  // namespace

Menu utilities_menu(const Trainer& trainer) {
    return {
        "Utilitaires",
        {
            {"Ouvre un bureau", "Permet le choix d'un nouveau bureau.", 'O'},
            {"Sauve un bureau", "Ecrit sur disque le bureau courant.", 'W'},
            {"Supprime un bureau", "Efface un bureau sur le disque.", 'K'},
            {},
            {"Paramètres", "Permet de modifier certains paramètres du programme.", 'P'},
            {"Longueurs et niveaux", "Permet de moduler la difficulté de l'interrogation.", 'L'},
            {},
            {"Efface un résultat", "Permet d'effacer les résultats un par un.", 'B'},
            {"Efface résultats/bureau", "Efface l'ensemble des résultats d'un bureau.", 'C'},
            {},
            {"A propos de...", trainer.about_help, 'Z'},
            {},
            {"Quitter", "Abandonne le programme.", 'Q'},
        }};
}

void run_utilities_command(const Trainer& trainer, Command command) {
    switch (command) {
        case Command::open_desk: return open_desk(trainer);
        case Command::save_desk: return save_desk();
        case Command::delete_desk: return delete_desk();
        case Command::edit_settings: return edit_parameters_dialog(ParameterSetId::settings);
        case Command::edit_lengths: return edit_parameters_dialog(ParameterSetId::lengths);
        case Command::delete_one_result: return delete_chosen_results();
        case Command::delete_all_results: return delete_all_results();
        case Command::about: return show_about_box(trainer);
        case Command::quit: return quit();
        default: return;
    }
}

void run_results_command(Command command) {
    // Stored before the test below, so the chosen output is remembered even on a desk without
    // results, where nothing is shown.
    desk().parameters.results_output = item_of(command);
    if (desk().results.stored.empty()) return;
    show_help_line("Pour refermer : [Echap], cliquez à l'extérieur ou avec le bouton droit.");
    show_results(item_of(command));
    show_help_line("");
}

}  // namespace brindolet
