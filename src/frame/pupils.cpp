/*
 * Runs exercises one after another, asking for a name before each. The name starts a new working
 * result in the desk, then the trainer runs with the menus in their exercise state. The loop goes
 * on only while exercises are completed, and also ends when the prompt gives no name.
 */
#include "frame/pupils.h"

#include <optional>

#include "desk/desk.h"
#include "frame/exercise_clock.h"
#include "toolkit/formats.h"
#include "toolkit/help_line.h"
#include "toolkit/menu_presets.h"
#include "toolkit/mouse.h"
#include "toolkit/port.h"
#include "toolkit/sounds.h"
#include "toolkit/text_field.h"
#include "toolkit/windows.h"

namespace brindolet {
namespace {

bool exercise_running = false;

// No value ends the session, while an empty name is accepted and replaced later by a numbered one.
std::optional<Text> ask_pupil_name() {
    set_mouse_shape(PointerShape::arrow);
    reset_port_defaults();
    const OpenWindow window(centre_cell_box(50, 5), Colour::blue, Colour::dark_grey);
    put_text_coloured_at(Colour::light_cyan, 2, 3, "Tapez votre nom :");

    const TextField field{.cells = adjust_cell_rect(window.rect(), 21, 3, -3, -3),
                          .max_length = MAX_PUPIL_NAME};
    Text name;
    if (!edit_text_field(field, name)) return std::nullopt;
    return name;
}

std::optional<Text> prompt_pupil_name() {
    show_help_line("Ecrivez puis tapez sur ENTREE.");
    set_menus_exercise_running();
    disable_results_items();
    crackle();
    std::optional<Text> name = ask_pupil_name();
    set_menus_idle();
    enable_results_items();
    show_help_line("");
    return name;
}

void start_working_result(const Text& name) {
    constexpr int DEFAULT_NAME_LENGTH = 13;
    const int number = next_exercise_number(desk().results);
    const std::tm now = read_current_time();
    // Replaces the whole record, so the counts and mark of the previous exercise do not carry
    // over. For exercise 7, an empty name becomes "Exercice 7" and three spaces, 13 characters in
    // all.
    desk().results.working = {
        .name = name.empty()
                    ? pad_with_spaces("Exercice " + format_number(number), DEFAULT_NAME_LENGTH)
                    : name,
        .exercise_number = number,
        .time_text = format_time_of_day(now),
        .date_text = format_date(now),
    };
}

ExerciseEnd run_exercise_of(const Trainer& trainer, const Text& name) {
    start_working_result(name);
    set_mouse_shape(PointerShape::hourglass);
    set_menus_exercise_running();
    show_help_line(EXERCISE_HELP);
    // Raised only around the trainer's run, so `exercise_is_running` is false while a name is
    // being asked.
    exercise_running = true;
    const ExerciseEnd end = trainer.run_one_exercise();
    exercise_running = false;
    set_mouse_shape(PointerShape::arrow);
    set_menus_idle();
    release_mouse_limits();
    return end;
}

}  // namespace

bool exercise_is_running() {
    return exercise_running;
}

void run_pupil_sessions(const Trainer& trainer) {
    if (!trainer.can_start_exercises()) return;
    seed_random_from_clock();
    while (const std::optional<Text> name = prompt_pupil_name()) {
        // An exercise that was not started leaves the loop just as an abandoned one does.
        if (run_exercise_of(trainer, *name) != ExerciseEnd::completed) break;
    }
    show_help_line("");
}

}  // namespace brindolet
