#include "frame/trainer.h"

#include <charconv>
#include <optional>
#include <utility>

#include "desk/desk.h"
#include "desk/desk_commands.h"
#include "frame/exercise_clock.h"
#include "frame/pupils.h"
#include "frame/utilities.h"
#include "platform/keyboard.h"
#include "platform/machine.h"
#include "toolkit/device_errors.h"
#include "toolkit/events.h"
#include "toolkit/help_line.h"
#include "toolkit/menu_presets.h"
#include "toolkit/mouse.h"
#include "toolkit/port.h"
#include "toolkit/sounds.h"
#include "toolkit/stroked_text.h"
#include "toolkit/windows.h"

namespace brindolet {
namespace {

constexpr int MAX_STATIONS = 25;
constexpr Colour SCREEN_BACKGROUND = Colour::cyan;

Trainer trainer;
// What the save question, asked in a lesson for the close button, said to do once it has ended.
std::optional<bool> save_on_close;

// The close button asks the save question at once in a lesson. ANNULER or Esc withdraws it, and
// the lesson goes on; otherwise the lesson ends, and the program with it, as the answer said.
bool lesson_gives_way_to_close() {
    {
        const keyboard::CloseRequestsIgnored only_one;
        // Over whatever window the lesson shows, which must come back whole.
        const SeparateBackground separate;
        const PointerShape shape = mouse_shape();
        const Milliseconds asked = clock_time();
        flush_events();
        save_on_close = ask_whether_to_save();
        hold_lesson_time(clock_time() - asked);
        set_mouse_shape(shape);
        if (!save_on_close.has_value()) return false;
    }
    // Whatever the lesson still shows gives way, and the main loop ends the program.
    keyboard::repeat_close_request();
    return true;
}

void introduce_trainer_to_toolkit() {
    program_hooks() = {
        .sound_on = [] { return desk().parameters.is_yes(parameter::SOUND_ON); },
        .status_line_on = [] { return desk().parameters.is_yes(parameter::STATUS_LINE); },
        .desk_name = copy_desk_name_without_extension,
        .run_menu_command = run_menu_command,
        .poll_exercise_timer = trainer.poll_exercise_timer,
        // In a lesson, once: the answer is kept for when the lesson has given way.
        .ask_close_question_now =
            [] {
                return exercise_is_running() && !save_on_close.has_value() &&
                       !lesson_gives_way_to_close();
            },
        .exit_program = exit_program,
        .style = trainer.style,
    };
}

bool start_screen_and_input() {
    if (!start_program_graphics(trainer.window_title)) {
        program().exit_code = ExitCode::no_graphics;
        return false;
    }
    if (init_mouse()) show_mouse();
    start_input_hook();
    create_screen_port();
    if (!init_text_layer()) return false;
    if (!mouse_present() && trainer.warns_without_mouse) {
        message_box("Ce programme nécessite une souris !");
    }
    return true;
}

bool start_program() {
    set_critical_error_handler(report_critical_error);
    init_desk(trainer.desk_format);
    introduce_trainer_to_toolkit();
    if (!start_screen_and_input()) return false;

    show_picture(trainer.title_picture, PictureEnd::wait);
    clear_menu_bar();
    load_start_up_desk();

    fill_rect_solid({0, 10, SCREEN_RECT.right, SCREEN_RECT.bottom}, SCREEN_BACKGROUND);
    select_scaled_font(Font::script);
    gfx::set_text_justify(gfx::Justify::left_bottom);
    seed_random_from_clock();
    trainer.finish_start_up();
    return true;
}

void build_menu_bar() {
    for (Menu& menu : trainer.own_menus()) add_menu(std::move(menu));
    add_menu(utilities_menu(trainer));
}

void open_main_screen() {
    // A pointer left at the edge would open a menu before anything has been seen.
    if (!point_in_rect(read_mouse().position, inflate_rect(SCREEN_RECT, -20, -20))) {
        set_mouse_position({200, 150});
    }
    release_mouse_limits();

    build_menu_bar();
    set_menus_idle();
    update_results_menu();
    trainer.set_menu_check_marks();
    trainer.draw_main_screen();
}

// Returns when the question was cancelled, or the desk had to be saved and could not be. The
// program then goes on, and a later close asks again.
void obey_close_request() {
    const keyboard::CloseRequestsIgnored only_one;
    flush_events();
    const std::optional<bool> save = std::exchange(save_on_close, std::nullopt);
    if (save.has_value() ? save_desk_if(*save) : ask_save_modified_desk())
        leave_program(ExitCode::ok);
}

// The shortcut of an item that is off, or of none, does nothing; as the first key of a free entry
// it would start one that shows nothing and holds the keys that follow.
bool is_idle_shortcut(const Event& event) {
    return event.ctrl_letter().has_value();
}

void run_free_entry(Event& event) {
    set_menus_exercise_running();
    trainer.run_free_entry(event);
    set_menus_idle();
    event.type = EventType::handled;
}

[[noreturn]] void run_main_loop() {
    show_help_line(MAIN_HELP);
    Event event;
    while (true) {
        const bool has_event = get_event(event) == ReadResult::event;
        if (keyboard::close_requested()) {
            obey_close_request();
        } else if (!has_event) {
            continue;
        } else if (event.type == EventType::command) {
            crackle();
            run_menu_command(event.command);
        } else if (is_idle_shortcut(event)) {
            event = {};
        } else {
            run_free_entry(event);
        }
        show_help_line(MAIN_HELP);
    }
}

}  // namespace

void read_network_arguments(std::span<const std::string> arguments) {
    int stations = 1;
    if (!arguments.empty()) {
        std::from_chars(arguments[0].data(), arguments[0].data() + arguments[0].size(), stations);
    }
    program().shared_mode_arg = stations >= 1 && stations <= MAX_STATIONS ? stations : 1;
    program().next_program = arguments.size() > 2 ? arguments[2] : "";
}

void run_trainer(Trainer description) {
    trainer = std::move(description);
    program().program_dir = executable_directory();
    // Looked for once, beside the program: the file selector may list any folder later.
    program().next_program_path = find_program(program().program_dir, program().next_program);
    if (!start_program()) exit_program(program().exit_code);
    open_main_screen();
    crackle();
    run_main_loop();
}

void run_menu_command(Command command) {
    set_mouse_shape(PointerShape::arrow);
    switch (menu_of(command)) {
        case MenuId::exercises:
            if (command == Command::start_exercise) run_pupil_sessions(trainer);
            break;
        case MenuId::choice:
        case MenuId::level: trainer.run_own_command(command); break;
        case MenuId::results: run_results_command(command); break;
        case MenuId::utilities: run_utilities_command(trainer, command); break;
    }
}

void exit_program(ExitCode code) {
    shut_down_screen();
    if (!keyboard::close_requested()) {
        start_program_instead(program().next_program_path);
    }
    leave_program(code);
}

void draw_header_strip_box() {
    set_draw_colour(SCREEN_BACKGROUND);
    fill_rect_pattern(
        {0, layout_menu_bar_boxes().titles.bottom + 1, SCREEN_RECT.right, SCREEN_RECT.bottom});
}

}  // namespace brindolet
