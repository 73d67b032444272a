// The running machine: its screen, its tick, and the only places where the program waits.
//
// Waiting is what shows the screen, collects input and delivers the tick; between two waits
// nothing happens behind the program's back.
#pragma once

#include <chrono>
#include <ctime>
#include <filesystem>
#include <string>

namespace brindolet {

using Milliseconds = std::chrono::milliseconds;

// Opens the window on a black screen. False when no window can be opened.
bool start_graphics(const std::string& title, const std::filesystem::path& font_directory);
// Why `start_graphics` failed, in the system's words; empty when there is no display at all.
std::string graphics_failure();
// Does nothing when graphics are not running.
void close_graphics();

// `handler` runs about 18.2 times a second, from inside the waits below; null for none.
void set_tick_handler(void (*handler)());

// One idle turn of a loop that counts its turns: 500 of them last about 0.3 s.
void idle_turn();
// One turn of any other polling loop, such as a menu or a held button: about 10 ms.
void poll_pause();
void delay(Milliseconds duration);
// Drops the keys and the changes of the buttons that the host has handed over and the tick has not
// taken yet. A request to close the window stays.
void drop_pending_input();
// Sounds the speaker and waits meanwhile.
void sound(int hertz, Milliseconds duration);

// A clock that never goes back.
Milliseconds clock_time();
std::time_t calendar_time();
// The local date and time of day.
std::tm read_current_time();

// The directory that holds the running executable, and its name there.
std::filesystem::path executable_directory();
std::string executable_name();
void write_to_console(const std::string& utf8);
// One line on standard error.
void write_error_line(const std::string& utf8);
// The program called `name` in `directory`, whatever the case of its name; "vask.exe" also finds
// `vask`. Empty when there is none, or when `name` is not a plain file name of that directory
// (empty, ".", "..", or with a "/" or a backslash).
std::filesystem::path find_program(const std::filesystem::path& directory, const std::string& name);
// Replaces this program by `program`. Returns when that fails, at once when it is empty.
void start_program_instead(const std::filesystem::path& program);
// Replaces this program by the one that `find_program` finds. Returns when that fails.
void start_program_instead(const std::filesystem::path& directory, const std::string& name);
[[noreturn]] void end_program(int exit_code);

}  // namespace brindolet
