/*
 * Gathers the arithmetic parts into the one Trainer that the frame works with, and draws the main
 * screen from the pieces of its layout.
 */
#include "arithmetic/trainer.h"

#include "arithmetic/free_expression.h"
#include "arithmetic/lesson/exercise_run.h"
#include "arithmetic/lesson/kept_pictures.h"
#include "arithmetic/lesson/question_loop.h"
#include "arithmetic/menus.h"
#include "arithmetic/notebook.h"
#include "arithmetic/screen_layout.h"
#include "arithmetic/settings.h"

namespace brindolet::vask {
namespace {

void draw_main_screen() {
    draw_header_strip_box();
    draw_menu_bar();
    for (const PicturePlace place : {LOGO_PICTURE, NOTEBOOK_PICTURE, CALCULATOR_PICTURE}) {
        show_picture(place);
    }
    clear_question_band();
    draw_date_box();
}

}  // namespace

Trainer make_trainer() {
    // Designated initialisers must keep the order in which Trainer declares its members. The desk
    // format is made at once, while the drawing and exercise functions are handed over for the
    // frame to call later.
    return {
        .window_title = "Mirelune",
        .title_picture = TITLE_PICTURE,
        .version_line = "MIRELUNE vPC1.23",
        .about_help = "Quelques informations sur l'origine de MIRELUNE...",
        .warns_without_mouse = true,
        .desk_format = make_desk_format(),
        .own_menus = own_menus,
        .set_menu_check_marks = set_menu_check_marks,
        .run_own_command = run_own_command,
        .finish_start_up = load_kept_pictures,
        .draw_main_screen = draw_main_screen,
        .run_free_entry = run_free_expression,
        .run_one_exercise = run_one_exercise,
        .poll_exercise_timer = poll_exercise_timer,
    };
}

}  // namespace brindolet::vask
