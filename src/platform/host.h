// The one door to the outside world. The programs link the window host; the tests link a scripted
// one with a virtual clock. Only `platform/` calls it.
#pragma once

#include <chrono>
#include <ctime>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/colour.h"
#include "platform/geometry.h"
#include "platform/keys.h"

namespace brindolet::host {

using Milliseconds = std::chrono::milliseconds;

// False when no window can be opened; `window_failure` then tells why, in the system's words, or
// is empty when the system has no display at all.
bool open_window(const std::string& title);
std::string window_failure();
void close_window();

// Shows `area` of the screen. `pixels` holds that area alone, row after row. The host keeps the
// picture, and shows it again by itself when the window is uncovered or resized.
void show(PixelRect area, std::span<const Colour> pixels, const Palette& palette);

struct Input {
    enum class Kind { key, mouse, close };

    Kind kind = Kind::key;
    KeyWord key = 0;
    int shift_flags = 0;
    bool repeated = false;  // the key is being held down
    // The mouse after the change, in screen pixels; empty while it is outside the picture.
    std::optional<Point> position;
    int buttons = 0;  // bit 0 left, bit 1 right, bit 2 middle
};

bool has_mouse();
// The oldest input not handed over yet. Never waits.
std::optional<Input> next_input();

// A clock that never goes back.
Milliseconds now();
std::time_t calendar_time();
void sleep(Milliseconds duration);

// Queues a square wave of exactly that length and returns at once.
void play_tone(int hertz, Milliseconds duration);

bool printer_ready();
bool print(std::string_view utf8);

// The running executable, links resolved.
std::filesystem::path executable_path();
void write_to_console(std::string_view utf8);
// One line on standard error.
void write_error_line(std::string_view utf8);
// Starts `program` in place of this one, with its path and one empty argument. Returns on failure.
void replace_process(const std::filesystem::path& program);
[[noreturn]] void end_process(int exit_code);

}  // namespace brindolet::host
