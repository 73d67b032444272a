/*
 * Switches groups of menu items according to two flags, the teacher's lock and a running exercise.
 * The utilities are open only while neither is set, and a change to either flag works that menu
 * out afresh. The flags outlive the menus: a bar that is rebuilt shows them only once these
 * functions run again.
 */
#include "toolkit/menu_presets.h"

#include <vector>

#include "toolkit/menu_bar.h"
#include "toolkit/program.h"

namespace brindolet {
namespace {

bool teacher_lock = false;
bool exercise_running = false;

bool utilities_open() {
    return !teacher_lock && !exercise_running;
}

void enable_results_menu_items(const std::vector<int>& items, bool enabled) {
    for (const int item : items) enable_menu_item(command_of(MenuId::results, item), enabled);
}

// "A propos de..." is always on; a shared desk can never be deleted.
void update_utilities_menu() {
    for (int item = 1; item <= item_of(Command::quit); ++item) {
        enable_menu_item(command_of(MenuId::utilities, item), utilities_open());
    }
    // The exceptions come after the loop, which would overwrite them.
    enable_menu_item(Command::about, true);
    if (program().shared_mode()) enable_menu_item(Command::delete_desk, false);
}

void set_exercise_running(bool running) {
    // Stored first, because utilities_open reads it in the update below.
    exercise_running = running;
    enable_menu_item(Command::start_exercise, !running);
    enable_menu_item(Command::end_exercise, running);
    enable_menu(MenuId::choice, !running);
    enable_menu(MenuId::level, !running);
    enable_results_menu_items(program_hooks().style.results_printer_items, !running);
    update_utilities_menu();
}

// Results enabled during an exercise open the menu and its screen items, while the deletions and
// the printer items stay off.
void set_results_items(bool enabled) {
    enable_menu_item(Command::delete_one_result, enabled && utilities_open());
    enable_menu_item(Command::delete_all_results, enabled && utilities_open());
    enable_menu(MenuId::results, enabled);
    enable_results_menu_items(program_hooks().style.results_screen_items, enabled);
    enable_results_menu_items(program_hooks().style.results_printer_items,
                              enabled && !exercise_running);
}

}  // namespace

void set_menus_exercise_running() {
    set_exercise_running(true);
}

void set_menus_idle() {
    set_exercise_running(false);
}

void enable_results_items() {
    set_results_items(true);
}

void disable_results_items() {
    set_results_items(false);
}

void toggle_teacher_lock() {
    teacher_lock = !teacher_lock;
    update_utilities_menu();
}

}  // namespace brindolet
