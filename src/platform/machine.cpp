/*
 * Paces the program by its waits: `nap` refreshes the display while graphics run, sleeps, then
 * passes the host's input on to the mouse driver and the keyboard. `poll_pause`, `delay` and,
 * through them, `idle_turn` and `sound` end in `nap`, and `tick_if_due` then runs the tick when
 * its time has come. A tick lets one mouse button change show before it calls the handler, so the
 * handler sees the new buttons. The rest hands requests to the host or looks up programs to start.
 */
#include "platform/machine.h"

#include <algorithm>
#include <vector>

#include "platform/display.h"
#include "platform/files.h"
#include "platform/graphics.h"
#include "platform/host.h"
#include "platform/keyboard.h"
#include "platform/mouse_driver.h"

namespace brindolet {
namespace {

constexpr Milliseconds TICK_PERIOD{55};
// The longest sleep: short enough for the pointer to follow the mouse smoothly.
constexpr Milliseconds NAP{11};
// 500 idle turns make 27 naps of at most 11 ms, about 0.3 s.
constexpr int IDLE_TURNS_PER_NAP = 18;

bool graphics_running = false;
void (*tick_handler)() = nullptr;
Milliseconds next_tick{};
Milliseconds delayed_since_tick{};
int idle_turns = 0;

// Order counts here: a key is stamped with the number of button changes received before it, so
// input must be passed on one by one as it came.
void take_inputs() {
    if (!graphics_running) return;
    while (const auto input = host::next_input()) {
        if (input->kind == host::Input::Kind::mouse) {
            mouse_driver::receive(*input);
        } else {
            keyboard::receive(*input, mouse_driver::button_changes_received());
        }
    }
}

void nap(Milliseconds duration) {
    if (graphics_running) refresh_display();
    host::sleep(duration);
    take_inputs();
}

// Ticks missed during a stall are not made up for: their keys would come in a burst, and the
// readers drop all but the first of a burst.
void tick_if_due() {
    const Milliseconds now = host::now();
    if (now < next_tick) return;
    // A tick less than 11 ms late keeps the rhythm: due at 1000 and run at 1006, the next is due
    // at 1055. Run at 1011 or later, the count starts afresh from now, here at 1066.
    next_tick = (now - next_tick < NAP ? next_tick : now) + TICK_PERIOD;
    delayed_since_tick = {};
    mouse_driver::advance_buttons();
    if (tick_handler != nullptr) tick_handler();
}

}  // namespace

bool start_graphics(const std::string& title, const Path& font_directory) {
    graphics_running = host::open_window(title);
    if (graphics_running) gfx::reset(font_directory);
    return graphics_running;
}

std::string graphics_failure() {
    return host::window_failure();
}

void close_graphics() {
    if (graphics_running) host::close_window();
    graphics_running = false;
}

void set_tick_handler(void (*handler)()) {
    tick_handler = handler;
}

void idle_turn() {
    if (++idle_turns < IDLE_TURNS_PER_NAP) return;
    idle_turns = 0;
    poll_pause();
}

void poll_pause() {
    // An overdue tick makes the sleep 0, but the screen is still refreshed and input still
    // collected.
    nap(std::clamp(next_tick - host::now(), Milliseconds{0}, NAP));
    tick_if_due();
}

void delay(Milliseconds duration) {
    const Milliseconds end = host::now() + duration;
    // What is left is taken from the clock, so a sleep that overruns shortens the rest. A duration
    // of zero or less returns without any nap.
    for (Milliseconds left = duration; left.count() > 0; left = end - host::now()) {
        const Milliseconds slice = std::min(left, NAP);
        nap(slice);
        // Counted in time asked for, so that a key's short click never takes in the next key,
        // however long the host stalls.
        delayed_since_tick += slice;
        // Five full slices of 11 ms must be asked for before a tick is considered, and
        // `tick_if_due` still checks the clock.
        if (delayed_since_tick >= TICK_PERIOD) tick_if_due();
    }
}

void drop_pending_input() {
    // Collected first, so that input still waiting at the host is dropped too.
    take_inputs();
    keyboard::drop_waiting_keys();
    mouse_driver::drop_pending_changes();
}

void sound(int hertz, Milliseconds duration) {
    // Zero or negative `hertz` makes a silent wait of the same length.
    if (hertz > 0) host::play_tone(hertz, duration);
    delay(duration);
}

Milliseconds clock_time() {
    return host::now();
}

std::time_t calendar_time() {
    return host::calendar_time();
}

std::tm read_current_time() {
    const std::time_t now = calendar_time();
    std::tm local{};
    // Fills the caller's own `local`, where `localtime` would share one static buffer.
    localtime_r(&now, &local);
    return local;
}

Path executable_directory() {
    return host::executable_path().parent_path();
}

std::string executable_name() {
    return host::executable_path().filename().string();
}

void write_to_console(const std::string& utf8) {
    host::write_to_console(utf8);
}

void write_error_line(const std::string& utf8) {
    host::write_error_line(utf8);
}

Path find_program(const Path& directory, const std::string& name) {
    if (name.empty() || name == "." || name == ".." || name.find_first_of("/\\") != name.npos) {
        return {};
    }
    const Path program = name;
    std::vector<Path> candidates{program};
    if (equal_ignoring_case(program.extension().string(), ".exe")) {
        // The bare name goes first: "vask.exe" tries `vask`, then `vask.exe`.
        candidates.insert(candidates.begin(), program.stem());
    }
    // With an error code, a candidate that cannot be examined counts as not found instead of
    // throwing.
    std::error_code ignored;
    for (const Path& candidate : candidates) {
        Path found = resolve_path(directory / candidate);
        if (std::filesystem::is_regular_file(found, ignored)) return found;
    }
    return {};
}

void start_program_instead(const Path& program) {
    if (!program.empty()) host::replace_process(program);
}

void start_program_instead(const Path& directory, const std::string& name) {
    start_program_instead(find_program(directory, name));
}

void end_program(int exit_code) {
    host::end_process(exit_code);
}

}  // namespace brindolet
