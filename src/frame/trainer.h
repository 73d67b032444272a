// What both trainers do alike, from the command line to the way out, and what each must supply.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "desk/desk_format.h"
#include "frame/exercise.h"
#include "toolkit/event_queue.h"
#include "toolkit/menu_bar.h"
#include "toolkit/pictures.h"
#include "toolkit/program.h"

namespace brindolet {

// Covers the clock box while no exercise runs.
constexpr PicturePlace LOGO_PICTURE{"sigle.tif", 73, 1};
// The notebook under the menu bar.
constexpr PicturePlace NOTEBOOK_PICTURE{"cahier.tif", 0, 6};

struct Trainer {
    std::string window_title;
    PicturePlace title_picture{};
    Text version_line;  // the first line of the About box
    Text about_help;    // the help line of "A propos de..."
    bool warns_without_mouse = false;
    ToolkitStyle style;
    DeskFormat desk_format;

    // The first four menus; the frame adds "Utilitaires".
    std::function<std::vector<Menu>()> own_menus;
    // Makes the check marks show the desk in memory.
    std::function<void()> set_menu_check_marks;
    // Commands of "Menu" and "Niveau".
    std::function<void(Command)> run_own_command;

    // The last step of start-up, when the desk is loaded and the script font selected.
    std::function<void()> finish_start_up = [] {};
    // At start-up and when another desk has been opened.
    std::function<void()> draw_main_screen;
    // A key or a press outside the menus, which is the entry's first input.
    std::function<void(Event&)> run_free_entry;

    // Asked before the first pupil's name; says why not before it answers false.
    std::function<bool()> can_start_exercises = [] { return true; };
    // From the first question to `rank_and_show_result`. The working result is already named.
    std::function<ExerciseEnd()> run_one_exercise;
    // Called while a menu is open; false when the time has run out.
    std::function<bool()> poll_exercise_timer = [] { return true; };
};

// Takes the number of stations and the next program from the arguments that follow the program's
// own name.
void read_network_arguments(std::span<const std::string> arguments);

// Starts up and runs the main loop until the program ends.
[[noreturn]] void run_trainer(Trainer trainer);

// Carries out a command; "Fin d'un exercice" does nothing here, it is for the caller to obey.
void run_menu_command(Command command);

// Replaces the program by the next one, looked up in the desk directory; failing that, ends it.
[[noreturn]] void exit_program(ExitCode code);

// Fills the work area under the menu bar with the background colour.
void draw_header_strip_box();

}  // namespace brindolet
