/*
 * Assembles the description by which the shared frame runs the number-writing exercise: its texts,
 * style, desk format and functions. `make_style` supplies one member of what `make_trainer`
 * returns. The menu, drawing and exercise functions are named there without being called, so
 * building the trainer runs none of them.
 */
#include "numberwords/trainer.h"

#include "numberwords/lesson/question_loop.h"
#include "numberwords/menus.h"
#include "numberwords/screen_layout.h"
#include "numberwords/screens/main_screen.h"
#include "numberwords/settings.h"

namespace brindolet::tolba {
namespace {

ToolkitStyle make_style() {
    // The results items are the numbers 1 and 2 for the screen and 4 and 5 for the printer, the
    // type before the desk in each pair.
    return {
        .picture_start_error = "Erreur de lecture",
        .picture_read_error = "Erreur de lecture",
        .no_printer = "L'imprimante ne fonctionne pas !",
        .critical_error_y = 180,
        .critical_error_ink = Colour::yellow,
        .critical_error_paper = Colour::red,
        .wraps_arithmetic = false,
        .results_screen_items = {TYPE_ON_SCREEN, DESK_ON_SCREEN},
        .results_printer_items = {TYPE_ON_PRINTER, DESK_ON_PRINTER},
    };
}

}  // namespace

Trainer make_trainer() {
    return {
        .window_title = "Tressalie",
        .title_picture = TITLE_PICTURE,
        .version_line = "Tressalie vPC1.23",
        .about_help = "Quelques informations sur l'origine du programme...",
        .style = make_style(),
        .desk_format = make_desk_format(),
        .own_menus = build_menu_bar,
        .set_menu_check_marks = set_menu_check_marks,
        .run_own_command = run_own_command,
        .draw_main_screen = draw_main_screen,
        .run_free_entry = run_free_translation,
        .can_start_exercises = check_level_chosen,
        .run_one_exercise = run_one_exercise,
    };
}

}  // namespace brindolet::tolba
