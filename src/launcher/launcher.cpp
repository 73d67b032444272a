/*
 * Shows a title screen with a short menu and replaces itself by the program chosen there. The
 * event loop hands on just the index of the chosen entry, which leads through the table to a
 * program name, or to null for the entry that quits. The loop's one piece of state is the
 * highlighted entry, from which the menu is redrawn after a key.
 */
#include "launcher/launcher.h"

#include <optional>
#include <string>

#include "launcher/screen_layout.h"
#include "platform/graphics.h"
#include "platform/machine.h"
#include "toolkit/event_queue.h"
#include "toolkit/mouse.h"
#include "toolkit/port.h"
#include "toolkit/program.h"

namespace brindolet {
namespace {

constexpr int ENTRY_COUNT = LAUNCHER_ENTRIES.size();
// The quitting entry must stay last in the table, as Escape, End and Page Down all lead to this
// index, 2 with three entries.
constexpr int QUIT_ENTRY = ENTRY_COUNT - 1;
constexpr FontScale HEADING_SCALE{3, 4, 4, 5};
constexpr int EXIT_FONT_REFUSED = 1;

bool start_launcher_graphics(const LinkedFonts& fonts) {
    // Registered before graphics start; the test stops at the first font refused, and the program
    // ends with status 1.
    if (!gfx::register_font(Font::triplex, fonts.triplex) ||
        !gfx::register_font(Font::small, fonts.small) ||
        !gfx::register_font(Font::gothic, fonts.gothic)) {
        end_program(EXIT_FONT_REFUSED);
    }
    if (!start_graphics("Brindolet", program().program_dir)) {
        write_to_console("Pas de carte graphique !");
        return false;
    }
    if (init_mouse()) show_mouse();
    install_tick_hook(mouse_present());
    return true;
}

void select_stroked_font(Font font, FontScale scale) {
    gfx::set_text_style(font, gfx::USER_SIZE);
    gfx::set_user_char_size(scale);
}

// The texts are written over themselves, so only their colours change.
void draw_launcher_menu(int current_entry) {
    // Selected anew at each call, because the title screen ends with the small font in use.
    select_stroked_font(Font::gothic, HEADING_SCALE);
    for (int entry = 0; entry < ENTRY_COUNT; ++entry) {
        draw_text_at(LAUNCHER_ENTRIES[entry].origin,
                     entry == current_entry ? Colour::yellow : Colour::white,
                     LAUNCHER_ENTRIES[entry].text);
    }
}

void show_title_screen() {
    // The picture comes first, as the texts go over it; if it cannot be loaded, the screen does
    // without.
    if (const auto picture = load_picture_silently(LAUNCHER_PICTURE)) draw_picture(*picture);

    select_stroked_font(Font::triplex, HEADING_SCALE);
    draw_text_at({200, 180}, Colour::light_green, "Brindolet");
    gfx::set_line_style(gfx::SOLID_LINE, 2);
    draw_path(Colour::yellow, {{290, 290}, {325, 290}});
    // Must be the entry that choose_launcher_entry starts from.
    draw_launcher_menu(0);

    select_stroked_font(Font::small, {4, 4, 5, 5});
    draw_text_at({258, 410}, Colour::light_green, "L'équipe Brindolet");
    draw_text_at({245, 423}, Colour::light_green, "Les nombres à l'école");
}

std::optional<int> entry_chosen_by(const Event& event, int current_entry) {
    if (event.key() == Key::enter) return current_entry;
    if (event.key() == Key::escape) return QUIT_ENTRY;
    for (int entry = 0; entry < ENTRY_COUNT; ++entry) {
        // '1' stands for entry 0, so '3' quits at once; neither a digit nor a click has to move
        // the highlight first.
        if (event.character() == '1' + entry || event.is_press_in(LAUNCHER_ENTRIES[entry].box)) {
            return entry;
        }
    }
    return std::nullopt;
}

int entry_after(Key key, int current_entry) {
    switch (key) {
        case Key::home:
        case Key::page_up: return 0;
        case Key::end:
        case Key::page_down: return QUIT_ENTRY;
        case Key::up:
        // Adding the count keeps the remainder from going negative: up from 0 gives (0 + 3 - 1) %
        // 3 = 2.
        case Key::left: return (current_entry + ENTRY_COUNT - 1) % ENTRY_COUNT;
        case Key::down:
        case Key::right:
        case Key::alt_d: return (current_entry + 1) % ENTRY_COUNT;
        default: return current_entry;
    }
}

int choose_launcher_entry() {
    int current_entry = 0;
    while (true) {
        const Event event = dequeue_event();
        if (const auto chosen = entry_chosen_by(event, current_entry)) return *chosen;
        if (event.type != EventType::key) continue;
        current_entry = entry_after(event.key(), current_entry);
        draw_launcher_menu(current_entry);
    }
}

// On the error output, since the screen is shut by then.
void report_trainer_not_started(const std::string& trainer) {
    const Path& folder = program().program_dir;
    // Looked up again to tell a missing program from one that would not start; when missing,
    // "vask.exe" is reported as "vask".
    const Path found = find_program(folder, trainer);
    const std::string why =
        found.empty() ? Path(trainer).stem().string() + " introuvable dans " + folder.string()
                      : found.string() + " ne peut pas être lancé";
    write_error_line(executable_name() + " : " + why);
}

}  // namespace

void run_launcher(const LinkedFonts& fonts) {
    program().program_dir = executable_directory();
    if (!start_launcher_graphics(fonts)) leave_program(ExitCode::no_graphics);
    show_title_screen();

    const int entry = choose_launcher_entry();
    if (const char* trainer = LAUNCHER_ENTRIES[entry].program) {
        // A digit or a click may have chosen an entry that is not highlighted yet.
        draw_launcher_menu(entry);
        poll_pause();  // lets the choice be seen
        shut_down_screen();
        start_program_instead(program().program_dir, trainer);
        // Reached only when the trainer did not start, since a successful start replaces this
        // program.
        report_trainer_not_started(trainer);
        leave_program(ExitCode::no_program);
    }
    leave_program(ExitCode::ok);
}

}  // namespace brindolet
