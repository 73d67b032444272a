/*
 * Plays the platform for a program under test: a clock that moves only in `sleep`, input taken
 * from a queue, a window kept in memory, and a `World` that sets conditions and records results.
 * The program has a thread of its own, but one turn, kept in the shared `Stage`, decides which
 * thread may run. `run_until` gives the turn to the program, and `sleep` gives it back once the
 * condition holds; a program that ends gives it back for good. Code that loops without sleeping
 * would therefore keep the turn.
 */
#include "support/scripted_host.h"

#include <unistd.h>

#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <iostream>
#include <mutex>
#include <new>
#include <thread>

#include "support/session.h"

namespace brindolet {
namespace {

using namespace std::chrono_literals;

// Saturday 5 March 1994 at 14:30, local time.
std::time_t start_of_time() {
    // Months count from 0 and years from 1900, so 2 is March and 94 is 1994; -1 lets `mktime` work
    // out daylight saving.
    std::tm start{
        .tm_min = 30, .tm_hour = 14, .tm_mday = 5, .tm_mon = 2, .tm_year = 94, .tm_isdst = -1};
    return std::mktime(&start);
}

// The test and the program take turns; they never run at the same time.
struct Stage {
    // Guards `programs_turn`. The other fields are used without it, because the handover of the
    // turn orders the accesses of the two threads.
    std::mutex mutex;
    std::condition_variable turn_changed;
    bool programs_turn = false;
    bool started = false;
    bool ended = false;
    std::function<bool()> done;

    Milliseconds now{};
    std::deque<host::Input> inputs;
    bool polling = false;
    Milliseconds polled{};
    std::vector<Colour> window = std::vector<Colour>(SCREEN_WIDTH * SCREEN_HEIGHT);
};

// Never destroyed: the program's thread is still waiting in it when the test's process ends.
Stage& stage() {
    static auto* const the_stage = new Stage;
    return *the_stage;
}

thread_local bool on_program_thread = false;

[[noreturn]] void give_up(const char* reason) {
    std::cerr << reason << '\n' << test::screen_text();
    std::abort();
}

// The predicate runs on the waiting thread, so `on_program_thread` is that thread's own flag and
// one condition serves both sides.
void wait_for_turn(std::unique_lock<std::mutex>& lock) {
    stage().turn_changed.wait(lock, [] { return stage().programs_turn == on_program_thread; });
}

void pass_turn() {
    std::unique_lock lock(stage().mutex);
    stage().programs_turn = !on_program_thread;
    stage().turn_changed.notify_all();
    wait_for_turn(lock);
}

// Parks the thread instead of unwinding it, so the program's locals are not destroyed and no
// caller sees this return.
[[noreturn]] void finish_program() {
    if (!on_program_thread) give_up("The program ended outside a Session.");
    stage().ended = true;
    while (true) pass_turn();
}

void while_polling(void (*wait)()) {
    stage().polling = true;
    wait();
    stage().polling = false;
}

}  // namespace

// The linker routes the two polling waits through here, which tells them from a mere delay.
void real_idle_turn() asm("__real__ZN9brindolet9idle_turnEv");
// With the linker's `--wrap`, calls to a symbol go to its `__wrap_` name, and `__real_` reaches
// the wrapped function. The strings hold mangled names, so renaming either wait or giving it a
// parameter means changing them too.
void seen_idle_turn() asm("__wrap__ZN9brindolet9idle_turnEv");
void seen_idle_turn() {
    while_polling(real_idle_turn);
}

void real_poll_pause() asm("__real__ZN9brindolet10poll_pauseEv");
void seen_poll_pause() asm("__wrap__ZN9brindolet10poll_pauseEv");
void seen_poll_pause() {
    while_polling(real_poll_pause);
}

namespace test {

World& world() {
    static World the_world;
    return the_world;
}

void start_program_thread(std::function<void()> program) {
    if (std::exchange(stage().started, true)) give_up("A process can only run one Session.");
    std::thread([body = std::move(program)] {
        // Set before the first wait, which compares the turn with it. The lock's scope closes
        // before `body`, since `pass_turn` locks the same mutex.
        on_program_thread = true;
        {
            std::unique_lock lock(stage().mutex);
            wait_for_turn(lock);
        }
        body();
        finish_program();
    }).detach();
}

void run_until(const std::function<bool()>& done) {
    stage().done = done;
    if (!stage().ended) pass_turn();
}

bool program_ended() {
    return stage().ended;
}

void hand_over(const host::Input& input) {
    stage().inputs.push_back(input);
    stage().polled = {};
}

Milliseconds time_spent_polling() {
    return stage().polled;
}

Colour window_pixel(Point point) {
    return stage().window[point.y * SCREEN_WIDTH + point.x];
}

}  // namespace test

namespace host {

bool open_window(const std::string& /*title*/) {
    return test::world().has_display;
}

std::string window_failure() {
    return "No available video device";
}

void close_window() {}

void show(PixelRect area, std::span<const Colour> pixels, const Palette& /*palette*/) {
    // The edges of `area` are inclusive. `pixels` holds its rows back to back, so row y starts at
    // (y - top) * width.
    const int width = area.width() + 1;
    for (int y = area.top; y <= area.bottom; ++y) {
        std::ranges::copy(pixels.subspan((y - area.top) * width, width),
                          &stage().window[y * SCREEN_WIDTH + area.left]);
    }
}

bool has_mouse() {
    return test::world().has_mouse;
}

std::optional<Input> next_input() {
    if (stage().inputs.empty()) return std::nullopt;
    const Input input = stage().inputs.front();
    stage().inputs.pop_front();
    return input;
}

Milliseconds now() {
    return stage().now;
}

std::time_t calendar_time() {
    static const std::time_t START = start_of_time();
    // Whole seconds only: at 1999 ms the calendar has moved by 1 s.
    return START + stage().now / 1s;
}

void sleep(Milliseconds duration) {
    // A stall is used up by one sleep. It moves the clock but is left out of `polled`, which a
    // sleep outside the polling waits sets back to zero.
    stage().now += duration + std::exchange(test::world().next_stall, {});
    stage().polled = stage().polling ? stage().polled + duration : 0ms;
    // On the test's own thread there is no turn to pass and nobody to send input, so ten virtual
    // minutes of polling abort instead of hanging.
    if (on_program_thread) {
        if (stage().done()) pass_turn();
    } else if (stage().polled > 10min) {
        give_up("The program waits for input outside a Session.");
    }
}

void play_tone(int hertz, Milliseconds /*duration*/) {
    test::world().tones.push_back(hertz);
}

bool printer_ready() {
    return test::world().printer_ready;
}

bool print(std::string_view utf8) {
    if (test::world().printer_accepts_jobs) test::world().printed += utf8;
    return test::world().printer_accepts_jobs;
}

Path executable_path() {
    return test::program_folder() / "program";
}

void write_to_console(std::string_view utf8) {
    test::world().console += utf8;
}

void write_error_line(std::string_view utf8) {
    (test::world().errors += utf8) += '\n';
}

// Fails as the system would, for a file that is not there or that may not be run.
void replace_process(const Path& program) {
    // Returning at all tells the caller that the start failed; on success `finish_program` keeps
    // the thread.
    if (!is_regular_file(program) || access(program.c_str(), X_OK) != 0) return;
    test::world().next_program = program;
    finish_program();
}

void end_process(int exit_code) {
    test::world().exit_code = exit_code;
    finish_program();
}

}  // namespace host
}  // namespace brindolet

// The one allocation that the programs expect to see fail.
void* operator new[](std::size_t size, const std::nothrow_t& /*tag*/) noexcept {
    int& failing = brindolet::test::world().failing_allocations;
    if (failing == 0) return operator new[](size);
    --failing;
    return nullptr;
}
