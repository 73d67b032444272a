// What belongs to the running program as a whole, and what it tells the toolkit about itself.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/colour.h"
#include "platform/files.h"
#include "platform/text.h"
#include "toolkit/commands.h"

namespace brindolet {

enum class ExitCode { ok = 0, no_graphics = 1, no_mouse = 2, no_font = 4, no_program = 8 };

struct ProgramState {
    int shared_mode_arg = 1;  // the number of stations; more than one share their desks
    Path program_dir;
    std::string next_program;           // started in place of a trainer that ends
    Path next_program_path;             // where start-up found it; empty when it is not there
    ExitCode exit_code = ExitCode::ok;  // the last thing that start-up found missing

    bool shared_mode() const { return shared_mode_arg > 1; }
};
ProgramState& program();

// The ways in which the toolkit looks and speaks differently from one trainer to the other.
struct ToolkitStyle {
    Text picture_start_error = "Erreur de lecture des deux premiers octets";
    Text picture_read_error = "Erreur de lecture de fichier";
    Sharing picture_sharing = Sharing::deny_write;
    Text no_printer = "Pas d'imprimante !";

    int critical_error_y = 110;
    Colour critical_error_ink = Colour::red;
    Colour critical_error_paper = Colour::yellow;

    // Wrapped text is arithmetic: always in the script face, a number being one word. Otherwise it
    // is prose in the caller's face, where punctuation never opens a line.
    bool wraps_arithmetic = true;

    // The items of "Résultats" that show and that print.
    std::vector<int> results_screen_items{1};
    std::vector<int> results_printer_items{2};
};

// The toolkit never reaches up: each program fills this in at start-up.
struct ProgramHooks {
    std::function<bool()> sound_on = [] { return false; };
    std::function<bool()> status_line_on = [] { return false; };
    std::function<Text()> desk_name = [] { return Text(); };
    // Carries out a command chosen while a field is being edited.
    std::function<void(Command)> run_menu_command = [](Command) {};
    // Keeps the exercise clock going while a menu is open; false when the time has run out.
    std::function<bool()> poll_exercise_timer = [] { return true; };
    // Called when input is taken while the window's close button waits to be obeyed. Where the
    // program must ask at once (in a lesson), it asks the save question there and keeps the answer:
    // true when the question was cancelled and the request withdrawn, so that whatever runs goes on
    // as it was; false when nothing was asked, or when the answer raised the request again for the
    // loop that ends the program.
    std::function<bool()> ask_close_question_now = [] { return false; };
    // The way out after a fatal failure. Does not return.
    std::function<void(ExitCode)> exit_program;
    ToolkitStyle style;
};
ProgramHooks& program_hooks();

// True when the window's close button waits to be obeyed and the program, having asked, withdrew
// the request: whatever runs goes on as it was.
bool close_request_withdrawn();

// Opens the program's window, or says on standard error why it cannot and returns false.
bool start_program_graphics(const std::string& title);

// Ends the program through its own way out.
[[noreturn]] void abandon_program(ExitCode code);

// Leaves graphics and stops the tick. Harmless when repeated.
void shut_down_screen();
// Shuts the screen down and ends without starting another program.
[[noreturn]] void leave_program(ExitCode code);

}  // namespace brindolet
