/*
 * Holds the program-wide state and hooks, each created at first use, and opens and closes the
 * screen. A fatal failure goes through `abandon_program` to the program's own exit hook, and
 * otherwise to `leave_program`, which shuts the screen down before the process ends.
 */
#include "toolkit/program.h"

#include "platform/keyboard.h"
#include "platform/machine.h"
#include "toolkit/events.h"

namespace brindolet {

ProgramState& program() {
    static ProgramState state;
    return state;
}

ProgramHooks& program_hooks() {
    static ProgramHooks hooks;
    return hooks;
}

bool close_request_withdrawn() {
    if (!keyboard::close_requested()) return false;
    // Must outlive the call below, so that the claim stays lifted until the question is answered.
    const KeyboardClaimLifted for_the_question;
    return program_hooks().ask_close_question_now();
}

bool start_program_graphics(const std::string& title) {
    if (start_graphics(title, program().program_dir)) return true;
    const std::string reason = graphics_failure();
    write_error_line(executable_name() + " : impossible d'ouvrir une fenêtre (" +
                     (reason.empty() ? "aucun écran graphique n'est accessible" : reason) + ")");
    return false;
}

void abandon_program(ExitCode code) {
    // This hook has no default, and calling an empty `std::function` would throw.
    if (program_hooks().exit_program) program_hooks().exit_program(code);
    leave_program(code);
}

void shut_down_screen() {
    close_graphics();
    stop_input_hook();
}

void leave_program(ExitCode code) {
    shut_down_screen();
    end_program(static_cast<int>(code));
}

}  // namespace brindolet
