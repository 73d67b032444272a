/*
 * Draws the screen between exercises and starts free translations on it. It remembers which table
 * of screen functions it drew last, and so redraws the pictures only when needed.
 */
#include "numberwords/screens/main_screen.h"

#include "desk/desk.h"
#include "frame/trainer.h"
#include "numberwords/screens/exercise_screen.h"
#include "toolkit/sounds.h"

namespace brindolet::tolba {
namespace {

const ExerciseScreen* drawn_screen = nullptr;

}  // namespace

void draw_main_screen() {
    const ExerciseScreen& screen = exercise_screen();
    // Each type has a single table, so comparing addresses compares types. The null at the start
    // makes the first drawing a whole one.
    const bool whole = &screen != drawn_screen || desk().name == "DEFAUT.KIB";
    if (whole) {
        draw_header_strip_box();
        draw_menu_bar();
    }
    show_picture(LOGO_PICTURE);
    // Must precede clear_work_areas, which may write text.
    select_answer_font();
    if (whole) {
        for (const PicturePlace& picture : screen.pictures) show_picture(picture);
    } else {
        screen.clear_work_areas();
    }
    drawn_screen = &screen;
}

void run_free_translation(const Event& first) {
    beep();
    select_answer_font();
    exercise_screen().translate_one_number(first);
}

}  // namespace brindolet::tolba
